#pragma once

#include "util/TextFormat.h"

#include <QGraphicsProxyWidget>

class QLineEdit;

// The one-line text input: a QLineEdit on the Input_Background art, with no
// frame or focus ring of its own and 4 px between the art's edge and the text.
class TextInput : public QGraphicsProxyWidget {
    Q_OBJECT
public:
    static constexpr int InnerMargin = 4;

    TextInput(qreal width, qreal height, bool embedFonts, const TextFormat &format,
              QGraphicsItem *parent = nullptr);

    QLineEdit *lineEdit() const { return _edit; }
    QString text() const;
    void setText(const QString &text);

    void setTextFormat(const TextFormat &format);
    TextFormat textFormat() const { return _format; }
    bool embedFonts() const { return _embedFonts; }

    void setSize(qreal width, qreal height);
    qreal width() const { return size().width(); }
    qreal height() const { return size().height(); }

    // Only the digits 0 to 9 can be typed.
    void setDigitsOnly(bool digitsOnly);
    void setMaxChars(int maxChars);
    void setDisplayAsPassword(bool password);
    void setEditable(bool editable);
    // Without its background art the input is a bare line of text.
    void setBackgroundVisible(bool visible);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    void updateMargins();

    QLineEdit *_edit;
    TextFormat _format;
    bool _embedFonts;
    bool _background = true;
};
