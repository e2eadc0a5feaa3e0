/*
 * Sets the smoothing hint from the item's own transformation mode before the cache draws with that
 * painter.
 */
#include "util/CachedPixmapItem.h"

#include <QPainter>

void CachedPixmapItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) {
    painter->setRenderHint(QPainter::SmoothPixmapTransform, transformationMode() == Qt::SmoothTransformation);
    _cache.draw(painter, offset(), pixmap());
}
