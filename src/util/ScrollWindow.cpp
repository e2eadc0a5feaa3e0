/*
 * Shows part of a tall content item by moving that item up by the scroll offset. Drags, the
 * attached bar and callers all go through setScrollPosition(), which clamps, moves the content and
 * signals real changes. Window and bar are connected both ways, and the equality check in each
 * ends the exchange.
 */
#include "util/ScrollWindow.h"

#include "util/BaseWindow.h"
#include "util/ScrollBar.h"

#include <QGraphicsSceneMouseEvent>

ScrollWindow::ScrollWindow(qreal width, qreal height, QGraphicsItem *parent)
    : QGraphicsObject(parent), _width(qMax<qreal>(0, width)), _height(qMax<qreal>(0, height)),
      _content(new BaseWindow(this)) {
    // Content outside the window is neither drawn nor given presses.
    setFlag(ItemClipsChildrenToShape);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void ScrollWindow::setMaxScrollPosition(qreal max) {
    _max = qMax<qreal>(0, max);
    syncBar();
    // Brings an offset beyond the new end back and reports it: at 80 with the range cut to 50, the
    // bar has already clamped silently, and this moves the content to 50 and signals.
    setScrollPosition(_position);
}

void ScrollWindow::setScrollPosition(qreal position) {
    const qreal clamped = qBound<qreal>(0, position, _max);
    // Runs even when the offset is unchanged, so content moved by other code is put back.
    _content->setY(-clamped);
    if (clamped == _position) return;
    _position = clamped;
    emit scrolled(_position);
}

void ScrollWindow::attach(ScrollBar *bar) {
    if (_bar) disconnect(_bar, nullptr, this, nullptr);
    _bar = bar;
    if (!_bar) return;
    // The bar takes over the window's range and offset before the connections exist, so a value it
    // held earlier cannot scroll the window.
    syncBar();
    connect(_bar, &ScrollBar::scrolled, this, &ScrollWindow::setScrollPosition);
    connect(this, &ScrollWindow::scrolled, _bar, &ScrollBar::setScrollPosition);
}

void ScrollWindow::syncBar() {
    if (!_bar) return;
    _bar->setScrollProperties(_height, 0, _max);
    _bar->setScrollPosition(_position);
}

void ScrollWindow::cleanUp() {
    _interactive = false;
    _drag.release();
    _moved = false;
    setAcceptedMouseButtons(Qt::NoButton);
    if (_bar) {
        disconnect(_bar, nullptr, this, nullptr);
        disconnect(this, nullptr, _bar, nullptr);
        _bar->setEnabled(false);
    }
}

void ScrollWindow::mousePressEvent(QGraphicsSceneMouseEvent *event) {
    if (!_interactive || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    _drag.press(event->screenPos().y(), _position);
    _moved = false;
    _pressScreen = event->screenPos();
    event->accept();
}

void ScrollWindow::mouseMoveEvent(QGraphicsSceneMouseEvent *event) {
    if (!_drag.isActive()) return;
    // Stays set once the pointer has left the press point, even if it comes back.
    if (event->screenPos() != _pressScreen) _moved = true;
    setScrollPosition(_drag.positionAt(event->screenPos().y()));
}

void ScrollWindow::mouseReleaseEvent(QGraphicsSceneMouseEvent *event) {
    if (!_drag.isActive()) return;
    const bool tap = !_moved && event->button() == Qt::LeftButton && boundingRect().contains(event->pos());
    _drag.release();
    _moved = false;
    // Raised last, so a listener already finds isDragging() false.
    if (tap) emit tapped(_content->mapFromParent(event->pos()));
}
