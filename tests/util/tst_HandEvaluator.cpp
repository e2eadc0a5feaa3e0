/*
 * Checks how Util::evaluateHand picks and orders cards, and how Util::convertArrayToString prints
 * them. One test walks through all five-card hands, lets classify name the category independently,
 * and passes the result to ordered, which knows the card order that category demands. The other
 * tests are table driven: cardsOf turns short text into cards, and the printed result is compared
 * with an exact string. Those strings also pin the suit order inside pairs and triples, which
 * ordered leaves open.
 */
#include "util/Util.h"

#include <QtTest>
#include <array>

namespace {
// "As Td 2c": rank 2..9, T, J, Q, K, A; suit s, c, h, d.
QList<CardRecord> cardsOf(const QString &text) {
    // The position in each string is the stored number, so "Td" becomes suit 3, value 8. A letter
    // found in neither string gives -1, and a word needs at least two characters because at(1) is
    // read unconditionally.
    static const QString ranks = QStringLiteral("23456789TJQKA");
    static const QString suits = QStringLiteral("schd");
    QList<CardRecord> list;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        list.append(CardRecord{int(suits.indexOf(word.at(1))), int(ranks.indexOf(word.at(0)))});
    return list;
}

// The values index the nine counters in allHands, so they must stay contiguous from 0.
enum Category { StraightFlush, FourOfAKind, FullHouse, Flush, Straight, Three, TwoPairs, OnePair, HighCard };

// An oracle of its own: value histogram, suit test and a straight bit mask.
Category classify(const std::array<CardRecord, 5> &hand) {
    // Needs values 0 to 12, since val is both an index and a shift count.
    std::array<int, 13> count{};
    int mask = 0;
    bool flush = true;
    for (const CardRecord &c : hand) {
        ++count[c.val];
        mask |= 1 << c.val;
        flush = flush && c.clr == hand[0].clr;
    }
    // Bit 12 is the ace and bits 0 to 3 are two to five. The loop below covers the other nine
    // runs, from 0x1F (two to six) up to 0x1F << 8 (ten to ace). A repeated value leaves fewer
    // than five bits set, so it can never match.
    bool straight = mask == 0x100F; // ace to five
    for (int low = 0; low <= 8; ++low)
        straight = straight || mask == (0x1F << low);
    // Counts values that occur exactly two, three or four times. Q Q 4 4 9 gives pairs = 2; K K 5
    // 5 5 gives pairs = 1 and triples = 1.
    int pairs = 0, triples = 0, quads = 0;
    for (int n : count) {
        pairs += n == 2;
        triples += n == 3;
        quads += n == 4;
    }
    // Combined categories come before their parts: a straight flush would otherwise be returned as
    // a flush, and a full house as three of a kind.
    if (straight && flush) return StraightFlush;
    if (quads) return FourOfAKind;
    if (triples && pairs) return FullHouse;
    if (flush) return Flush;
    if (straight) return Straight;
    if (triples) return Three;
    if (pairs == 2) return TwoPairs;
    if (pairs == 1) return OnePair;
    return HighCard;
}

// Strict comparison, so two neighbours of equal value fail too.
bool descending(const QList<CardRecord> &list, qsizetype from) {
    const CardRecord *r = list.constData();
    for (qsizetype i = from + 1; i < list.size(); ++i)
        if (r[i].val >= r[i - 1].val) return false;
    return true;
}
// Covers the half-open range from..to, with to excluded; the caller ensures that to is within the
// list.
bool sameValue(const QList<CardRecord> &list, qsizetype from, qsizetype to) {
    const CardRecord *r = list.constData();
    for (qsizetype i = from + 1; i < to; ++i)
        if (r[i].val != r[from].val) return false;
    return true;
}
bool ascendingRun(const QList<CardRecord> &list) {
    const CardRecord *r = list.constData();
    // An ace in front of a two is a drop from 12 to 0, so the check skips that one step and starts
    // at the third card. Ace, 2, 3, 4, 5 passes this way, while 2, 3, 4, 5, ace fails at its last
    // step.
    const bool wheel = r[0].val == 12 && r[1].val == 0;
    for (qsizetype i = wheel ? 2 : 1; i < 5; ++i)
        if (r[i].val != r[i - 1].val + 1) return false;
    return true;
}

// The order rules of each category; the result's cards are already known to be its own.
bool ordered(Category cat, const QList<CardRecord> &list) {
    // Entries are read without a size check, so the list must already hold five cards, or four for
    // four of a kind.
    const CardRecord *r = list.constData();
    switch (cat) {
    case StraightFlush:
    case Straight:
        return ascendingRun(list);
    case Flush:
    case HighCard:
        return descending(list, 0);
    case FourOfAKind:
        // Only the four equal cards are expected, without the fifth, in suit order s, c, h, d.
        return sameValue(list, 0, 4) && r[0].clr == 0 && r[1].clr == 1 && r[2].clr == 2 && r[3].clr == 3;
    case FullHouse:
        return sameValue(list, 0, 3) && sameValue(list, 3, 5);
    case TwoPairs:
        // The higher pair comes first and the odd card last, even if it outranks both pairs.
        return sameValue(list, 0, 2) && sameValue(list, 2, 4) && r[0].val > r[2].val &&
               r[4].val != r[0].val && r[4].val != r[2].val;
    case OnePair:
        return sameValue(list, 0, 2) && descending(list, 2) && r[2].val != r[0].val && r[3].val != r[0].val &&
               r[4].val != r[0].val;
    case Three:
        return sameValue(list, 0, 3) && descending(list, 3) && r[3].val != r[0].val && r[4].val != r[0].val;
    }
    return false;
}
} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for its
// namesake, which then runs once per row.
class tst_HandEvaluator : public QObject {
    Q_OBJECT
private slots:
    void allHands();
    void namedHands_data();
    void namedHands();
    void notFiveDistinctCards_data();
    void notFiveDistinctCards();
    void convertArrayToString();
};

