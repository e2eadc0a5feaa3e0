/*
 * Packs a hand into one integer so that plain comparison ranks hands: value counts the cards of
 * each rank, orders the ranks, picks the category and puts it above five 4-bit rank digits.
 * category reads it back by shifting.
 */
#include "HandRank.h"

#include <QString>
#include <algorithm>
#include <array>

qint64 HandRank::value(const QList<CardRecord> &cards) {
    if (cards.size() != 5) return -1;
    std::array<int, CardRecord::VALUES> count{};
    bool flush = true;
    for (const CardRecord &c : cards) {
        if (!c.isValid()) return -1;
        ++count[c.val];
        flush = flush && c.clr == cards.first().clr;
    }
    // Ranks ordered by how many of each there are, then by rank: the order in
    // which hands of one category compare.
    QList<int> ranks;
    for (int n = 4; n >= 1; --n)
        for (int v = CardRecord::VALUES - 1; v >= 0; --v)
            if (count[v] == n) ranks.append(v);
    const int distinct = int(ranks.size());
    const int most = count[ranks.first()];
    bool straight = false;
    if (distinct == 5) {
        // Five different ranks that span exactly 4 must be consecutive.
        if (ranks.first() - ranks.last() == 4) {
            straight = true;
        } else if (ranks == QList<int>{12, 3, 2, 1, 0}) {
            straight = true; // the wheel: the ace plays low
            // With the ace last as -1, this straight compares by its top rank 3, below the one led
            // by 4.
            ranks = {3, 2, 1, 0, -1};
        }
    }
    Category cat = HighCard;
    if (straight && flush)
        cat = StraightFlush;
    else if (most == 4)
        cat = FourOfAKind;
    else if (most == 3 && distinct == 2)
        cat = FullHouse;
    else if (flush)
        cat = Flush;
    else if (straight)
        cat = Straight;
    else if (most == 3)
        cat = ThreeOfAKind;
    else if (most == 2 && distinct == 3)
        cat = TwoPair;
    else if (most == 2)
        cat = OnePair;
    qint64 v = 0;
    // Ranks are stored plus one, so 0 marks an unused place or the low ace. A pair of 11 with 12,
    // 5 and 2 gives the digits 12, 13, 6, 3, 0, and 0x1CD630 with the category.
    for (int i = 0; i < 5; ++i)
        v = v * 16 + (i < ranks.size() ? ranks[i] + 1 : 0);
    return (qint64(cat) << 20) | v;
}

QString HandRank::categoryName(Category category) {
    static const char *const Names[] = {"high card",       "a pair",         "two pairs",
                                        "three of a kind", "a straight",     "a flush",
                                        "a full house",    "four of a kind", "a straight flush"};
    return QString::fromLatin1(Names[std::clamp(int(category), 0, 8)]);
}
