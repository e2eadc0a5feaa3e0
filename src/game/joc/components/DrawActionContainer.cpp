/*
 * Offers one action in two forms: buttons on the player's own turn and a check box as a pre-select
 * before it. Both buttons lead to onDraw(), where _myTurn decides between acting and ticking the
 * box, and myTurn() acts on a ticked box without showing the buttons. _iChanged records that the
 * request went out, until initDraw() clears it.
 */
#include "game/joc/components/DrawActionContainer.h"

#include "game/joc/components/CustomCheckBox.h"
#include "util/CustomButton.h"
#include "util/CustomYellowButton.h"
#include "util/Lang.h"

DrawActionContainer::DrawActionContainer(QGraphicsItem *parent) : BaseWindow(parent) {}

void DrawActionContainer::build() {
    _draw = PreselectViews::create(this, 150, 10, 130, 40);
    _drawButton = _draw.green;
    _drawYellow = _draw.yellow;
    _drawCheckBox = _draw.check;
    connect(_drawButton, &CustomButton::clicked, this, &DrawActionContainer::onDraw);
    connect(_drawYellow, &CustomYellowButton::clicked, this, &DrawActionContainer::onDraw);
    updateLang();
    initDraw();
}

bool DrawActionContainer::isButtonView() const {
    return _drawButton && _drawButton->isVisible();
}

void DrawActionContainer::setButtonView(bool buttons) {
    PreselectViews::showButtons(_draw, buttons);
}

void DrawActionContainer::initDraw() {
    _iChanged = false;
    if (!isBuilt()) return;
    setButtonView(false);
    PreselectViews::setPreselectEnabled(_draw, false);
}

void DrawActionContainer::otherPlayersTurn() {
    // Once the change has been requested there is nothing left to pre-select, so the controls go
    // back to their disabled start.
    if (_iChanged) {
        initDraw();
        return;
    }
    _myTurn = false;
    if (!isBuilt()) return;
    setButtonView(false);
    PreselectViews::setPreselectEnabled(_draw, true);
}

void DrawActionContainer::myTurn() {
    if (!isBuilt()) return;
    if (_drawCheckBox->selected()) {
        _iChanged = true;
        sendGameData(QStringLiteral("draw"));
        return;
    }
    setButtonView(true);
    _drawCheckBox->setSelected(false);
    _myTurn = true;
}

void DrawActionContainer::onDraw() {
    if (_myTurn) {
        _iChanged = true;
        sendGameData(QStringLiteral("draw"));
        return;
    }
    _drawCheckBox->setSelected(!_drawCheckBox->selected());
}

void DrawActionContainer::updateLang() {
    if (!isBuilt()) return;
    const QString change = Lang::getLang(QStringLiteral("change"));
    _drawCheckBox->setLabel(change);
    _drawButton->setLabel(change);
}

void DrawActionContainer::cleanUp() {
    if (!isBuilt()) return;
    // Drops just the connections to this panel; other listeners of the buttons keep theirs.
    _drawButton->disconnect(this);
    _drawYellow->disconnect(this);
}
