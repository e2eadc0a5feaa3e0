/*
 * Turns presses, held buttons, drags and calls from outside into one clamped position, and draws
 * the bar from it. A press is sorted by partAt(); an arrow or the track then steps through
 * stepHeld(), at once and again on a timer, while the thumb follows the pointer. These paths meet
 * in setScrollPosition(), which clamps, stores and only then raises the signal. The rectangles are
 * worked out afresh from size, range and position on every call, so painting and hit testing
 * cannot disagree.
 */
#include "util/ScrollBar.h"

#include "util/AssetClasses.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {
constexpr int RepeatDelayMs = 500;
constexpr int RepeatIntervalMs = 35;
constexpr qreal MinThumb = 12;

// Row of a part in _skins; -1 marks the parts that carry no art, and callers must test for it
// before indexing.
int skinIndex(ScrollBar::Part part) {
    switch (part) {
    case ScrollBar::UpArrow:
        return 0;
    case ScrollBar::DownArrow:
        return 1;
    case ScrollBar::Thumb:
        return 2;
    default:
        return -1;
    }
}
} // namespace

ScrollBar::ScrollBar(QGraphicsItem *parent) : QGraphicsObject(parent), _repeat(new QTimer(this)) {
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    // The first timeout comes after the long delay set by the press; from then on the short
    // interval holds until the next press.
    connect(_repeat, &QTimer::timeout, this, [this] {
        _repeat->setInterval(RepeatIntervalMs);
        stepHeld();
    });
}

void ScrollBar::setSize(qreal width, qreal height) {
    // Must come before the fields change, because boundingRect() is computed from them and the
    // scene needs the old one.
    prepareGeometryChange();
    _width = qMax<qreal>(0, width);
    _height = qMax<qreal>(0, height);
}

void ScrollBar::setPageSize(qreal pageSize) {
    _pageSize = qMax<qreal>(0, pageSize);
    update();
}

void ScrollBar::setMinScrollPosition(qreal min) {
    _min = min;
    clampPosition();
}

void ScrollBar::setMaxScrollPosition(qreal max) {
    _max = max;
    clampPosition();
}

// Takes the whole range before clamping once. Setting the ends one by one can pass through a range
// with nothing to scroll, which drops a hold in progress.
void ScrollBar::setScrollProperties(qreal pageSize, qreal min, qreal max, qreal pageScrollSize) {
    _pageSize = qMax<qreal>(0, pageSize);
    _pageScrollSize = qMax<qreal>(0, pageScrollSize);
    _min = min;
    _max = max;
    clampPosition();
}

void ScrollBar::setScrollPosition(qreal position) {
    // qBound needs its upper end not below its lower, hence the qMax; an inverted range pins the
    // position to the minimum.
    const qreal clamped = qBound(_min, position, qMax(_min, _max));
    // Two objects that pass positions to each other stop here: the echo brings the stored value
    // and raises no further signal.
    if (clamped == _position) return;
    _position = clamped;
    update();
    emit scrolled(_position);
}

void ScrollBar::clampPosition() {
    // A new range moves the position into it without a notification.
    _position = qBound(_min, _position, qMax(_min, _max));
    // Without a range there is no thumb to drag, so a hold ends here; mouseMoveEvent relies on
    // this before it divides by the range.
    if (!canScroll()) {
        _held = None;
        _repeat->stop();
    }
    update();
}

// An empty `over` is not replaced by `normal`: the part then shows the plain look under the
// pointer, so give both names.
void ScrollBar::setSkin(Part part, const QString &normal, const QString &over) {
    const int i = skinIndex(part);
    if (i < 0) return;
    _skins[i][0] = normal;
    _skins[i][1] = over;
    update();
}

QString ScrollBar::skin(Part part, bool over) const {
    const int i = skinIndex(part);
    return i < 0 ? QString() : _skins[i][over ? 1 : 0];
}

// Arrows are square until the bar gets too short, then they share its height: 16 by 100 gives 16
// each, 16 by 20 gives 10 each and no track.
qreal ScrollBar::arrowHeight() const {
    return qMin(_width, _height / 2);
}

