/*
 * Picks device-coordinate caching for items no larger than the design size, equality included,
 * otherwise none.
 */
#include "util/SurfaceCache.h"

#include "quarlixPoker.h"

QGraphicsItem::CacheMode SurfaceCache::modeFor(const QSizeF &size) {
    return size.width() <= quarlixPoker::DESIGN_WIDTH && size.height() <= quarlixPoker::DESIGN_HEIGHT
               ? QGraphicsItem::DeviceCoordinateCache
               : QGraphicsItem::NoCache;
}
