#include "util/Lang.h"

QHash<QString, QString> &Lang::dictionary() {
    static QHash<QString, QString> dic;
    return dic;
}

void Lang::populateLang(const QString &code) {
    _current_lang = code;
    if (code == EN_LANG)
        populateEnLang();
    else
        populateRoLang();
}

QString Lang::getLang(const QString &key) { return dictionary().value(key, key); }

QStringList Lang::keys() { return dictionary().keys(); }

void Lang::populateEnLang() {}
void Lang::populateRoLang() {}
