#pragma once

#include "util/BaseWindow.h"

#include <QList>
#include <QPointF>
#include <functional>

class ChipContainer;

// The chip layer over the table: each payment flies as a stack from the seat
// to the seat's bet pile, the piles fly to the pot at the end of the opening
// and of the hand, and the pot flies in equal shares to the winners. The
// seats' totals come from the server; these moves only show where points go.
class BetManager : public BaseWindow {
    Q_OBJECT
public:
    static constexpr qreal POT_CHIPS_X = 390;
    static constexpr qreal POT_CHIPS_Y = 135;
    static constexpr int SEATS = 6;
    static constexpr int MOVE_MS = 700;

    explicit BetManager(QGraphicsItem *parent = nullptr);

    void initBets();
    void putBetAmount(int seat, qint64 amount);
    void endBettingRound();
    void endBetRoundWinner(const QList<int> &winners);
    void sendChipsToWinners(const QList<int> &winners);

    ChipContainer *pile(int seat) const { return _chipContainer.value(seat); }
    ChipContainer *pot() const { return _potChips; }
    static QPointF playerPos(int seat);
    static QPointF betPos(int seat);
    // Stacks on their way, oldest first.
    QList<ChipContainer *> movingStacks() const { return _moving; }
    int animationCount() const { return _animationCount; }
    int potAnimationCount() const { return _potAnimationCount; }

private:
    static bool validSeat(int seat) { return seat >= 0 && seat < SEATS; }
    void move(qint64 amount, const QPointF &from, const QPointF &to, std::function<void()> landed);
    void sweepToPot();
    bool pilesHoldChips() const;
    void runWaitingEnds();

    QList<ChipContainer *> _chipContainer;
    ChipContainer *_potChips = nullptr;
    QList<ChipContainer *> _moving;
    bool _callEndRound = false;
    bool _callEndWinner = false;
    QList<int> _winners;
    int _animationCount = 0;    // seat -> pile moves on their way
    int _potAnimationCount = 0; // pile -> pot moves on their way
    int _hand = 0;              // moves of an earlier hand change nothing when they land
};
