/*
 * Downloads a picture and decodes it within limits on format, memory and size. load() turns the
 * drawn size into a pixel bound, using the largest scale among the screens, and passes the reply
 * to decode(). That checks the leading bytes and the dimensions before decoding and the result
 * once more afterwards.
 */
#include "util/PictureLoader.h"

#include "quarlixPoker.h"
#include "util/Util.h"
#include "util/WebClient.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <cmath>

namespace {
// Pixels that a length in design units takes at that scale.
int pixels(qreal designUnits, qreal scale) {
    // Rounded up so the bound never falls short: 33 units at scale 1.5 take 49.5, hence 50 pixels.
    // The clamp keeps the result within 1 to 65536.
    return int(qBound<qreal>(1, std::ceil(designUnits * scale), 1 << 16));
}

bool fitsLimit(const QSize &size) {
    // Widened before multiplying, so large dimensions cannot overflow int. 4096 x 2048 pixels meet
    // the limit exactly.
    return qint64(size.width()) * size.height() * 4 <= PictureLoader::DECODED_LIMIT;
}

// The site serves raster files; any other format (SVG above all) may cost
// without bound to decode. Judged by the bytes, never by the address.
QByteArray rasterFormat(const QByteArray &bytes) {
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) return QByteArrayLiteral("png");
    if (bytes.startsWith("\xff\xd8\xff")) return QByteArrayLiteral("jpeg");
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return QByteArrayLiteral("gif");
    return QByteArray();
}
} // namespace

qreal PictureLoader::surfaceScale(const QSize &screen, qreal devicePixelRatio) {
    return quarlixPoker::fitSurface(screen.width(), screen.height()).scale * devicePixelRatio;
}

qreal PictureLoader::largestSurfaceScale() {
    // Starts at 1, so smaller scales, or no screens at all, still give 1.
    qreal scale = 1;
    for (const QScreen *screen : QGuiApplication::screens())
        scale = qMax(scale, surfaceScale(screen->size(), screen->devicePixelRatio()));
    return scale;
}

QPixmap PictureLoader::decode(const QByteArray &bytes, const QSize &bound, Qt::AspectRatioMode mode) {
    const QByteArray format = rasterFormat(bytes);
    if (format.isEmpty()) return QPixmap();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Holds the reader to the format found above instead of letting it probe for others.
    reader.setAutoDetectImageFormat(false);
    // Counted in megabytes, here 32. The setting is static in Qt and so applies to every
    // QImageReader in the process.
    reader.setAllocationLimit(int(DECODED_LIMIT / (1024 * 1024)));
    const QSize size = reader.size();
    // Judged at full size, before any scaling down.
    if (size.isValid() && !fitsLimit(size)) return QPixmap();
    if (size.isValid() && bound.isValid() &&
        (size.width() > bound.width() || size.height() > bound.height())) {
        // Within 100 x 100, a 400 x 50 picture becomes 100 x 50 when stretching, as each side is
        // cut separately, and 100 x 12 when keeping its shape.
        const QSize scaled =
            mode == Qt::IgnoreAspectRatio ? size.boundedTo(bound) : size.scaled(bound, Qt::KeepAspectRatio);
        // Fitting 1000 x 1 into 10 x 10 would give height 0; each side keeps at least one pixel.
        reader.setScaledSize(scaled.expandedTo(QSize(1, 1)));
    }
    const QImage image = reader.read();
    // Also covers files whose size the reader could not tell beforehand.
    if (image.isNull() || !fitsLimit(image.size())) return QPixmap();
    return QPixmap::fromImage(image);
}

void PictureLoader::load(const QString &address, QObject *receiver,
                         std::function<void(const QPixmap &)> loaded, const QSizeF &drawn,
                         Qt::AspectRatioMode mode) {
    if (!Util::isWebAddress(address)) return;
    const qreal scale = largestSurfaceScale();
    const QSize bound =
        drawn.isValid() ? QSize(pixels(drawn.width(), scale), pixels(drawn.height(), scale)) : QSize();
    WebClient::instance().getBytes(address, receiver,
                                   [loaded, bound, mode](bool ok, const QByteArray &bytes) {
                                       if (!ok) return;
                                       const QPixmap picture = decode(bytes, bound, mode);
                                       if (!picture.isNull()) loaded(picture);
                                   });
}
