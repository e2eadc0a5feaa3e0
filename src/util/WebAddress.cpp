/*
 * Parses in strict mode, so a malformed address is refused rather than repaired; QUrl gives the
 * scheme in lower case, so "HTTP" passes too.
 */
#include "util/WebAddress.h"

#include <QUrl>

bool WebAddress::isWebAddress(const QString &address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QString WebAddress::pathSegment(const QString &text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}
