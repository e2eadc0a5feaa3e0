/*
 * Runs the betting buttons in two views: action buttons for the user's turn, and pre-selects with
 * check boxes while others act. build() creates both sets and connects them to shared handlers,
 * which use _myTurn to choose between sending a command and flipping a tick. otherPlayersTurn()
 * opens the pre-selects; myTurn() then reads the ticks and either sends the chosen action at once
 * or enables the buttons that fit the bet. _currentBet carries the bet from myTurn() to
 * enableButtons() and onRaise().
 */
#include "game/joc/components/BetActionContainer.h"

#include "game/joc/components/CustomCheckBox.h"
#include "game/joc/components/CustomMultilineButton.h"
#include "util/CustomButton.h"
#include "util/CustomYellowButton.h"
#include "util/Lang.h"

namespace {
// Buttons 100 wide with a gap of 5: 10 + 100 + 5 gives 115, then 220 and 325.
constexpr qreal FoldX = 10, CallX = 115, CheckX = 220, RaiseX = 325, RowY = 10;
constexpr qreal ButtonW = 100, ButtonH = 40;
} // namespace

BetActionContainer::BetActionContainer(QGraphicsItem *parent) : BaseWindow(parent) {}

QString BetActionContainer::formatDots(qint64 amount) {
    if (amount <= 0) return QString();
    QString digits = QString::number(amount);
    // Works from the right, so an inserted dot never shifts the positions still to come: 1234567
    // becomes 1234.567 at index 4, then 1.234.567 at index 1. Stopping at 0 keeps 100 from turning
    // into .100.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char('.'));
    return digits;
}

void BetActionContainer::build() {
    _fold = PreselectViews::create(this, FoldX, RowY, ButtonW, ButtonH);
    // The call action's green button is the two-line one.
    _call = PreselectViews::create(this, CallX, RowY, ButtonW, ButtonH, false);
    _check = PreselectViews::create(this, CheckX, RowY, ButtonW, ButtonH);
    _foldButton = _fold.green;
    _foldYellow = _fold.yellow;
    _foldCheckBox = _fold.check;
    // Created apart from the controls in _call, so setButtonView() has to show and hide it by
    // hand.
    _callButton = new CustomMultilineButton(this);
    _callButton->setPos(CallX, RowY);
    _callYellow = _call.yellow;
    _callCheckBox = _call.check;
    _checkButton = _check.green;
    _checkYellow = _check.yellow;
    _checkCheckBox = _check.check;
    _raiseButton = new CustomButton(this);
    _raiseButton->setSize(ButtonW, ButtonH);
    _raiseButton->setPos(RaiseX, RowY);

    // The green and yellow buttons of an action share one slot; the slot tells the cases apart by
    // _myTurn, not by the sender.
    connect(_foldButton, &CustomButton::clicked, this, &BetActionContainer::onFold);
    connect(_foldYellow, &CustomYellowButton::clicked, this, &BetActionContainer::onFold);
    connect(_callButton, &CustomMultilineButton::clicked, this, &BetActionContainer::onCall);
    connect(_callYellow, &CustomYellowButton::clicked, this, &BetActionContainer::onCall);
    connect(_checkButton, &CustomButton::clicked, this, &BetActionContainer::onCheck);
    connect(_checkYellow, &CustomYellowButton::clicked, this, &BetActionContainer::onCheck);
    connect(_raiseButton, &CustomButton::clicked, this, &BetActionContainer::onRaise);
    updateLang();
    initBet();
}

bool BetActionContainer::isButtonView() const {
    // The green fold button stands for the whole view. False before build(), and also while a
    // parent item is hidden.
    return _foldButton && _foldButton->isVisible();
}

void BetActionContainer::setButtonView(bool buttons) {
    PreselectViews::showButtons(_fold, buttons);
    _callButton->setVisible(buttons);
    _callYellow->setVisible(!buttons);
    _callCheckBox->setVisible(!buttons);
    PreselectViews::showButtons(_check, buttons);
    if (buttons) {
        // Ticks hold for one turn only, so they go as soon as the buttons appear. Anything that
        // needs them must read them before this call.
        _foldCheckBox->setSelected(false);
        _callCheckBox->setSelected(false);
        _checkCheckBox->setSelected(false);
    } else {
        // Raise has no pre-select to swap with, so it is disabled here instead of hidden.
        _raiseButton->disableButton();
    }
}

void BetActionContainer::initBet() {
    if (!isBuilt()) return;
    setButtonView(false);
    PreselectViews::setPreselectEnabled(_fold, false);
    PreselectViews::setPreselectEnabled(_call, false);
    PreselectViews::setPreselectEnabled(_check, false);
    // Nothing can be played from here until the user's turn comes.
    _foldButton->disableButton();
    _callButton->enableMultilineButton(false);
    _checkButton->disableButton();
}

void BetActionContainer::otherPlayersTurn(int currentBet) {
    // Recorded before the built check, so the turn is known even if the panel is built later.
    _myTurn = false;
    if (!isBuilt()) return;
    _callButton->textMultilineButton(Lang::getLang(QStringLiteral("sec_btn")), QString());
    setButtonView(false);
    PreselectViews::setPreselectEnabled(_fold, true);
    PreselectViews::setPreselectEnabled(_call, true);
    // Checking ahead makes sense only while nobody has bet.
    PreselectViews::setPreselectEnabled(_check, currentBet == 0);
}

