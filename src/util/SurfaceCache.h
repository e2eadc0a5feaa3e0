#pragma once

#include <QGraphicsItem>
#include <QSizeF>

// Labels and text boxes keep a picture of themselves at the device's scale,
// but none larger than the design surface, which the window shows whole: a
// larger one is drawn directly, so no picture is larger than the window.
class SurfaceCache {
public:
    // The cache mode for an item of this size in design units.
    static QGraphicsItem::CacheMode modeFor(const QSizeF &size);
};
