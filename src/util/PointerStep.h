#pragma once

class QEvent;
class QGraphicsSceneMouseEvent;

// A scene event as a pointer-drag filter reads it: a press of the left button,
// a move or a release. Anything else, a press of another button among them, is
// None, for the filter to leave to the item.
class PointerStep {
public:
    enum Kind { None, Press, Move, Release };

    explicit PointerStep(QEvent *event);

    Kind kind() const { return _kind; }
    // Null with None.
    QGraphicsSceneMouseEvent *mouse() const { return _mouse; }

private:
    Kind _kind = None;
    QGraphicsSceneMouseEvent *_mouse = nullptr;
};
