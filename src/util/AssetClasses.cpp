#include "util/AssetClasses.h"

#include <QPainter>

// Stand-in until the art lands: every name is a 50 x 50 still picture.
ArtPiece *AssetClasses::create(const QString &name, QGraphicsItem *parent) { return new ArtPiece(name, parent); }

const QStringList &AssetClasses::names() {
    static const QStringList list;
    return list;
}

bool AssetClasses::contains(const QString &name) { return names().contains(name); }
bool AssetClasses::isClip(const QString &) { return false; }
QStringList AssetClasses::frameLabels(const QString &) { return {QString()}; }
QSizeF AssetClasses::naturalSize(const QString &) { return QSizeF(50, 50); }

QPixmap AssetClasses::pixmap(const QString &, const QSize &size, int) {
    QPixmap pm(size);
    pm.fill(Qt::gray);
    return pm;
}
