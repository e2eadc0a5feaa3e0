#pragma once

#include <QPainter>
#include <QPixmap>
#include <QTransform>

// A pixmap drawn scaled (the action bar's backdrop, a card's picture): keeps
// what the raster engine drew for the painter's last scale, hints and
// sub-pixel offset, so a repaint at the same place is a plain copy of the same
// pixels instead of another scaling pass over the picture.
class ScaledPixmapCache {
public:
    // Rows of a plain copy's bands: fewer than the raster engine hands to its
    // worker threads when it blends through its span path (under a clip of
    // several rectangles, or when scaling); waking them costs more than a band.
    // That threshold is inside Qt's raster engine and Qt does not document it:
    // this value was measured on Qt 6.4.2 (Debian 6.4.2+dfsg-10), where a blend
    // of 96 spans or more goes to the workers. Measure again on another Qt.
    static constexpr int BAND_ROWS = 90;

    // Draws `pixmap` at `pos` as painter->drawPixmap(pos, pixmap) would.
    void draw(QPainter *painter, const QPointF &pos, const QPixmap &pixmap);

    // Copies the pixmap's pixels unscaled, its top-left at the device pixel
    // `at`, in bands: through a translation only and without the
    // smooth-transform hint the raster engine blends it directly.
    static void copyInBands(QPainter *painter, const QPoint &at, const QPixmap &pixmap);

private:
    QPixmap _copy;
    qint64 _sourceKey = 0;
    QPointF _pos;
    QTransform _local; // the painter's transform less the copy's whole-pixel origin
    QPainter::RenderHints _hints;
};
