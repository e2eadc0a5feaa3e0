/*
 * Draws a filled, outlined rectangle with a centred title; the parent item owns the panel, and the
 * panel owns the label.
 */
#include "util/PlaceholderPanel.h"

#include "util/Fonts.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>

void PlaceholderPanel::draw(QGraphicsItem *parent, const QString &title, qreal width, qreal height) {
    auto *panel = new QGraphicsRectItem(0, 0, width, height, parent);
    panel->setBrush(QColor(0x1f, 0x5e, 0x3a));
    panel->setPen(QPen(QColor(0x0f, 0x3a, 0x22), 2));
    auto *label = new QGraphicsSimpleTextItem(title, panel);
    label->setFont(Fonts::font(Fonts::Bold, 24));
    label->setBrush(Qt::white);
    // Measured after the font is set, since the centring depends on it: a label 100 wide in a
    // panel of 300 starts at 100.
    const QRectF r = label->boundingRect();
    label->setPos((width - r.width()) / 2, (height - r.height()) / 2);
}
