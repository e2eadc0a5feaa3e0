#pragma once

#include <QtGlobal>

// A drag that scrolls: while it runs, the offset it asks for is the offset at
// the press plus the pointer's upward travel since, in screen pixels as the
// platform reports them. The owner holds the offset within its range.
class DragScroll {
public:
    void press(qreal screenY, qreal position);
    void release() { _active = false; }
    bool isActive() const { return _active; }
    qreal positionAt(qreal screenY) const;

private:
    bool _active = false;
    qreal _pressY = 0;
    qreal _pressPosition = 0;
};