QRectF ScrollBar::upArrowRect() const {
    return QRectF(0, 0, _width, arrowHeight());
}
QRectF ScrollBar::downArrowRect() const {
    return QRectF(0, _height - arrowHeight(), _width, arrowHeight());
}
QRectF ScrollBar::trackRect() const {
    return QRectF(0, arrowHeight(), _width, qMax<qreal>(0, _height - 2 * arrowHeight()));
}

// The page's share of the whole content, at least MinThumb and at most the track. On a 68 unit
// track with page 10, a range of 30 gives 68 * 10 / 40 = 17; a range of 90 gives 6.8, raised to
// 12.
qreal ScrollBar::thumbLength() const {
    const qreal track = trackRect().height();
    const qreal range = _max - _min;
    const qreal length = _pageSize > 0 ? track * _pageSize / (range + _pageSize) : MinThumb;
    return qMin(track, qMax(MinThumb, length));
}

QRectF ScrollBar::thumbRect() const {
    if (!canScroll()) return QRectF();
    const QRectF track = trackRect();
    const qreal length = thumbLength();
    const qreal travel = track.height() - length;
    // The thumb's top moves over the track less its own length. With a 16 by 100 bar, page 10 and
    // range 0 to 30, position 15 gives 16 + 51 * 15 / 30 = 41.5. The early return above keeps the
    // divisor positive.
    const qreal top = track.top() + travel * (_position - _min) / (_max - _min);
    return QRectF(0, top, _width, length);
}

ScrollBar::Part ScrollBar::partAt(const QPointF &pos) const {
    if (!boundingRect().contains(pos)) return None;
    // QRectF counts its edges as inside, so a point on a shared edge goes to the arrow, which is
    // tested first.
    if (upArrowRect().contains(pos)) return UpArrow;
    if (downArrowRect().contains(pos)) return DownArrow;
    const QRectF thumb = thumbRect();
    if (thumb.isEmpty()) return None;
    if (thumb.contains(pos)) return Thumb;
    return pos.y() < thumb.top() ? TrackAbove : TrackBelow;
}

// One step for the held part, called by the press and by each timeout. None and Thumb do nothing.
void ScrollBar::stepHeld() {
    switch (_held) {
    case UpArrow:
        setScrollPosition(_position - _lineScrollSize);
        break;
    case DownArrow:
        setScrollPosition(_position + _lineScrollSize);
        break;
    case TrackAbove:
    case TrackBelow: {
        // Page towards the pointer until the thumb reaches it.
        const QRectF thumb = thumbRect();
        // Measured anew on each step, since the last one moved the thumb and the pointer may have
        // moved too. After the stop, paging resumes only with a new press.
        const bool reached =
            thumb.isEmpty() || (_held == TrackAbove ? thumb.top() <= _pointerY : thumb.bottom() >= _pointerY);
        if (reached) {
            _repeat->stop();
            break;
        }
        setScrollPosition(_position + (_held == TrackAbove ? -pageScrollSize() : pageScrollSize()));
        break;
    }
    default:
        break;
    }
}

void ScrollBar::hoverMoveEvent(QGraphicsSceneHoverEvent *event) {
    const Part part = partAt(event->pos());
    if (part != _hover) {
        _hover = part;
        update();
    }
}

void ScrollBar::hoverLeaveEvent(QGraphicsSceneHoverEvent *) {
    _hover = None;
    update();
}

void ScrollBar::mousePressEvent(QGraphicsSceneMouseEvent *event) {
    const Part part = partAt(event->pos());
    if (event->button() != Qt::LeftButton || !canScroll() || part == None) {
        // An ignored press goes on to the item beneath, and this bar gets no move or release for
        // it.
        event->ignore();
        return;
    }
    _held = part;
    _pointerY = event->pos().y();
    if (part == Thumb) {
        // Keeps the grabbed point under the pointer, so the thumb does not jump to it on the first
        // move.
        _grabOffset = event->pos().y() - thumbRect().top();
    } else {
        stepHeld();
        // Set again on each press, because the timeout handler has left the short interval behind.
        _repeat->setInterval(RepeatDelayMs);
        _repeat->start();
    }
    update();
}

