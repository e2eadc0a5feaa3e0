/*
 * Offers a rectangle that takes presses on behalf of another control. A left press starts a
 * gesture, and its moves and release are copied, translated into the control's coordinates and
 * sent to it. Each press and release is forwarded before the matching signal is emitted, so
 * listeners run after the control has reacted. With no control set, only the signals remain.
 */
#include "util/HitArea.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

namespace {
// A point of the rectangle nearest to p, strictly inside it so that a
// control's own "released inside me" test takes it as a tap.
QPointF nearestInside(const QRectF &r, QPointF p) {
    if (r.isEmpty()) return r.center();
    // Half a unit normally, a quarter of the shorter side for tiny rectangles, so the bounds
    // cannot cross. In a rectangle 40 wide starting at 0, x = -7 becomes 0.5.
    const qreal inset = qMin<qreal>(0.5, qMin(r.width(), r.height()) / 4);
    const QRectF in = r.adjusted(inset, inset, -inset, -inset);
    return QPointF(qBound(in.left(), p.x(), in.right()), qBound(in.top(), p.y(), in.bottom()));
}
} // namespace

HitArea::HitArea(qreal width, qreal height, QGraphicsItem *parent)
    : QGraphicsObject(parent), _size(qMax<qreal>(0, width), qMax<qreal>(0, height)) {
    // Never painted; the scene's hit tests still find it.
    setFlag(ItemHasNoContents);
}

void HitArea::setControl(QGraphicsObject *control) {
    _control = control;
}

void HitArea::setSize(qreal width, qreal height) {
    // boundingRect depends on _size, so the scene is told before it changes.
    prepareGeometryChange();
    _size = QSizeF(qMax<qreal>(0, width), qMax<qreal>(0, height));
}

bool HitArea::controlTakesTaps() const {
    // A hidden or disabled control makes the area ignore the press, which can then reach items
    // below.
    return !_control || (_control->isVisible() && _control->isEnabled());
}

void HitArea::mousePressEvent(QGraphicsSceneMouseEvent *event) {
    if (event->button() != Qt::LeftButton || !controlTakesTaps()) {
        event->ignore();
        return;
    }
    _pressed = true;
    event->accept();
    forward(event);
    emit pressed();
}

void HitArea::mouseMoveEvent(QGraphicsSceneMouseEvent *event) {
    if (_pressed) forward(event);
}

void HitArea::mouseReleaseEvent(QGraphicsSceneMouseEvent *event) {
    // Only a gesture that began with an accepted press is finished here.
    if (!_pressed || event->button() != Qt::LeftButton) return;
    _pressed = false;
    // Read before forwarding, since the control's reaction may move, resize or delete this area.
    const bool inside = boundingRect().contains(event->pos());
    QPointer<HitArea> guard(this);
    forward(event);
    // Forwarding or a released handler may delete this object, so the guard is tested before each
    // signal.
    if (!guard) return;
    emit released();
    if (guard && inside) emit clicked();
}

void HitArea::forward(QGraphicsSceneMouseEvent *event) {
    // Scene coordinates link the two items, so both must be in the same scene.
    if (!_control || !scene() || _control->scene() != scene()) return;
    const QRectF target = _control->boundingRect();
    auto toControl = [&](QPointF scenePoint) {
        // While the pointer is inside the rectangle the control sees it inside itself.
        const QPointF local = _control->mapFromScene(scenePoint);
        // Outside the area the true position is passed on, so a control can tell that the pointer
        // was dragged away.
        return boundingRect().contains(mapFromScene(scenePoint)) ? nearestInside(target, local) : local;
    };
    QGraphicsSceneMouseEvent copy(event->type());
    const QPointF local = toControl(event->scenePos());
    copy.setPos(local);
    // Derived from the adjusted local point, so that both positions in the copy agree.
    copy.setScenePos(_control->mapToScene(local));
    copy.setScreenPos(event->screenPos());
    copy.setLastPos(toControl(event->lastScenePos()));
    copy.setLastScenePos(event->lastScenePos());
    copy.setLastScreenPos(event->lastScreenPos());
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        const QPointF down = toControl(event->buttonDownScenePos(b));
        copy.setButtonDownPos(b, down);
        copy.setButtonDownScenePos(b, _control->mapToScene(down));
        copy.setButtonDownScreenPos(b, event->buttonDownScreenPos(b));
    }
    copy.setButtons(event->buttons());
    copy.setButton(event->button());
    copy.setModifiers(event->modifiers());
    copy.setWidget(event->widget());
    copy.setSource(event->source());
    copy.setFlags(event->flags());
    copy.setAccepted(false);
    // Sent straight to the control, without a hit test that could find this area again.
    scene()->sendEvent(_control, &copy);
}
