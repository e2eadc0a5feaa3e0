#include "GuestCipher.h"

#include "util/BuildSettings.h"
#include "util/Util.h"

#include <QSet>

GuestCipher::GuestCipher(const QString &key, const QString &symbols) : _key(key) {
    // The library's cipher reads its table from the build settings, the one
    // place the client keeps it; a table given on the command line goes there.
    if (!symbols.isEmpty() && symbols != BuildSettings::current().handshakeSymbols) {
        BuildSettings s = BuildSettings::current();
        s.handshakeSymbols = symbols;
        BuildSettings::setForTest(s);
    }
    const QString table = BuildSettings::current().handshakeSymbols;
    QSet<QChar> distinct(table.begin(), table.end());
    _ready = !_key.isEmpty() && table.size() == 66 && distinct.size() == 66;
}

QString GuestCipher::encrypt(const QString &text) const {
    return Util::encrypt(text, _key);
}

QString GuestCipher::decrypt(const QString &data) const {
    return Util::decrypt(data, _key);
}
