#include "util/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {
QString &loadedFamily() {
    static QString family = QStringLiteral("Tahoma");
    return family;
}
} // namespace

bool Fonts::registerFonts() {
    static bool done = false;
    static bool ok = false;
    if (done) return ok;
    done = true;
    const int regular = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/tahoma.ttf"));
    const int bold = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/tahomabd.ttf"));
    ok = regular >= 0 && bold >= 0;
    if (regular >= 0) {
        const QStringList families = QFontDatabase::applicationFontFamilies(regular);
        if (!families.isEmpty()) loadedFamily() = families.first();
    }
    return ok;
}

QString Fonts::family() { return loadedFamily(); }

QFont Fonts::font(const QString &name, qreal pixelSize, bool bold) {
    registerFonts();
    QFont f(loadedFamily());
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold || name == Bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}
