/*
 * Takes the login name, turn length and parameters out of the table's auth reply into shared
 * static fields, and turns single words into numbers with a fallback instead of an error:
 * leadingInt gives 0, readScore gives NaN.
 */
#include "game/joc/GameProperties.h"

#include "util/XmlDoc.h"

#include <cmath>
#include <limits>

bool GameProperties::parseXml(const QString &text) {
    const XmlDoc doc(text.mid(8));
    if (!doc.isValid()) return false;
    const QDomElement root = doc.root();
    const QDomElement identity = root.firstChildElement(QStringLiteral("identity"));
    const QDomElement game =
        root.firstChildElement(QStringLiteral("content")).firstChildElement(QStringLiteral("game"));

    _numeUtl = XmlDoc::childText(identity, QStringLiteral("login")).trimmed();
    _timeout = XmlDoc::childText(game, QStringLiteral("timeout")).trimmed();
    _params = XmlDoc::childText(game, QStringLiteral("parameters")).trimmed();
    // The opening is the first word of the parameters: "200 5 x" gives 200, and a single word is
    // read whole.
    const qsizetype blank = _params.indexOf(QLatin1Char(' '));
    _opening = leadingInt(blank >= 0 ? _params.left(blank) : _params);
    return true;
}

qint32 GameProperties::leadingInt(const QString &text) {
    qsizetype end = 0;
    if (end < text.size() && (text[end] == QLatin1Char('-') || text[end] == QLatin1Char('+'))) ++end;
    const qsizetype digitsFrom = end;
    while (end < text.size() && text[end] >= QLatin1Char('0') && text[end] <= QLatin1Char('9'))
        ++end;
    if (end == digitsFrom) return 0;
    bool ok = false;
    const qint32 value = text.left(end).toInt(&ok);
    return ok ? value : 0;
}

double GameProperties::readScore(const QString &word) {
    bool ok = false;
    const double v = word.toDouble(&ok);
    return ok && std::isfinite(v) ? v : std::numeric_limits<double>::quiet_NaN();
}
