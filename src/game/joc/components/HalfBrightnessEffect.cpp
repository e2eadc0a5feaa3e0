/*
 * Renders the item to a pixmap, halves its colours pixel by pixel and draws the result in the same
 * place. The pixmap's cache key tells whether the stored copy still fits.
 */
#include "game/joc/components/HalfBrightnessEffect.h"

#include <QPainter>

QImage HalfBrightnessEffect::halve(const QImage &image) {
    // One known 32-bit layout, so that each scan line can be read as QRgb values.
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            // Premultiplied: halving the colour channels keeps the alpha as it is.
            line[x] = qRgba(qRed(p) / 2, qGreen(p) / 2, qBlue(p) / 2, qAlpha(p));
        }
    }
    return out;
}

void HalfBrightnessEffect::draw(QPainter *painter) {
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (source.isNull()) return;
    if (source.cacheKey() != _sourceKey || _dimmed.isNull()) {
        _sourceKey = source.cacheKey();
        _dimmed = QPixmap::fromImage(halve(source.toImage()));
        // Keeps the copy at the source's logical size on a high-density screen.
        _dimmed.setDevicePixelRatio(source.devicePixelRatio());
    }
    painter->drawPixmap(offset, _dimmed);
}
