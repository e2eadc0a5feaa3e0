#pragma once

#include "util/ArtPiece.h"

#include <QPixmap>
#include <QStringList>

// The catalogue of embedded art, by name. Every use makes a new, independent piece.
class AssetClasses {
public:
    static ArtPiece *create(const QString &name, QGraphicsItem *parent = nullptr);
    static const QStringList &names();
    static bool contains(const QString &name);
    static bool isClip(const QString &name);
    static QStringList frameLabels(const QString &name); // index 0 is frame 1; "" when unlabelled
    static QSizeF naturalSize(const QString &name);
    // The art of a frame drawn at a size, cached (for controls that paint a look per state).
    static QPixmap pixmap(const QString &name, const QSize &size, int frame = 1);
};
