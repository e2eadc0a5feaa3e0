#pragma once

#include <QImage>
#include <QString>

// A picture as plain-text PPM ("P3"), which the fake web service can serve as
// a text reply and Qt reads like any other picture.
namespace AsciiPicture {

inline QString fromImage(const QImage &image) {
    QString out = QStringLiteral("P3\n%1 %2\n255\n").arg(image.width()).arg(image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            out += QStringLiteral("%1 %2 %3 ").arg(c.red()).arg(c.green()).arg(c.blue());
        }
        out += QLatin1Char('\n');
    }
    return out;
}

inline QString filled(int width, int height, const QColor &colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return fromImage(image);
}

} // namespace AsciiPicture
