/*
 * Draws a tick box or radio button with its label beside it and turns a tap into a change of
 * state. The label item is the one store of the text, and width, boundingRect and the tap test are
 * all measured from it. A tap flips the state through setSelected and then raises toggled.
 */
#include "lobby/partide/components/OptionBox.h"

#include "util/Fonts.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QPainter>

namespace partide {

OptionBox::OptionBox(Look look, QGraphicsItem *parent)
    : QGraphicsObject(parent), _look(look), _label(new QGraphicsSimpleTextItem(this)) {
    _label->setFont(Fonts::font(Fonts::Regular, 16));
    _label->setBrush(Qt::black);
    _label->setPos(BOX + 5, (BOX - _label->boundingRect().height()) / 2);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void OptionBox::setLabel(const QString &label) {
    // Must come before the text changes, as boundingRect is measured from the label.
    prepareGeometryChange();
    _label->setText(label);
    _label->setY((BOX - _label->boundingRect().height()) / 2);
}

QString OptionBox::label() const {
    return _label->text();
}

qreal OptionBox::width() const {
    return BOX + 5 + _label->boundingRect().width();
}

void OptionBox::setSelected(bool selected) {
    if (selected == _selected) return;
    _selected = selected;
    update();
}

QRectF OptionBox::boundingRect() const {
    // A label taller than the box has a negative y: height 20 gives (16 - 20) / 2 = -2, so the
    // area runs from -2 to 18.
    return QRectF(0, qMin<qreal>(0, _label->y()), width(), qMax(BOX, _label->boundingRect().height()));
}

void OptionBox::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) {
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF box(0.5, 0.5, BOX - 1, BOX - 1);
    painter->setPen(QPen(QColor(0x66, 0x66, 0x66), 1));
    painter->setBrush(Qt::white);
    if (_look == Radio) {
        painter->drawEllipse(box);
        if (_selected) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(QColor(0x33, 0x33, 0x33));
            painter->drawEllipse(box.adjusted(4, 4, -4, -4));
        }
        return;
    }
    painter->drawRoundedRect(box, 2, 2);
    if (_selected) {
        painter->setPen(QPen(QColor(0x22, 0x88, 0x22), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPolyline(QPolygonF({QPointF(3.5, 8), QPointF(6.5, 11.5), QPointF(12.5, 4.5)}));
    }
}

void OptionBox::mousePressEvent(QGraphicsSceneMouseEvent *event) {
    // An item that does not accept the press is not sent the release.
    event->accept();
}

void OptionBox::mouseReleaseEvent(QGraphicsSceneMouseEvent *event) {
    // Letting go outside the box and label drops the tap.
    if (!boundingRect().contains(event->pos())) return;
    if (_look == Radio && _selected) return;
    setSelected(!_selected);
    // Raised here and not in setSelected, so setting the state from code does not set off the
    // handlers.
    emit toggled(_selected);
}

} // namespace partide
