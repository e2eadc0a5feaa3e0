#include "util/BaseWindow.h"

#include <QGraphicsScene>

BaseWindow::BaseWindow(QGraphicsItem *parent) : QGraphicsObject(parent) {
    setFlag(ItemHasNoContents);
}

QVariant BaseWindow::itemChange(GraphicsItemChange change, const QVariant &value) {
    if (change == ItemSceneHasChanged && !_built && scene()) {
        _built = true;
        build();
    }
    return QGraphicsObject::itemChange(change, value);
}
