#pragma once

#include "util/DragScroll.h"

#include <QGraphicsObject>

class ScrollBar;

// A fixed window onto a taller column of content. A press inside it starts a
// drag: the offset becomes the offset at the press plus the pointer's upward
// travel (device pixels, as the platform reports them), held within the range.
// A press and release with no move between them is a tap, reported in the
// content's coordinates, so a drag never counts as a tap. Items inside that
// take no presses of their own let both reach the window.
class ScrollWindow : public QGraphicsObject {
    Q_OBJECT
public:
    ScrollWindow(qreal width, qreal height, QGraphicsItem *parent = nullptr);

    QGraphicsObject *content() const { return _content; }
    qreal width() const { return _width; }
    qreal height() const { return _height; }

    // The offset runs from 0 to max.
    void setMaxScrollPosition(qreal max);
    qreal maxScrollPosition() const { return _max; }
    void setScrollPosition(qreal position);
    qreal scrollPosition() const { return _position; }

    // The bar follows the window and the window follows the bar; the bar's
    // page is the window's height and its range the window's.
    void attach(ScrollBar *bar);
    // Stops reacting to the pointer and lets go of the bar.
    void cleanUp();
    bool isDragging() const { return _moved; }

    QRectF boundingRect() const override { return QRectF(0, 0, _width, _height); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

signals:
    void scrolled(qreal position);
    void tapped(const QPointF &contentPos);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void syncBar();

    qreal _width;
    qreal _height;
    QGraphicsObject *_content;
    ScrollBar *_bar = nullptr;
    qreal _max = 0;
    qreal _position = 0;
    bool _interactive = true;
    DragScroll _drag;
    // Any move off the press point, sideways too, makes the gesture a drag.
    bool _moved = false;
    QPoint _pressScreen;
};
