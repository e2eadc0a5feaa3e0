/*
 * Turns five cards into a strength from 0 to 1, and that strength into the text of a move.
 * HandRank supplies the category and leading rank, strength places them on the scale, and
 * openingMove and bettingMove add fresh jitter of up to 0.1 either way before comparing with fixed
 * thresholds. discards goes by category and card counts alone, without chance. Moves and chat
 * lines draw from the same _random, so the order of calls shapes what a given seed produces.
 */
#include "BotBrain.h"

#include "HandRank.h"

#include <algorithm>
#include <array>

double BotBrain::strength(const QList<CardRecord> &cards) {
    const qint64 v = HandRank::value(cards);
    if (v < 0) return 0;
    // The leading rank (0..12) refines the place within the category.
    const int lead = int((v >> 16) & 0xF) - 1;
    // Both tables are indexed by category, and Base plus Span stays below the next Base, so a
    // better category scores higher whatever its rank. A pair of rank 11 gives 0.30 + 0.28 * 11 /
    // 12, about 0.56, still under the 0.62 where two pairs begin.
    static const std::array<double, 9> Base = {0.05, 0.30, 0.62, 0.74, 0.84, 0.88, 0.93, 0.97, 1.0};
    static const std::array<double, 9> Span = {0.15, 0.28, 0.10, 0.08, 0.03, 0.04, 0.03, 0.02, 0.0};
    const int cat = int(HandRank::category(v));
    return std::min(1.0, Base[cat] + Span[cat] * std::max(0, lead) / 12.0);
}

QList<int> BotBrain::discards(const QList<CardRecord> &cards) {
    if (cards.size() != 5) return {};
    const auto cat = HandRank::category(HandRank::value(cards));
    if (cat == HandRank::Straight || cat == HandRank::Flush || cat == HandRank::FullHouse ||
        cat == HandRank::StraightFlush)
        return {};
    std::array<int, CardRecord::VALUES> count{};
    std::array<int, CardRecord::SUITS> suits{};
    for (const CardRecord &c : cards) {
        ++count[c.val];
        ++suits[c.clr];
    }
    QList<int> out;
    if (cat == HandRank::HighCard) {
        // Four to a flush: change the odd one.
        for (int s = 0; s < CardRecord::SUITS; ++s)
            if (suits[s] == 4) {
                for (int i = 0; i < 5; ++i)
                    if (cards[i].clr != s) out.append(i);
                return out;
            }
        // Otherwise keep the two highest cards.
        QList<int> order = {0, 1, 2, 3, 4};
        std::sort(order.begin(), order.end(), [&](int a, int b) { return cards[a].val > cards[b].val; });
        // Values 3, 12, 7, 0, 9 sort to positions 1, 4, 2, 0, 3; dropping the first two leaves 2,
        // 0, 3, which the second sort puts in ascending order.
        out = order.mid(2);
        std::sort(out.begin(), out.end());
        return out;
    }
    // Keep what pairs up; change the rest.
    for (int i = 0; i < 5; ++i)
        if (count[cards[i].val] == 1) out.append(i);
    return out;
}

QString BotBrain::openingMove(const Situation &s) {
    const double st = strength(s.cards) + jitter();
    if (s.current == 0) {
        if (st < 0.12 && _random.bounded(3u) == 0) return QStringLiteral("drop");
        const qint64 top = std::max<qint64>(1, s.maxRaise - 1);
        // The cast cuts toward zero, so the factor runs from 1 to 4. An opening of 10 with st at
        // 0.7 asks for 30, and a maxRaise of 25 then cuts that to 24.
        const qint64 want = std::max<qint64>(1, s.opening) * (1 + qint64(st * 3));
        return QStringLiteral("open %1").arg(std::clamp<qint64>(want, 1, top));
    }
    if (s.points < s.current) return QStringLiteral("drop");
    // A cheap opening is followed with almost anything.
    const bool cheap = s.current * 20 <= s.points;
    if (st < 0.15 && !cheap && _random.bounded(2u) == 0) return QStringLiteral("drop");
    return QStringLiteral("open %1").arg(s.current);
}

QString BotBrain::bettingMove(const Situation &s) {
    const double st = strength(s.cards) + jitter();
    // When minRaise is above maxRaise, low falls to maxRaise, so the lower bound given to clamp
    // below cannot pass the upper one.
    const qint64 low = std::min(s.minRaise, s.maxRaise);
    const bool canRaise = s.maxRaise >= 1 && low >= 1 && s.raisesSoFar < 3;
    const qint64 size =
        std::clamp<qint64>(low * (1 + qint64(st * 2)), low, std::max<qint64>(low, s.maxRaise));
    if (s.due == 0) {
        if (canRaise && st > 0.55) return QStringLiteral("bet %1").arg(size);
        return QStringLiteral("check");
    }
    if (canRaise && st > 0.78) return QStringLiteral("raise %1").arg(size);
    const bool cheap = s.due * 10 <= s.points;
    // The weakest pair scores 0.30 before jitter and may land on either side of 0.32; a price of
    // at most a tenth of the stack is paid regardless.
    if (st > 0.32 || cheap) return QStringLiteral("call");
    return QStringLiteral("drop");
}

QString BotBrain::chatAfterHand(bool won) {
    if (_random.bounded(5u) != 0) return QString();
    static const QStringList Won = {"gg", "nice pot :)", "lucky me", "thanks all", "that was close"};
    static const QStringList Lost = {"nh", "well played", "next one is mine", "ouch", "wp"};
    const QStringList &from = won ? Won : Lost;
    return from[int(_random.bounded(quint32(from.size())))];
}

QString BotBrain::lobbyChat() {
    static const QStringList Lines = {"hi all",
                                      "anyone for a quick game?",
                                      "good luck at the tables",
                                      "table 3 is fun today",
                                      "hello from the bots' corner",
                                      "brb"};
    return Lines[int(_random.bounded(quint32(Lines.size())))];
}
