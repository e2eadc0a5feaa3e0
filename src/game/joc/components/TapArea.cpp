/*
 * Reports pressed() as soon as the button goes down, and tapped() when the release, which reaches
 * this item because it accepted the press, lies inside the rectangle.
 */
#include "game/joc/components/TapArea.h"

#include <QGraphicsSceneMouseEvent>

TapArea::TapArea(const QRectF &rect, QGraphicsItem *parent) : QGraphicsObject(parent), _rect(rect) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void TapArea::setRect(const QRectF &rect) {
    prepareGeometryChange();
    _rect = rect;
}

void TapArea::mousePressEvent(QGraphicsSceneMouseEvent *event) {
    event->accept();
    emit pressed();
}

void TapArea::mouseReleaseEvent(QGraphicsSceneMouseEvent *event) {
    if (_rect.contains(event->pos())) emit tapped();
}
