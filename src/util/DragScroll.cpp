/*
 * Scrolls by comparing the pointer with a remembered press. filter stores the press through press,
 * and on moves passes the result of positionAt to the caller's callback.
 */
#include "util/DragScroll.h"

#include "util/PointerStep.h"

#include <QGraphicsSceneMouseEvent>

void DragScroll::press(qreal screenY, qreal position) {
    _active = true;
    _pressY = screenY;
    _pressPosition = position;
}

qreal DragScroll::positionAt(qreal screenY) const {
    // Pressed at y = 300 with position 50, a pointer now at 260 gives 50 + 40 = 90.
    return _pressPosition + (_pressY - screenY);
}

bool DragScroll::filter(QEvent *event, qreal position, const std::function<void(qreal)> &scrollTo) {
    const PointerStep step(event);
    QGraphicsSceneMouseEvent *mouse = step.mouse();
    switch (step.kind()) {
    case PointerStep::Press:
        // Pointer positions are taken as the device reports them.
        press(mouse->screenPos().y(), position);
        mouse->accept();
        return true;
    case PointerStep::Move:
        if (_active) scrollTo(positionAt(mouse->screenPos().y()));
        // Moves outside a drag are left for others.
        return _active;
    case PointerStep::Release:
        release();
        return true;
    default:
        return false;
    }
}
