#pragma once

#include <QtGlobal>
#include <functional>

class QEvent;

// A drag that scrolls: while it runs, the offset it asks for is the offset at
// the press plus the pointer's upward travel since, in screen pixels as the
// platform reports them. The owner holds the offset within its range.
class DragScroll {
public:
    void press(qreal screenY, qreal position);
    void release() { _active = false; }
    bool isActive() const { return _active; }
    qreal positionAt(qreal screenY) const;
    // A drag filter's whole work on one scene event: a left press starts the
    // drag at the position given, a move scrolls while it runs, a release ends
    // it. Returns whether the event was taken.
    bool filter(QEvent *event, qreal position, const std::function<void(qreal)> &scrollTo);

private:
    bool _active = false;
    qreal _pressY = 0;
    qreal _pressPosition = 0;
};
