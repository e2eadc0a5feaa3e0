#pragma once

#include "util/TextFormat.h"

#include <QGraphicsObject>

class HitArea;

// A push button that paints a piece of art for each state, an optional icon
// and a one-line label (always plain text). A tap is a press and a release on
// the button; it raises clicked(). A disabled button takes no taps and draws
// its label in the disabled format.
class SkinButton : public QGraphicsObject {
    Q_OBJECT
public:
    enum State { Up, Over, Down, Disabled };
    // A disabled button without a disabled skin draws its up skin this faint.
    static constexpr qreal DisabledSkinOpacity = 0.45;

    explicit SkinButton(QGraphicsItem *parent = nullptr);

    void setLabel(const QString &label);
    QString label() const { return _label; }

    void setSize(qreal width, qreal height);
    void setSize(const QSizeF &size) { setSize(size.width(), size.height()); }
    QSizeF size() const { return _size; }
    qreal width() const { return _size.width(); }
    qreal height() const { return _size.height(); }

    // The art drawn in a state; an empty name draws the plain default look.
    void setSkin(State state, const QString &artName);
    QString skin(State state) const { return _skins[state]; }
    void setIcon(const QString &artName); // every state
    void setIcon(State state, const QString &artName);
    QString icon(State state) const { return _icons[state]; }

    // The label format while enabled; callers may set their own.
    void setLabelFormat(const TextFormat &format);
    TextFormat labelFormat() const { return _labelFormat; }
    void setDisabledLabelFormat(const TextFormat &format);
    TextFormat disabledLabelFormat() const { return _TF_disabled; }
    // The format the label is drawn with now.
    TextFormat currentLabelFormat() const { return isEnabled() ? _labelFormat : _TF_disabled; }

    // Puts back the button's own label format, replacing any set since, and
    // enables the button. setEnabled(true) enables it and keeps the format.
    void enableButton();
    void disableButton();

    State state() const;

    // Taps inside the area count as taps on this button.
    void setHitArea(HitArea *area);

    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), _size); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void pressed();
    void released();
    void clicked();

protected:
    // The button's own formats, set by each kind of button.
    void setOwnFormats(const TextFormat &format, const TextFormat &disabledFormat);

    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

    TextFormat _TF;
    TextFormat _TF_disabled;

private:
    void paintDefaultLook(QPainter *painter, State state) const;

    QString _label;
    QSizeF _size{100, 22};
    QString _skins[4];
    QString _icons[4];
    TextFormat _labelFormat;
    bool _hover = false;
    bool _pressed = false;
    bool _pointerInside = false;
};
