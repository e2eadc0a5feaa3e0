#include "game/joc/GameProperties.h"

#include <QDomDocument>
#include <cmath>
#include <limits>

namespace {
QString pathText(const QDomElement &root, std::initializer_list<const char *> path) {
    QDomElement e = root;
    for (const char *name : path) {
        if (e.isNull()) return QString();
        e = e.firstChildElement(QString::fromLatin1(name));
    }
    return e.isNull() ? QString() : e.text().trimmed();
}
} // namespace

bool GameProperties::parseXml(const QString &text) {
    QDomDocument doc;
    if (!doc.setContent(text.mid(8))) return false;
    const QDomElement root = doc.documentElement();
    if (root.isNull()) return false;

    _numeUtl = pathText(root, {"identity", "login"});
    _timeout = pathText(root, {"content", "game", "timeout"});
    _params = pathText(root, {"content", "game", "parameters"});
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
