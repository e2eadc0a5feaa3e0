#pragma once

#include "util/ScaledPixmapCache.h"

#include <QGraphicsPixmapItem>

// A pixmap item drawn through a ScaledPixmapCache: the same pixels as
// QGraphicsPixmapItem, scaled once for as long as the view's scale and the
// item's sub-pixel place stay.
class CachedPixmapItem : public QGraphicsPixmapItem {
public:
    explicit CachedPixmapItem(QGraphicsItem *parent = nullptr) : QGraphicsPixmapItem(parent) {}

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    ScaledPixmapCache _cache;
};
