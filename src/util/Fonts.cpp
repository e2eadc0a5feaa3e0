#include "util/Fonts.h"

#include "util/BoldFace.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace {
QString &loadedFamily() {
    static QString family = QStringLiteral("Tahoma");
    return family;
}

QByteArray resource(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

QByteArray Fonts::boldFaceData() {
    // The bold file we ship has the bold face's widths but the regular
    // face's strokes; the ink is added here, the widths stay.
    return BoldFace::embolden(resource(QStringLiteral(":/fonts/tahomabd.ttf")), BoldStemGrowth,
                              BoldBarGrowth);
}

bool Fonts::registerFonts() {
    static bool done = false;
    static bool ok = false;
    if (done) return ok;
    done = true;
    const int regular = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/tahoma.ttf"));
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
