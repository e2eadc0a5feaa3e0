/*
 * Sorts a scene event by its type and keeps its mouse data when it belongs to a drag.
 */
#include "util/PointerStep.h"

#include <QGraphicsSceneMouseEvent>

PointerStep::PointerStep(QEvent *event) {
    Kind kind = None;
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
        kind = Press;
        break;
    case QEvent::GraphicsSceneMouseMove:
        kind = Move;
        break;
    case QEvent::GraphicsSceneMouseRelease:
        kind = Release;
        break;
    default:
        return;
    }
    // The cast is valid because only the three mouse event types get this far.
    auto *mouse = static_cast<QGraphicsSceneMouseEvent *>(event);
    // Returning here leaves both members at their defaults, None and null. Moves and releases are
    // not checked for a button.
    if (kind == Press && mouse->button() != Qt::LeftButton) return;
    _kind = kind;
    _mouse = mouse;
}
