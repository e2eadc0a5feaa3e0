#pragma once

#include <QGraphicsObject>
#include <QPointer>

// An unseen rectangle that enlarges the touch area of a small control. It
// paints nothing but stays a visible item, since Qt gives hidden items no
// events. Presses, moves and releases inside it go on to its control, as if
// they had landed on the control itself; without a control it raises the
// signals only. A hidden or disabled control leaves the rectangle inert, and
// taps then pass through it to what lies beneath.
class HitArea : public QGraphicsObject {
    Q_OBJECT
public:
    HitArea(qreal width, qreal height, QGraphicsItem *parent = nullptr);

    void setControl(QGraphicsObject *control);
    QGraphicsObject *control() const { return _control; }
    void setSize(qreal width, qreal height);
    QSizeF size() const { return _size; }

    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), _size); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

signals:
    void pressed();
    void released();
    void clicked();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    bool controlTakesTaps() const;
    void forward(QGraphicsSceneMouseEvent *event);

    QSizeF _size;
    QPointer<QGraphicsObject> _control;
    bool _pressed = false;
};
