/*
 * Keeps a label's cache mode in step with its size: the base class takes the new text or font
 * first, then fitCache measures the resulting bounding rectangle, so the choice never rests on the
 * old size.
 */
#include "util/TextLabel.h"

#include "util/SurfaceCache.h"

TextLabel::TextLabel(QGraphicsItem *parent) : QGraphicsSimpleTextItem(parent) {
    fitCache();
}

TextLabel::TextLabel(const QString &text, QGraphicsItem *parent) : QGraphicsSimpleTextItem(text, parent) {
    fitCache();
}

void TextLabel::setText(const QString &text) {
    QGraphicsSimpleTextItem::setText(text);
    fitCache();
}

void TextLabel::setFont(const QFont &font) {
    QGraphicsSimpleTextItem::setFont(font);
    fitCache();
}

void TextLabel::fitCache() {
    // Switching between the two changes nothing that is drawn.
    const CacheMode cache = SurfaceCache::modeFor(boundingRect().size());
    if (cacheMode() != cache) setCacheMode(cache);
}
