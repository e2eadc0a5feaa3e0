#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The text table: every translatable text, in English and Romanian, by key.
// A key the table does not hold comes back unchanged.
class Lang {
public:
    static inline const QString EN_LANG = QStringLiteral("en");
    static inline const QString RO_LANG = QStringLiteral("ro");
    static inline QString _current_lang = QStringLiteral("ro");

    // "en" loads English, any other code Romanian; the code is kept as given.
    static void populateLang(const QString &code);
    static QString getLang(const QString &key);
    // The keys in table order.
    static QStringList keys();

private:
    static QHash<QString, QString> &dictionary();
    static void populateEnLang();
    static void populateRoLang();
};
