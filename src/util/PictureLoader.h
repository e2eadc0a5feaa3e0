#pragma once

#include <QObject>
#include <QPixmap>
#include <functional>

// Pictures named by an address. Only web addresses are loaded (Util::isWebAddress);
// any failure is silent: the handler is simply not called.
class PictureLoader {
public:
    // Decoded, a picture takes at most this much (4 bytes a pixel).
    static constexpr qint64 DECODED_LIMIT = 32 * 1024 * 1024;

    // The reply reaches nobody once the receiver is gone. A picture drawn at a
    // size of its own (`drawn`, in design units: stretched to it, or fitted
    // into it keeping its shape) is decoded no larger than that size takes at
    // the largest scale of the surface on this machine's screens.
    static void load(const QString &address, QObject *receiver, std::function<void(const QPixmap &)> loaded,
                     const QSizeF &drawn = QSizeF(), Qt::AspectRatioMode mode = Qt::KeepAspectRatio);

    // Downloaded bytes as a picture, or a null pixmap: refused when not a PNG,
    // JPEG or GIF file or larger than DECODED_LIMIT, and decoded within `bound`
    // pixels (stretched to it with Qt::IgnoreAspectRatio) when it is larger.
    static QPixmap decode(const QByteArray &bytes, const QSize &bound = QSize(),
                          Qt::AspectRatioMode mode = Qt::KeepAspectRatio);

    // The scale of the surface, in device pixels, on a screen of that size
    // (either way up), and the largest over this machine's screens.
    static qreal surfaceScale(const QSize &screen, qreal devicePixelRatio);
    static qreal largestSurfaceScale();
};
