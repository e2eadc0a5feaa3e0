#pragma once

#include "util/ArtPiece.h"

#include <QMargins>
#include <QPixmap>
#include <QStringList>

class QPainter;

// The catalogue of embedded art, by name. Every use makes a new, independent piece.
// Each piece is one SVG file, ":/assets/art/<name>.svg"; a clip's frames are element
// ids in that file (the frame's label, or "f<n>" for an unlabelled frame n).
class AssetClasses {
public:
    static ArtPiece *create(const QString &name, QGraphicsItem *parent = nullptr);
    static const QStringList &names();
    static bool contains(const QString &name);
    static bool isClip(const QString &name);
    static QStringList frameLabels(const QString &name); // index 0 is frame 1; "" when unlabelled
    static QSizeF naturalSize(const QString &name);
    // The art of a frame drawn at a size, cached (for controls that paint a look per state).
    static QPixmap pixmap(const QString &name, const QSize &size, int frame = 1);
    // The same for a size in design units drawn at a device pixel ratio; the pixmap
    // carries that ratio, so it paints at the logical size.
    static QPixmap pixmap(const QString &name, const QSizeF &size, int frame, qreal devicePixelRatio);
    // Draws the same straight onto a painter whose transform is a translation
    // by whole pixels, at its origin: the pixels of that picture, none kept.
    static void draw(QPainter *painter, const QString &name, const QSizeF &size, int frame,
                     qreal devicePixelRatio);

    // True for art whose origin is its centre (the card).
    static bool isCentred(const QString &name);
    // Clip playback rate: frame ticks per frame.
    static int ticksPerFrame(const QString &name);
    // Edges kept at their natural size when the picture is stretched.
    static QMargins sliceMargins(const QString &name);
    // The element id of a clip's frame; empty for a still picture or a frame out of range.
    static QString frameId(const QString &name, int frame);
    static QString resourcePath(const QString &name);
    // Whether the picture of a frame at a size and ratio is in the cache.
    static bool isCached(const QString &name, const QSizeF &size, int frame, qreal devicePixelRatio);
    // Drops the cached picture of that QPixmap::cacheKey() once nothing outside
    // the cache holds it.
    static void releaseIfUnused(qint64 cacheKey);
    static void clearCache();
};
