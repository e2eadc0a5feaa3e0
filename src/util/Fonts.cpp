#include "util/Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

namespace {
QString &loadedFamily() {
    static QString family = QStringLiteral("Tahoma");
    return family;
}

// A resource's bytes where they lie in the program when stored uncompressed
// (the fonts are), else a copy.
QByteArray resource(const QString &path) {
    const QResource stored(path);
    if (stored.isValid() && stored.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(stored.data()), stored.size());
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

QByteArray Fonts::boldFaceData() {
    // The bold file we ship has the bold face's widths but the regular
    // face's strokes; the build adds the ink (BoldFace), the widths stay.
    return resource(QStringLiteral(":/fonts/tahomabd-grown.ttf"));
}

bool Fonts::registerFonts() {
    static bool done = false;
    static bool ok = false;
    if (done) return ok;
    done = true;
    const int regular =
        QFontDatabase::addApplicationFontFromData(resource(QStringLiteral(":/fonts/tahoma.ttf")));
    const int bold = QFontDatabase::addApplicationFontFromData(boldFaceData());
    ok = regular >= 0 && bold >= 0;
    if (regular >= 0) {
        const QStringList families = QFontDatabase::applicationFontFamilies(regular);
        if (!families.isEmpty()) loadedFamily() = families.first();
    }
    return ok;
}

QString Fonts::family() {
    return loadedFamily();
}

QFont Fonts::font(const QString &name, qreal pixelSize, bool bold) {
    registerFonts();
    QFont f(loadedFamily());
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold || name == Bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}
