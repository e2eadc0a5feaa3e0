#pragma once

#include <QGraphicsObject>

// The black backdrop of an overlay: it covers the whole design surface, dims
// what lies beneath and takes every press, so only the overlay's own controls
// answer.
class OverlayBackdrop : public QGraphicsObject {
    Q_OBJECT
public:
    OverlayBackdrop(qreal opacity, QGraphicsItem *parent = nullptr);

    qreal dimming() const { return _dimming; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    qreal _dimming;
};
