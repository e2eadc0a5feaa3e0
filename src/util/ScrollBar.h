#pragma once

#include <QGraphicsObject>

class QTimer;

// A vertical scroll bar: an up arrow at the top, a down arrow at the bottom
// and a thumb between them whose length shows the page against the range.
// An arrow steps by the line size (and repeats while held), a press on the
// track beside the thumb steps by the page, and dragging the thumb moves the
// position with it. Every change of position, by the user or by a caller,
// raises scrolled(). With the greatest position not above the least the bar
// shows no thumb and takes no taps.
//
// Without art the bar draws a plain look of its own; setSkin gives each part
// a picture for its normal and its pointer-over state.
class ScrollBar : public QGraphicsObject {
    Q_OBJECT
public:
    enum Part { None, UpArrow, DownArrow, Thumb, TrackAbove, TrackBelow };

    explicit ScrollBar(QGraphicsItem *parent = nullptr);

    void setSize(qreal width, qreal height);
    qreal width() const { return _width; }
    qreal height() const { return _height; }

    void setPageSize(qreal pageSize);
    qreal pageSize() const { return _pageSize; }
    void setMinScrollPosition(qreal min);
    qreal minScrollPosition() const { return _min; }
    void setMaxScrollPosition(qreal max);
    qreal maxScrollPosition() const { return _max; }
    // pageScrollSize 0 steps by the page size.
    void setScrollProperties(qreal pageSize, qreal min, qreal max, qreal pageScrollSize = 0);
    void setScrollPosition(qreal position);
    qreal scrollPosition() const { return _position; }
    void setLineScrollSize(qreal size) { _lineScrollSize = size; }
    qreal lineScrollSize() const { return _lineScrollSize; }
    void setPageScrollSize(qreal size) { _pageScrollSize = size; }
    qreal pageScrollSize() const { return _pageScrollSize > 0 ? _pageScrollSize : _pageSize; }

    bool canScroll() const { return _max > _min; }

    // Art for a part (UpArrow, DownArrow or Thumb): normal, and pointer over.
    void setSkin(Part part, const QString &normal, const QString &over);
    QString skin(Part part, bool over) const;

    // Where the parts lie, in the bar's own units.
    QRectF upArrowRect() const;
    QRectF downArrowRect() const;
    QRectF trackRect() const;
    QRectF thumbRect() const; // empty when the bar cannot scroll
    Part partAt(const QPointF &pos) const;

    QRectF boundingRect() const override { return QRectF(0, 0, _width, _height); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void scrolled(qreal position);

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    qreal arrowHeight() const;
    qreal thumbLength() const;
    void clampPosition();
    void stepHeld();
    void paintPart(QPainter *painter, Part part, const QRectF &rect) const;
    void paintDefaultPart(QPainter *painter, Part part, const QRectF &rect, bool over) const;

    qreal _width = 16;
    qreal _height = 100;
    qreal _pageSize = 10;
    qreal _min = 0;
    qreal _max = 0;
    qreal _position = 0;
    qreal _lineScrollSize = 1;
    qreal _pageScrollSize = 0;
    QString _skins[3][2];
    Part _hover = None;
    Part _held = None;
    qreal _grabOffset = 0; // pointer to thumb top while dragging the thumb
    qreal _pointerY = 0;
    QTimer *_repeat;
};
