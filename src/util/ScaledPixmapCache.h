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
    // Draws `pixmap` at `pos` as painter->drawPixmap(pos, pixmap) would.
    void draw(QPainter *painter, const QPointF &pos, const QPixmap &pixmap);

private:
    QPixmap _copy;
    qint64 _sourceKey = 0;
    QPointF _pos;
    QTransform _local; // the painter's transform less the copy's whole-pixel origin
    QPainter::RenderHints _hints;
};
