/*
 * Builds a skinned button with two text children and places them by hand. textMultilineButton()
 * sets both texts and hides the small line when it is empty; layoutLines() then centres what is
 * left, so it has to run after the visibility is set. The big line turns grey while the button is
 * disabled.
 */
#include "game/joc/components/CustomMultilineButton.h"

#include "util/Fonts.h"
#include "util/TextLabel.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>

namespace {
const QColor White(0xFF, 0xFF, 0xFF);
const QColor Grey(0x66, 0x66, 0x66);
} // namespace

CustomMultilineButton::CustomMultilineButton(QGraphicsItem *parent) : SkinButton(parent) {
    setSkin(Up, QStringLiteral("Button_Green"));
    setSkin(Down, QStringLiteral("Button_Green"));
    setSkin(Over, QStringLiteral("Button_Red"));
    setLabel(QString());
    setSize(100, 40);
    _big = new TextLabel(this);
    _big->setFont(Fonts::font(Fonts::Regular, 16));
    _big->setBrush(White);
    // The labels take no mouse buttons, so a press on the text reaches the button under it.
    _big->setAcceptedMouseButtons(Qt::NoButton);
    _small = new TextLabel(this);
    _small->setFont(Fonts::font(Fonts::Regular, 12));
    _small->setBrush(White);
    _small->setAcceptedMouseButtons(Qt::NoButton);
    _small->hide();
    layoutLines();
}

void CustomMultilineButton::enableMultilineButton(bool enabled) {
    setEnabled(enabled);
    _big->setBrush(enabled ? White : Grey);
}

void CustomMultilineButton::textMultilineButton(const QString &big, const QString &small) {
    _big->setText(big);
    _big->setBrush(isEnabled() ? White : Grey);
    _small->setText(small);
    _small->setVisible(!small.isEmpty());
    layoutLines();
}

void CustomMultilineButton::layoutLines() {
    const qreal w = size().width();
    // With both lines shown the big one starts at 2 and the small one at 22.
    qreal top = BigTop - 3;
    if (!_small->isVisible()) {
        // Alone, the big line's capitals stand across the button's middle.
        const QFontMetricsF metrics(_big->font());
        // Puts the baseline at (height + capital height) / 2. With height 40 and capitals 12 high
        // the baseline is at 26, and the capitals run from 14 to 26.
        top = (size().height() + metrics.capHeight()) / 2 - metrics.ascent();
    }
    _big->setPos((w - _big->boundingRect().width()) / 2, top);
    _small->setPos((w - _small->boundingRect().width()) / 2, top + 20);
}

QString CustomMultilineButton::bigText() const {
    return _big->text();
}
QString CustomMultilineButton::smallText() const {
    return _small->isVisible() ? _small->text() : QString();
}
bool CustomMultilineButton::isSmallVisible() const {
    return _small->isVisible();
}
qreal CustomMultilineButton::bigY() const {
    return _big->y();
}
QColor CustomMultilineButton::bigColor() const {
    return _big->brush().color();
}