void tst_HandEvaluator::allHands() {
    std::array<qint64, 9> counts{};
    std::array<CardRecord, 5> hand;
    QList<CardRecord> input(5);
    int idx[5];
    // Strictly rising indices produce each set of five different cards once, 2,598,960 in total.
    // Index 51 becomes suit 3, value 12, the ace of diamonds.
    for (idx[0] = 0; idx[0] < 52; ++idx[0])
        for (idx[1] = idx[0] + 1; idx[1] < 52; ++idx[1])
            for (idx[2] = idx[1] + 1; idx[2] < 52; ++idx[2])
                for (idx[3] = idx[2] + 1; idx[3] < 52; ++idx[3])
                    for (idx[4] = idx[3] + 1; idx[4] < 52; ++idx[4]) {
                        // Fetched anew for every hand, because data() detaches the list if its
                        // storage is still shared.
                        CardRecord *in = input.data();
                        for (int k = 0; k < 5; ++k)
                            in[k] = hand[k] = CardRecord{idx[k] % 4, idx[k] / 4};
                        const Category cat = classify(hand);
                        ++counts[cat];
                        const QList<CardRecord> result = Util::evaluateHand(input);
                        // Each card of the result is its own card of the hand.
                        bool fromInput = result.size() == (cat == FourOfAKind ? 4 : 5);
                        unsigned seen = 0;
                        const CardRecord *r = result.constData();
                        for (qsizetype i = 0; fromInput && i < result.size(); ++i) {
                            int k = 0;
                            while (k < 5 && !(hand[k] == r[i]))
                                ++k;
                            // The bit mask rejects a result that uses one input card twice. With
                            // no match k is 5, which ends the loop.
                            fromInput = k < 5 && !(seen & (1u << k));
                            seen |= 1u << k;
                        }
                        // The short circuit matters: ordered may index the list only after its
                        // size has been confirmed. QFAIL leaves the test at the first bad hand.
                        if (!fromInput || !ordered(cat, result))
                            QFAIL(qPrintable(QStringLiteral("category %1: %2 -> %3")
                                                 .arg(int(cat))
                                                 .arg(Util::convertArrayToString(input),
                                                      Util::convertArrayToString(result))));
                    }
    // These known totals check classify itself; for example, 40 is ten runs in four suits, and
    // 5108 is 4 * (1287 - 10).
    QCOMPARE(counts[StraightFlush], 40);
    QCOMPARE(counts[FourOfAKind], 624);
    QCOMPARE(counts[FullHouse], 3744);
    QCOMPARE(counts[Flush], 5108);
    QCOMPARE(counts[Straight], 10200);
    QCOMPARE(counts[Three], 54912);
    QCOMPARE(counts[TwoPairs], 123552);
    QCOMPARE(counts[OnePair], 1098240);
    QCOMPARE(counts[HighCard], 1302540);
}

