/*
 * Paints a labelled button from its enabled and pressed state and raises clicked when a press is
 * released within its bounds. Setters and mouse handlers change the state and ask for a repaint,
 * which reads it all afresh.
 */
#include "game/ErrorCloseButton.h"

#include "util/AssetClasses.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

ErrorCloseButton::ErrorCloseButton(QGraphicsItem *parent)
    : QGraphicsObject(parent), _TF(Fonts::Regular, 16, QColor(0xFF, 0xFF, 0xFF)) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void ErrorCloseButton::setLabel(const QString &text) {
    _label = text;
    update();
}

void ErrorCloseButton::setLabelFormat(const TextFormat &format) {
    _TF = format;
    update();
}

void ErrorCloseButton::setSize(qreal w, qreal h) {
    // Must come before the new size is stored: boundingRect is computed from it, and the scene has
    // to drop the old bounds first.
    prepareGeometryChange();
    _w = w;
    _h = h;
}

void ErrorCloseButton::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) {
    const QRect area(0, 0, qRound(_w), qRound(_h));
    if (isEnabled())
        painter->drawPixmap(area, AssetClasses::pixmap(_pressed ? QStringLiteral("Button_Red")
                                                                : QStringLiteral("Button_Green"),
                                                       area.size()));
    else
        painter->fillRect(area, QColor(0xCC, 0xCC, 0xCC));
    painter->setFont(_TF.qfont());
    painter->setPen(isEnabled() ? _TF.color : QColor(0x66, 0x66, 0x66));
    painter->drawText(boundingRect(), Qt::AlignCenter, _label);
}

void ErrorCloseButton::mousePressEvent(QGraphicsSceneMouseEvent *event) {
    _pressed = true;
    update();
    event->accept();
}

void ErrorCloseButton::mouseReleaseEvent(QGraphicsSceneMouseEvent *event) {
    // The release reaches the pressed item wherever the pointer is, so dragging off the button
    // before letting go cancels the click.
    const bool inside = boundingRect().contains(event->pos());
    _pressed = false;
    update();
    // Raised last, so a slot finds the button already released.
    if (inside) emit clicked();
}
