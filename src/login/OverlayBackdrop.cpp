/*
 * Paints black at the given opacity over an 800 by 480 area and accepts the presses that reach it.
 */
#include "login/OverlayBackdrop.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

OverlayBackdrop::OverlayBackdrop(qreal opacity, QGraphicsItem *parent)
    : QGraphicsObject(parent), _dimming(opacity) {
    setAcceptedMouseButtons(Qt::AllButtons);
}

QRectF OverlayBackdrop::boundingRect() const {
    return QRectF(0, 0, 800, 480);
}

void OverlayBackdrop::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) {
    QColor black(Qt::black);
    black.setAlphaF(float(_dimming));
    painter->fillRect(boundingRect(), black);
}

void OverlayBackdrop::mousePressEvent(QGraphicsSceneMouseEvent *event) {
    // The default handler ignores a press, which would then go on to the items beneath.
    event->accept();
}
