/*
 * Turns a reel by moving the common parent of two stacked copies of the strip, so the cells stay
 * untouched after construction. stopOffset() converts a value to a position and shownValue()
 * converts back, both wrapping by whole cells.
 */
#include "slot/ReelStrip.h"

#include "util/AssetClasses.h"

#include <cmath>

namespace {
// The % operator keeps the sign of the dividend: -2 % 10 is -2, and adding 10 gives the wanted 8.
qint64 wrap(qint64 value, qint64 modulus) {
    const qint64 m = value % modulus;
    return m < 0 ? m + modulus : m;
}

class StripContent : public QGraphicsObject {
public:
    explicit StripContent(QGraphicsItem *parent) : QGraphicsObject(parent) { setFlag(ItemHasNoContents); }
    QRectF boundingRect() const override { return QRectF(); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
};
} // namespace

ReelStrip::ReelStrip(const QString &clipName, int cells, QGraphicsItem *parent)
    : QGraphicsObject(parent), _cells(qMax(1, cells)) {
    setFlag(ItemHasNoContents);
    _content = new StripContent(this);
    for (int copy = 0; copy < 2; ++copy) {
        for (int i = 0; i < _cells; ++i) {
            ArtPiece *cell = AssetClasses::create(clipName, _content);
            cell->gotoAndStop(i + 1);
            cell->setSize(CELL_WIDTH, CELL_HEIGHT);
            cell->setPos(0, copy * length() + i * CELL_HEIGHT);
        }
    }
    setOffset(0);
}

void ReelStrip::setOffset(qreal offset) {
    _offset = offset;
    const qreal wrapped = std::fmod(offset, length());
    // The two copies cover [wrapped - length, wrapped + length), which holds the window.
    _content->setY((wrapped < 0 ? wrapped + length() : wrapped) - length());
}

qreal ReelStrip::stopOffset(qint64 value, int cells) {
    const qint64 n = qMax(1, cells);
    // Wrapping the value first keeps the subtraction from overflowing. With 10 cells, value 3
    // gives wrap(-2, 10) = 8 cells, or 976 units; value 1 gives 0, which becomes 10 cells.
    const qint64 step = wrap(1 - wrap(value, n), n);
    return (step == 0 ? n : step) * CELL_HEIGHT;
}

int ReelStrip::shownValue() const {
    const qint64 step = qRound64(_offset / CELL_HEIGHT);
    return int(wrap(1 - step, _cells));
}
