#include "util/ScaledPixmapCache.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainterPath>
#include <cmath>

namespace {
// Whether the painter's clip, if any, is one upright rectangle: under a plain
// scale the raster engine clips to it on whole device pixels, so it cuts the
// copy exactly where it would cut the picture.
bool clipIsUprightRect(const QPainter *painter) {
    if (!painter->hasClipping()) return true;
    const QPainterPath clip = painter->clipPath();
    if (clip.elementCount() != 5) return false;
    for (int i = 1; i < 5; ++i) {
        const QPainterPath::Element a = clip.elementAt(i - 1), b = clip.elementAt(i);
        if (!b.isLineTo() || (a.x != b.x && a.y != b.y)) return false;
    }
    return true;
}

// Whether v is a whole number of 1/65536ths: sums and products of such values
// (the picture's place, the scale) are exact, so the engine samples the copy
// from the same source pixels wherever on the device it draws it.
bool onFineGrid(qreal v) {
    const qreal f = v * 65536;
    return std::abs(v) < 1 << 20 && f == std::floor(f);
}
} // namespace

void ScaledPixmapCache::draw(QPainter *painter, const QPointF &pos, const QPixmap &pixmap) {
    const QTransform t = painter->worldTransform();
    // Only a plain scale on a fine grid onto an opaque painter that blends
    // over, clipped to whole pixels if at all, is kept: drawn in two steps, a
    // see-through or partly clipped edge could round differently from one
    // step, and off the grid the engine's rounding depends on where on the
    // device it draws.
    const bool plain = t.type() <= QTransform::TxScale && onFineGrid(t.m11()) && onFineGrid(t.m22()) &&
                       onFineGrid(t.dx()) && onFineGrid(t.dy()) && onFineGrid(pos.x()) && onFineGrid(pos.y());
    if (pixmap.isNull() || !plain || painter->opacity() < 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver || !clipIsUprightRect(painter) ||
        !painter->device() || painter->device()->devicePixelRatio() != 1.0) {
        painter->drawPixmap(pos, pixmap);
        return;
    }
    // The device pixels the picture touches, with a pixel of margin for the
    // edges' coverage; the copy keeps the sub-pixel offset within them.
    const QRectF device = t.mapRect(QRectF(pos, pixmap.deviceIndependentSize()));
    const QPoint origin(int(std::floor(device.left())) - 1, int(std::floor(device.top())) - 1);
    const QSize size(int(std::ceil(device.right())) + 1 - origin.x(),
                     int(std::ceil(device.bottom())) + 1 - origin.y());
    const QTransform local = t * QTransform::fromTranslate(-origin.x(), -origin.y());
    const QPainter::RenderHints hints = painter->renderHints();
    if (_copy.isNull() || _sourceKey != pixmap.cacheKey() || _pos != pos || _local != local ||
        _hints != hints) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHints(hints);
        p.setWorldTransform(local);
        p.drawPixmap(pos, pixmap);
        p.end();
        _copy = QPixmap::fromImage(std::move(image));
        _sourceKey = pixmap.cacheKey();
        _pos = pos;
        _local = local;
        _hints = hints;
    }
    copyInBands(painter, origin, _copy);
}

void ScaledPixmapCache::copyInBands(QPainter *painter, const QPoint &at, const QPixmap &pixmap) {
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->setWorldTransform(QTransform::fromTranslate(at.x(), at.y()));
    for (int top = 0; top < pixmap.height(); top += BAND_ROWS) {
        const QRectF band(0, top, pixmap.width(), qMin(BAND_ROWS, pixmap.height() - top));
        painter->drawPixmap(band, pixmap, band);
    }
    painter->restore();
}
