#pragma once

#include <QGraphicsObject>

// An invisible rectangle that takes taps for a small control: a press and a
// release inside it is one tap.
class TapArea : public QGraphicsObject {
    Q_OBJECT
public:
    TapArea(const QRectF &rect, QGraphicsItem *parent = nullptr);

    void setRect(const QRectF &rect);
    QRectF boundingRect() const override { return _rect; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

signals:
    void pressed();
    void tapped();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QRectF _rect;
};
