/*
 * Offers fold and open in two forms: buttons on the player's own turn, and check boxes that choose
 * an action beforehand. Green and yellow buttons share one handler per action, and _myTurn decides
 * whether a click acts or toggles the box. When the turn comes, myTurn() carries out a ticked
 * choice at once or, failing that, shows the buttons.
 */
#include "game/joc/components/OpenActionContainer.h"

#include "game/joc/components/CustomCheckBox.h"
#include "util/CustomButton.h"
#include "util/CustomYellowButton.h"
#include "util/Lang.h"

OpenActionContainer::OpenActionContainer(QGraphicsItem *parent) : BaseWindow(parent) {}

void OpenActionContainer::build() {
    _fold = PreselectViews::create(this, 30, 10, 130, 40);
    _open = PreselectViews::create(this, 180, 10, 130, 40);
    _foldButton = _fold.green;
    _foldYellow = _fold.yellow;
    _foldCheckBox = _fold.check;
    _openButton = _open.green;
    _openYellow = _open.yellow;
    _openCheckBox = _open.check;
    connect(_foldButton, &CustomButton::clicked, this, &OpenActionContainer::onFold);
    connect(_foldYellow, &CustomYellowButton::clicked, this, &OpenActionContainer::onFold);
    connect(_openButton, &CustomButton::clicked, this, &OpenActionContainer::onOpen);
    connect(_openYellow, &CustomYellowButton::clicked, this, &OpenActionContainer::onOpen);
    updateLang();
    initOpen();
}

bool OpenActionContainer::isButtonView() const {
    return _foldButton && _foldButton->isVisible();
}

void OpenActionContainer::setButtonView(bool buttons) {
    PreselectViews::showButtons(_fold, buttons);
    PreselectViews::showButtons(_open, buttons);
}

void OpenActionContainer::initOpen() {
    if (!isBuilt()) return;
    setButtonView(false);
    PreselectViews::setPreselectEnabled(_fold, false);
    PreselectViews::setPreselectEnabled(_open, false);
}

void OpenActionContainer::otherPlayersTurn(int) {
    _myTurn = false;
    if (!isBuilt()) return;
    setButtonView(false);
    PreselectViews::setPreselectEnabled(_fold, true);
    PreselectViews::setPreselectEnabled(_open, true);
}

void OpenActionContainer::myTurn(int currentBet) {
    if (!isBuilt()) return;
    if (_foldCheckBox->selected()) {
        sendSendData(QStringLiteral("mutare drop"));
        return;
    }
    // Nobody has opened yet: the amount must come from the slider, so no automatic open.
    if (_openCheckBox->selected() && currentBet > 0) {
        // A bet of 40 sends "mutare open 40"; a bet of 0 falls through to the buttons below.
        sendSendData(QStringLiteral("mutare open %1").arg(currentBet));
        return;
    }
    setButtonView(true);
    // The pre-selects are spent now; otherwise an open ticked at bet 0 would still be ticked for a
    // later turn.
    _foldCheckBox->setSelected(false);
    _openCheckBox->setSelected(false);
    _myTurn = true;
}

void OpenActionContainer::onFold() {
    if (_myTurn) {
        sendSendData(QStringLiteral("mutare drop"));
        return;
    }
    _foldCheckBox->setSelected(!_foldCheckBox->selected());
    // The two pre-selects exclude each other, but both may be off: ticking one clears the other,
    // unticking leaves it alone.
    if (_foldCheckBox->selected()) _openCheckBox->setSelected(false);
}

void OpenActionContainer::onOpen() {
    if (_myTurn) {
        // Raises a game event with no amount in it, while the pre-selected open in myTurn() sends
        // the whole command with the bet.
        sendGameData(QStringLiteral("open"));
        return;
    }
    _openCheckBox->setSelected(!_openCheckBox->selected());
    if (_openCheckBox->selected()) _foldCheckBox->setSelected(false);
}

void OpenActionContainer::updateLang() {
    if (!isBuilt()) return;
    const QString fold = Lang::getLang(QStringLiteral("renounce_btn"));
    const QString open = Lang::getLang(QStringLiteral("closed_btn"));
    _foldCheckBox->setLabel(fold);
    _foldButton->setLabel(fold);
    _openCheckBox->setLabel(open);
    _openButton->setLabel(open);
}

void OpenActionContainer::cleanUp() {
    if (!isBuilt()) return;
    // The casts give the list one element type, as the buttons are of two classes.
    for (QObject *b : {static_cast<QObject *>(_foldButton), static_cast<QObject *>(_foldYellow),
                       static_cast<QObject *>(_openButton), static_cast<QObject *>(_openYellow)})
        b->disconnect(this);
}
