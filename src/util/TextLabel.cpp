#include "util/TextLabel.h"

TextLabel::TextLabel(QGraphicsItem *parent) : QGraphicsSimpleTextItem(parent) {
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

TextLabel::TextLabel(const QString &text, QGraphicsItem *parent) : QGraphicsSimpleTextItem(text, parent) {
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}