void BetActionContainer::myTurn(int currentBet, int maxRaise, int ownBet) {
    _myTurn = true;
    // Must be set before enableButtons(), which reads the member and not a parameter.
    _currentBet = currentBet;
    if (!isBuilt()) return;
    _callButton->textMultilineButton(Lang::getLang(QStringLiteral("sec_btn")), QString());
    // Copied first because setButtonView(true) below clears the boxes.
    const bool fold = _foldCheckBox->selected();
    const bool call = _callCheckBox->selected();
    const bool check = _checkCheckBox->selected();
    const int ticked = int(fold) + int(call) + int(check);
    // What the user still has to put in: a bet of 200 with 50 already down leaves 150. Widened
    // first so that the subtraction cannot overflow an int.
    const qint64 due = qint64(currentBet) - ownBet;
    if (ticked != 1) {
        // Call and check ticked together, without fold, is the one combination that is played
        // unasked: check at a bet of 0, call otherwise. No tick, or a mix that includes fold,
        // leaves the choice to the user.
        if (!fold && call && check) {
            sendSendData(currentBet == 0 ? QStringLiteral("mutare check") : QStringLiteral("mutare call"));
            return;
        }
        setButtonView(true);
        enableButtons(maxRaise, ownBet);
        return;
    }
    if (fold) {
        sendSendData(QStringLiteral("mutare drop"));
    } else if (call) {
        // With nothing due there is nothing to call, so the user gets the buttons instead.
        if (due > 0)
            sendSendData(QStringLiteral("mutare call"));
        else
            enableButtons(maxRaise, ownBet);
    } else {
        // A check ticked earlier no longer holds once somebody has raised: with 150 due the
        // buttons are enabled and nothing is sent.
        if (due == 0)
            sendSendData(QStringLiteral("mutare check"));
        else
            enableButtons(maxRaise, ownBet);
    }
    setButtonView(true);
}

void BetActionContainer::enableButtons(int maxRaise, int ownBet) {
    if (maxRaise > 0)
        _raiseButton->enableButton();
    else
        _raiseButton->disableButton();
    _foldButton->enableButton();
    // Check and call exclude each other here. Bet 200 with own bet 200 enables check and disables
    // call; with own bet 50, check is disabled and call shows 150.
    if (_currentBet == 0 || _currentBet == ownBet)
        _checkButton->enableButton();
    else
        _checkButton->disableButton();
    const qint64 due = qint64(_currentBet) - ownBet;
    const QString sec = Lang::getLang(QStringLiteral("sec_btn"));
    if (due > 0) {
        _callButton->enableMultilineButton(true);
        _callButton->textMultilineButton(sec, formatDots(due));
    } else {
        _callButton->enableMultilineButton(false);
        _callButton->textMultilineButton(sec, QString());
    }
}

void BetActionContainer::onFold() {
    if (_myTurn)
        sendSendData(QStringLiteral("mutare drop"));
    else
        _foldCheckBox->setSelected(!_foldCheckBox->selected());
}

void BetActionContainer::onCall() {
    if (_myTurn)
        sendSendData(QStringLiteral("mutare call"));
    else
        _callCheckBox->setSelected(!_callCheckBox->selected());
}

void BetActionContainer::onCheck() {
    if (_myTurn)
        sendSendData(QStringLiteral("mutare check"));
    else
        _checkCheckBox->setSelected(!_checkCheckBox->selected());
}

void BetActionContainer::onRaise() {
    // No turn check is needed in this slot, since setButtonView(false) disables the raise button
    // whenever the pre-selects are shown.
    sendGameData(_currentBet == 0 ? QStringLiteral("bet") : QStringLiteral("raise"));
}

void BetActionContainer::placeCallCheckBox() {
    // The Romanian label is longer.
    const qreal shift = Lang::_current_lang == Lang::RO_LANG ? -10 : 0;
    // Computed from CallX and not from the present x, so repeated language changes do not add up;
    // the shifted box stands at 105.
    _callCheckBox->setPos(CallX + shift, _callCheckBox->y());
}

void BetActionContainer::updateLang() {
    if (!isBuilt()) return;
    const QString fold = Lang::getLang(QStringLiteral("renounce_btn"));
    const QString check = Lang::getLang(QStringLiteral("check_btn"));
    _foldCheckBox->setLabel(fold);
    _callCheckBox->setLabel(Lang::getLang(QStringLiteral("call_any_btn")));
    _checkCheckBox->setLabel(check);
    _foldButton->setLabel(fold);
    _checkButton->setLabel(check);
    _raiseButton->setLabel(Lang::getLang(QStringLiteral("risebet_btn")));
    _callButton->textMultilineButton(Lang::getLang(QStringLiteral("sec_btn")), QString());
    placeCallCheckBox();
}

void BetActionContainer::cleanUp() {
    if (!isBuilt()) return;
    // The buttons have different classes, so the list takes them as plain QObject pointers. Only
    // connections that end at this panel are cut.
    for (QObject *b : std::initializer_list<QObject *>{_foldButton, _foldYellow, _callButton, _callYellow,
                                                       _checkButton, _checkYellow, _raiseButton})
        b->disconnect(this);
}
