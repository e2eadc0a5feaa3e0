#pragma once

#include "util/TextFormat.h"

#include <QGraphicsTextItem>

// A text field of a fixed size: one line, no wrapping, no automatic sizing until
// a caller asks for them. Text is plain unless set through setHtmlText, so
// names and server texts are never read as markup. The default format applies
// to the text set after it and to the text already there. A run longer than
// any word, with no break opportunity, is given zero-width breaks so that
// wrapping it costs its length, not its square; text() leaves them out.
//
// Presses pass through a text box to what lies beneath it (a label over a
// button or tile does not steal its taps) unless the text is selectable or the
// caller makes the box a tap target of its own with setMouseEnabled(true).
class TextBox : public QGraphicsTextItem {
    Q_OBJECT
public:
    TextBox(qreal width, qreal height, bool embedFonts, const TextFormat &format, bool selectable,
            QGraphicsItem *parent = nullptr);

    void setText(const QString &text);
    QString text() const;
    // Our own markup (the small subset: font colour/size/face, b, i, u, br, p).
    // Outside texts must be toHtmlEscaped() before they are wrapped in it.
    void setHtmlText(const QString &html);
    QString htmlText() const { return _html; }
    // Qt reads <font size> on the HTML 1-7 scale; ours is in pixels.
    static QString pixelFontSizes(const QString &html);

    void setDefaultTextFormat(const TextFormat &format);
    TextFormat defaultTextFormat() const { return _format; }

    void setSize(qreal width, qreal height);
    qreal width() const { return _width; }
    qreal height() const;
    bool embedFonts() const { return _embedFonts; }

    void setWordWrap(bool wrap);
    bool wordWrap() const { return _wordWrap; }
    // The box takes the height of its text (and, when it does not wrap, the
    // width too, keeping its left edge, centre or right edge by the alignment).
    void setAutoSize(bool autoSize);
    bool autoSize() const { return _autoSize; }
    void setAlignment(Qt::Alignment align);
    Qt::Alignment alignment() const { return _format.align; }
    void setSelectable(bool selectable);
    bool selectable() const { return _selectable; }
    void setMouseEnabled(bool enabled);
    bool mouseEnabled() const { return _mouseEnabled; }

    // The height of one line of plain text in a format, as a box lays it out.
    static qreal lineHeight(const TextFormat &format);

    // The size the text itself takes, without the 2 px gutter.
    qreal contentWidth() const;
    qreal contentHeight() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void clicked();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void applyFormat();
    void applyLayout();
    void updateMouse();

    TextFormat _format;
    QString _html;
    qreal _width;
    qreal _height;
    bool _embedFonts;
    bool _selectable;
    bool _mouseEnabled = false;
    bool _wordWrap = false;
    bool _autoSize = false;
    bool _pressed = false;
    bool _runBreaks = false; // the text holds breaks given to long runs
};
