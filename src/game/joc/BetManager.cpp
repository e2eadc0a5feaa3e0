#include "game/joc/BetManager.h"

#include "game/joc/ChipContainer.h"
#include "util/Tween.h"

namespace {
const QPointF PLAYER_POS[BetManager::SEATS] = {{500, 350}, {280, 350}, {110, 210},
                                               {195, 70},  {585, 70},  {650, 210}};
// Seat 5's pile is kept at (625, 200) and always used 80 px to the left of it.
const QPointF BET_POS[BetManager::SEATS] = {{505, 265}, {290, 265}, {230, 200},
                                            {235, 130}, {565, 130}, {625, 200}};
const QPointF SEAT5_PILE_SHIFT(-80, 0);
} // namespace

BetManager::BetManager(QGraphicsItem *parent) : BaseWindow(parent) {
    // Built here rather than on first display so that a payment that comes
    // early still has a pile to land on; each stack draws itself once shown.
    for (int seat = 0; seat < SEATS; ++seat) {
        auto *pile = new ChipContainer;
        pile->setPos(betPos(seat));
        pile->setParentItem(this);
        _chipContainer.append(pile);
    }
    _potChips = new ChipContainer;
    _potChips->setPos(POT_CHIPS_X, POT_CHIPS_Y);
    _potChips->setParentItem(this);
}

QPointF BetManager::playerPos(int seat) {
    return validSeat(seat) ? PLAYER_POS[seat] : QPointF();
}

QPointF BetManager::betPos(int seat) {
    if (!validSeat(seat)) return QPointF();
    return seat == 5 ? BET_POS[seat] + SEAT5_PILE_SHIFT : BET_POS[seat];
}

void BetManager::initBets() {
    for (ChipContainer *pile : std::as_const(_chipContainer))
        pile->setValue(0);
    _potChips->setValue(0);
    _callEndRound = false;
    _callEndWinner = false;
    _winners.clear();
    _animationCount = 0;
    _potAnimationCount = 0;
    ++_hand; // stacks still flying are left to land, and then only vanish
}

void BetManager::move(qint64 amount, const QPointF &from, const QPointF &to, std::function<void()> landed) {
    // Parented after construction: an item given its parent in the constructor
    // misses the scene change that builds it.
    auto *stack = new ChipContainer;
    stack->setPos(from);
    stack->setParentItem(this);
    stack->setValue(amount);
    _moving.append(stack);
    const int hand = _hand;
    Tween::to(stack, "pos", to, MOVE_MS, QEasingCurve::Linear, 0, [this, stack, hand, landed] {
        _moving.removeOne(stack);
        stack->hide();
        stack->deleteLater(); // the finishing animation belongs to it
        if (hand == _hand && landed) landed();
    });
}

void BetManager::putBetAmount(int seat, qint64 amount) {
    if (!validSeat(seat)) return;
    ++_animationCount;
    move(amount, playerPos(seat), betPos(seat), [this, seat, amount] {
        _chipContainer.at(seat)->addSum(amount);
        _animationCount = qMax(0, _animationCount - 1);
        runWaitingEnds();
    });
}

void BetManager::endBettingRound() {
    _callEndRound = true;
    runWaitingEnds();
}

void BetManager::endBetRoundWinner(const QList<int> &winners) {
    _winners = winners;
    _callEndWinner = true;
    runWaitingEnds();
}

bool BetManager::pilesHoldChips() const {
    return std::any_of(_chipContainer.cbegin(), _chipContainer.cend(),
                       [](const ChipContainer *pile) { return pile->getCurrentSum() > 0; });
}

void BetManager::sweepToPot() {
    for (int seat = 0; seat < SEATS; ++seat) {
        ChipContainer *pile = _chipContainer.at(seat);
        const qint64 amount = pile->getCurrentSum();
        if (amount <= 0) continue;
        pile->setValue(0);
        ++_potAnimationCount;
        move(amount, betPos(seat), pot()->pos(), [this, amount] {
            _potChips->addSum(amount);
            _potAnimationCount = qMax(0, _potAnimationCount - 1);
            runWaitingEnds();
        });
    }
}

// An end waits for every payment still flying to its pile; the pay-out also
// waits for the piles flying to the pot, so the pot is shared only once it
// holds everything.
void BetManager::runWaitingEnds() {
    if (_animationCount > 0) return;
    if (_callEndRound) {
        _callEndRound = false;
        sweepToPot();
    }
    if (!_callEndWinner || _potAnimationCount > 0) return;
    if (pilesHoldChips()) {
        sweepToPot();
        return;
    }
    _callEndWinner = false;
    sendChipsToWinners(_winners);
}

void BetManager::sendChipsToWinners(const QList<int> &winners) {
    const qint64 total = _potChips->getCurrentSum();
    _potChips->setValue(0);
    if (winners.isEmpty()) return;
    const qint64 share = total / winners.size(); // the remainder is not shown
    for (int seat : winners) {
        if (!validSeat(seat)) continue;
        move(share, _potChips->pos(), playerPos(seat), {});
    }
}
