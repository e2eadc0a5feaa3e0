#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// The pictures the site serves, drawn on request: user pictures, country
// flags, room pictures, package icons, game icons and the captcha.
class Pictures {
public:
    // PNG bytes for a picture path of the static or payment host; empty for
    // a path that names no picture.
    QByteArray forPath(const QString &path);
    QByteArray captcha(const QString &code) const;

private:
    QByteArray draw(const QString &path) const;
    QHash<QString, QByteArray> _cache;
};