void ScrollBar::mouseMoveEvent(QGraphicsSceneMouseEvent *event) {
    if (_held == Thumb) {
        const QRectF track = trackRect();
        const qreal travel = track.height() - thumbLength();
        // A thumb that fills the track has nowhere to go, and the division below would be by zero.
        if (travel <= 0) return;
        const qreal top = event->pos().y() - _grabOffset;
        // The inverse of thumbRect(). With that 16 by 100 bar, a grab at y 50 on a thumb at 41.5
        // keeps 8.5; moving to 58.5 puts the top at 50, so (50 - 16) / 51 * 30 = 20. Travel past
        // either end is clamped by setScrollPosition().
        setScrollPosition(_min + (top - track.top()) / travel * (_max - _min));
    } else {
        _pointerY = event->pos().y();
    }
}

void ScrollBar::mouseReleaseEvent(QGraphicsSceneMouseEvent *event) {
    _held = None;
    _repeat->stop();
    // Qt sends no hover moves while an item holds the mouse, so the part under the pointer is
    // looked up here.
    _hover = partAt(event->pos());
    update();
}

void ScrollBar::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) {
    if (boundingRect().isEmpty()) return;
    // One normal skin on any part is enough to leave out the grey track.
    const bool plain = _skins[0][0].isEmpty() && _skins[1][0].isEmpty() && _skins[2][0].isEmpty();
    if (plain) {
        painter->fillRect(trackRect(), QColor(0xEE, 0xEE, 0xEE));
    }
    paintPart(painter, UpArrow, upArrowRect());
    paintPart(painter, DownArrow, downArrowRect());
    const QRectF thumb = thumbRect();
    if (!thumb.isEmpty()) paintPart(painter, Thumb, thumb);
}

void ScrollBar::paintPart(QPainter *painter, Part part, const QRectF &rect) const {
    const QSize size = rect.size().toSize();
    if (size.isEmpty()) return;
    // The over look shows only while the pointer rests on a part it is not pressing.
    const bool over = canScroll() && _hover == part && _held == None;
    const QString name = skin(part, over);
    if (name.isEmpty()) {
        paintDefaultPart(painter, part, rect, over || _held == part);
        return;
    }
    painter->drawPixmap(rect.topLeft(), AssetClasses::pixmap(name, size));
}

void ScrollBar::paintDefaultPart(QPainter *painter, Part part, const QRectF &rect, bool over) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QColor face = over ? QColor(0xDD, 0xDD, 0xDD) : QColor(0xF7, 0xF7, 0xF7);
    painter->setPen(QPen(QColor(0x99, 0x99, 0x99), 1));
    painter->setBrush(face);
    // The half unit inset keeps the one unit outline inside the part's rectangle.
    painter->drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    if (part == UpArrow || part == DownArrow) {
        const QPointF c = rect.center();
        // In a 16 by 16 arrow s is 4: the up arrow's base runs from x 4 to 12 at y 10, with its
        // tip at y 6.
        const qreal s = qMin(rect.width(), rect.height()) / 4;
        QPainterPath arrow;
        if (part == UpArrow) {
            arrow.moveTo(c.x() - s, c.y() + s / 2);
            arrow.lineTo(c.x() + s, c.y() + s / 2);
            arrow.lineTo(c.x(), c.y() - s / 2);
        } else {
            arrow.moveTo(c.x() - s, c.y() - s / 2);
            arrow.lineTo(c.x() + s, c.y() - s / 2);
            arrow.lineTo(c.x(), c.y() + s / 2);
        }
        arrow.closeSubpath();
        painter->setPen(Qt::NoPen);
        painter->setBrush(canScroll() ? QColor(0x44, 0x44, 0x44) : QColor(0xBB, 0xBB, 0xBB));
        painter->drawPath(arrow);
    }
    painter->restore();
}
