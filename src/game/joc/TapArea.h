#pragma once

#include <QGraphicsObject>

// An invisible rectangle that takes taps for the art drawn under or beside it.
class TapArea : public QGraphicsObject {
    Q_OBJECT
public:
    explicit TapArea(const QRectF &rect, QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override { return _rect; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
    void setRect(const QRectF &rect);

signals:
    void tapped();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QRectF _rect;
};