void tst_HandEvaluator::namedHands_data() {
    QTest::addColumn<QString>("hand");
    QTest::addColumn<QString>("best");
    QTest::newRow("royal flush") << "Ks As Ts Qs Js"
                                 << "10♠ J♠ Q♠ K♠ A♠";
    QTest::newRow("wheel flush") << "5d 4d 3d 2d Ad"
                                 << "A♦ 2♦ 3♦ 4♦ 5♦";
    QTest::newRow("wheel") << "5h 3d Ah 4s 2c"
                           << "A♥ 2♣ 3♦ 4♠ 5♥";
    // The ace may not sit in the middle of a run, so this hand is ordered as a high card.
    QTest::newRow("king to four is no straight") << "Ks 4s 3d 2h Ac"
                                                 << "A♣ K♠ 4♠ 3♦ 2♥";
    QTest::newRow("four nines") << "9d 9h Kc 9c 9s"
                                << "9♠ 9♣ 9♥ 9♦";
    QTest::newRow("fives full of kings") << "Kd 5h Ks 5c 5s"
                                         << "5♠ 5♣ 5♥ K♠ K♦";
    QTest::newRow("flush, ace high") << "2c 6c Ac 3c 4c"
                                     << "A♣ 6♣ 4♣ 3♣ 2♣";
    QTest::newRow("queens and fours") << "4c 9s Qh 4d Qs"
                                      << "Q♠ Q♥ 4♣ 4♦ 9♠";
    QTest::newRow("aces and twos") << "2h Ac Kd 2s As"
                                   << "A♠ A♣ 2♠ 2♥ K♦";
    QTest::newRow("three sevens") << "7h 2s 7c Qd 7s"
                                  << "7♠ 7♣ 7♥ Q♦ 2♠";
    QTest::newRow("pair of jacks") << "Jh 3s Jc 8d Ks"
                                   << "J♣ J♥ K♠ 8♦ 3♠";
    QTest::newRow("high card") << "2s 9h 5d Kc 7s"
                               << "K♣ 9♥ 7♠ 5♦ 2♠";
}

void tst_HandEvaluator::namedHands() {
    QFETCH(QString, hand);
    QFETCH(QString, best);
    QCOMPARE(Util::convertArrayToString(Util::evaluateHand(cardsOf(hand))), best);
}

void tst_HandEvaluator::notFiveDistinctCards_data() {
    QTest::addColumn<QList<CardRecord>>("hand");
    QTest::addColumn<QString>("best");
    QTest::newRow("none") << QList<CardRecord>() << QString();
    // Four fives alone are expected with diamonds first, the reverse of the suit order for four of
    // a kind in a five-card hand.
    QTest::newRow("four cards") << cardsOf("5s 5c 5h 5d") << "5♦ 5♥ 5♣ 5♠";
    QTest::newRow("six cards") << cardsOf("2s 3s 4s 5s 6s 7s") << "7♠ 6♠ 5♠ 4♠ 3♠ 2♠";
    QTest::newRow("a card twice") << cardsOf("As As Kd Qd Jd") << "A♠ A♠ K♦ Q♦ J♦";
    // The first four cards each have a suit outside 0..3 or a value outside 0..12 and are expected
    // to be dropped, leaving only {1, 5}.
    QTest::newRow("out of range") << QList<CardRecord>{{0, 13}, {4, 2}, {-1, 0}, {0, -1}, {1, 5}} << "7♣";
}

void tst_HandEvaluator::notFiveDistinctCards() {
    QFETCH(QList<CardRecord>, hand);
    QFETCH(QString, best);
    QCOMPARE(Util::convertArrayToString(Util::evaluateHand(hand)), best);
}

void tst_HandEvaluator::convertArrayToString() {
    QCOMPARE(Util::convertArrayToString({}), QString());
    // Value 8 prints as two characters, "10", unlike the T that cardsOf reads.
    QCOMPARE(Util::convertArrayToString({{2, 8}}), QStringLiteral("10♥"));
    QCOMPARE(Util::convertArrayToString({{3, 12}, {1, 0}}), QStringLiteral("A♦ 2♣"));
    QCOMPARE(Util::convertArrayToString({{4, 13}}), QStringLiteral("??"));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_HandEvaluator)
#include "tst_HandEvaluator.moc"
