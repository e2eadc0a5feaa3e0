#include "util/DragScroll.h"

void DragScroll::press(qreal screenY, qreal position) {
    _active = true;
    _pressY = screenY;
    _pressPosition = position;
}

qreal DragScroll::positionAt(qreal screenY) const {
    return _pressPosition + (_pressY - screenY);
}
