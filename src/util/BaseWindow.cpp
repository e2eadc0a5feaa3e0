/*
 * Makes build() run at most once per item, whether a scene change, the constructor's queued call
 * or an owner gets there first.
 */
#include "util/BaseWindow.h"

#include <QGraphicsScene>

#include <QTimer>

BaseWindow::BaseWindow(QGraphicsItem *parent) : QGraphicsObject(parent) {
    setFlag(ItemHasNoContents);
    if (parent && parent->scene()) QTimer::singleShot(0, this, &BaseWindow::ensureBuilt);
}

void BaseWindow::ensureBuilt() {
    if (_built || !scene()) return;
    // Set before build(), so a nested call returns at once.
    _built = true;
    build();
}

QVariant BaseWindow::itemChange(GraphicsItemChange change, const QVariant &value) {
    if (change == ItemSceneHasChanged) ensureBuilt();
    return QGraphicsObject::itemChange(change, value);
}
