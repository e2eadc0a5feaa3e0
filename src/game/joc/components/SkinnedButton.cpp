/*
 * Works out its look from the enabled flag and two mouse flags, and reports a click when the mouse
 * is released inside its bounds. The event handlers change the flags and ask for a repaint;
 * paint() then asks state() which art to use. Skin and icon are looked up separately, and a state
 * without art draws nothing, with no fallback to another state.
 */
#include "game/joc/components/SkinnedButton.h"

#include "util/AssetClasses.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

SkinnedButton::SkinnedButton(QGraphicsItem *parent) : QGraphicsObject(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

void SkinnedButton::setSkin(State state, const QString &art) {
    _skins[state] = art;
    update();
}

void SkinnedButton::setIcon(State state, const QString &art) {
    _icons[state] = art;
    update();
}

void SkinnedButton::setSize(qreal w, qreal h) {
    // Must come before the new size, because boundingRect() is made from it and the scene still
    // needs the old area.
    prepareGeometryChange();
    _size = QSizeF(w, h);
}

SkinnedButton::State SkinnedButton::state() const {
    if (!isEnabled()) return Disabled;
    // Pressed beats hovered, so a held button stays Down when the pointer leaves it.
    if (_pressed) return Down;
    return _hovered ? Over : Up;
}

void SkinnedButton::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) {
    const State s = state();
    const QSize px = _size.toSize();
    if (!_skins[s].isEmpty()) painter->drawPixmap(QPointF(), AssetClasses::pixmap(_skins[s], px));
    if (!_icons[s].isEmpty()) {
        // The icon at its own size, shrunk only when it would not fit.
        QSizeF icon = AssetClasses::naturalSize(_icons[s]);
        if (icon.width() > _size.width() || icon.height() > _size.height())
            icon.scale(_size, Qt::KeepAspectRatio);
        // A 100 x 40 icon on a 50 x 50 button has become 50 x 20 and lands at 0, 15.
        const QPointF at((_size.width() - icon.width()) / 2, (_size.height() - icon.height()) / 2);
        painter->drawPixmap(at, AssetClasses::pixmap(_icons[s], icon.toSize()));
    }
}

void SkinnedButton::mousePressEvent(QGraphicsSceneMouseEvent *event) {
    _pressed = true;
    event->accept();
    update();
}

void SkinnedButton::mouseReleaseEvent(QGraphicsSceneMouseEvent *event) {
    const bool inside = boundingRect().contains(event->pos());
    _pressed = false;
    update();
    if (inside && isEnabled()) emit clicked();
}

void SkinnedButton::hoverEnterEvent(QGraphicsSceneHoverEvent *) {
    _hovered = true;
    update();
}

void SkinnedButton::hoverLeaveEvent(QGraphicsSceneHoverEvent *) {
    _hovered = false;
    update();
}

QVariant SkinnedButton::itemChange(GraphicsItemChange change, const QVariant &value) {
    if (change == ItemEnabledHasChanged) {
        // A button disabled while held may not get its release, and would show Down once enabled
        // again.
        _pressed = false;
        update();
    }
    return QGraphicsObject::itemChange(change, value);
}
