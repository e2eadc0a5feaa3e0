#include "util/TextLabel.h"

#include "quarlixPoker.h"

namespace {
// The design surface, which the window shows whole.
constexpr qreal CachedWidth = quarlixPoker::DESIGN_WIDTH;
constexpr qreal CachedHeight = quarlixPoker::DESIGN_HEIGHT;
} // namespace

TextLabel::TextLabel(QGraphicsItem *parent) : QGraphicsSimpleTextItem(parent) {
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

TextLabel::TextLabel(const QString &text, QGraphicsItem *parent) : QGraphicsSimpleTextItem(text, parent) {
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

QRectF TextLabel::boundingRect() const {
    const QRectF rect = QGraphicsSimpleTextItem::boundingRect();
    const CacheMode cache =
        rect.width() <= CachedWidth && rect.height() <= CachedHeight ? DeviceCoordinateCache : NoCache;
    // Switching between these two changes nothing that is drawn.
    if (cacheMode() != cache) const_cast<TextLabel *>(this)->setCacheMode(cache);
    return rect;
}
