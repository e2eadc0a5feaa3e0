/*
 * Draws a tick box and its label as a passive overlay. The label is two stacked texts, a thick
 * dark one below a white one, while paint() draws only the box and the tick. The owner changes the
 * state through setSelected() and reads it back, as no signal is sent.
 */
#include "game/joc/components/CustomCheckBox.h"

#include "util/AssetClasses.h"
#include "util/Fonts.h"
#include "util/TextLabel.h"

#include <QBrush>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QPen>

namespace {
// The right edge is 6 + 14 = 20, which puts the labels at x = 25.
const QRectF Box(6, 3, 14, 14);
const QColor HaloColor(0x5A, 0x3C, 0x00);
} // namespace

CustomCheckBox::CustomCheckBox(qreal width, QGraphicsItem *parent) : QGraphicsObject(parent), _width(width) {
    // Presses go through to the item beneath; the two child texts are set the same way so that
    // they do not catch them either.
    setAcceptedMouseButtons(Qt::NoButton);
    // White on the yellow art reads only with a dark edge around it.
    _halo = new TextLabel(this);
    _halo->setAcceptedMouseButtons(Qt::NoButton);
    _halo->setFont(Fonts::font(Fonts::Regular, 13));
    _halo->setBrush(HaloColor);
    // The pen is centred on the glyph outline, so about 1.25 of its 2.5 shows outside the letters.
    _halo->setPen(QPen(HaloColor, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    _halo->setPos(Box.right() + 5, 2);
    // Created after the halo, because siblings with equal z stack in order of creation and the
    // white text has to lie on top.
    _label = new TextLabel(this);
    _label->setAcceptedMouseButtons(Qt::NoButton);
    _label->setFont(Fonts::font(Fonts::Regular, 13));
    _label->setBrush(QColor(0xFF, 0xFF, 0xFF));
    _label->setPos(Box.right() + 5, 2);
}

void CustomCheckBox::setLabel(const QString &label) {
    _label->setText(label);
    // Both texts must always match, or the edge would outline other letters.
    _halo->setText(label);
}
bool CustomCheckBox::labelOutlined() const {
    return _halo->isVisible() && !_halo->text().isEmpty();
}

QString CustomCheckBox::label() const {
    return _label->text();
}

void CustomCheckBox::setSelected(bool selected) {
    // An unchanged state costs no repaint.
    if (_selected == selected) return;
    _selected = selected;
    update();
}

void CustomCheckBox::setLabelEnabled(bool enabled) {
    _labelEnabled = enabled;
    _label->setBrush(enabled ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x66, 0x66, 0x66));
    // The grey label of a disabled pre-select lies on the dimmed, pale art.
    _halo->setVisible(enabled);
}

void CustomCheckBox::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) {
    painter->setPen(QColor(0x55, 0x44, 0x00));
    // The box greys together with the label, but a tick is drawn in either state.
    painter->setBrush(_labelEnabled ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xDD, 0xDD, 0xDD));
    painter->drawRect(Box);
    if (_selected)
        painter->drawPixmap(Box.topLeft(),
                            AssetClasses::pixmap(QStringLiteral("CompCheckboxCheck"), Box.size().toSize()));
}
