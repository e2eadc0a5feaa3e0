#include "RecordingSink.h"
#include "TestWaits.h"

#include "HandRank.h"
#include "PokerTable.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {
// "AS KH 10D" -> cards (suits S 0, C 1, H 2, D 3).
QList<CardRecord> cards(const QString &text) {
    QList<CardRecord> out;
    for (const QString &c : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString value = c.chopped(1);
        const int v = value == QLatin1String("A")   ? 12
                      : value == QLatin1String("K") ? 11
                      : value == QLatin1String("Q") ? 10
                      : value == QLatin1String("J") ? 9
                                                    : value.toInt() - 2;
        out.append(CardRecord{int(QStringLiteral("SCHD").indexOf(c.back())), v});
    }
    return out;
}

// Three people at one table: ana at seat 0, bob at 1, carol at 2, so the first
// hand runs bob, carol, ana (clockwise from the seat after the button at 0).
struct Table {
    PokerTable table;
    RecordingSink ana, bob, carol;
    QStringList all;

    explicit Table(int timeout = 20, int graceMs = 60000, int showdownMs = 0)
        : table(options(timeout), timing(graceMs, showdownMs), 7) {
        QObject::connect(&table, &PokerTable::lineBroadcast, [this](const QString &l) { all.append(l); });
        table.addHuman(QStringLiteral("ana"), 1000, &ana, true);
        table.addHuman(QStringLiteral("bob"), 1000, &bob, true);
        table.addHuman(QStringLiteral("carol"), 1000, &carol, true);
    }
    static PokerTable::Options options(int timeout) {
        PokerTable::Options o;
        o.nr = 4;
        o.timeout = timeout;
        o.opening = 10;
        return o;
    }
    static PokerTable::Timing timing(int graceMs, int showdownMs) {
        PokerTable::Timing t;
        t.graceMs = graceMs;
        t.betweenHandsMs = 10;
        t.showdownMs = showdownMs;
        return t;
    }
    RecordingSink *sink(const QString &name) { return name == "ana" ? &ana : name == "bob" ? &bob : &carol; }
    void say(const QString &name, const QString &line) { table.handleLine(name, sink(name), line); }
    void start(const QString &deck) {
        table.setNextDeck(cards(deck));
        for (const char *n : {"ana", "bob", "carol"})
            say(QString::fromLatin1(n), QStringLiteral("gata"));
    }
    QStringList turns() const { return all.filter(QRegularExpression(QStringLiteral("^eLaMutare "))); }
    QStringList moves() const { return all.filter(QRegularExpression(QStringLiteral("^mutare "))); }
};
} // namespace

class tst_StandinTable : public QObject {
    Q_OBJECT
private slots:
    void handRanking_data();
    void handRanking();
    void handOrder();
    void potAndWinners_data();
    void potAndWinners();
    void refusedLines();
    void timedOutTurn();
    void leaverDoesNotHoldUpTheHand();
    void showdownPaced_data();
    void showdownPaced();
    void seatedDuringAHand();
};

void tst_StandinTable::handRanking_data() {
    QTest::addColumn<QString>("better");
    QTest::addColumn<QString>("worse");
    QTest::newRow("straight flush over four of a kind") << "5H 6H 7H 8H 9H"
                                                        << "AS AH AC AD KS";
    QTest::newRow("four of a kind over full house") << "2S 2H 2C 2D 3S"
                                                    << "AS AH AC KD KS";
    QTest::newRow("full house over flush") << "3S 3H 3C 2D 2S"
                                           << "AH KH 9H 7H 5H";
    QTest::newRow("flush over straight") << "2H 4H 6H 8H 10H"
                                         << "10S JH QC KD AS";
    QTest::newRow("six-high straight over the wheel") << "2S 3H 4C 5D 6S"
                                                      << "AS 2H 3C 4D 5S";
    QTest::newRow("wheel over three of a kind") << "AS 2H 3C 4D 5S"
                                                << "KS KH KC 2D 3S";
    QTest::newRow("two pairs: higher top pair") << "KS KH 2C 2D 3S"
                                                << "QS QH JC JD AS";
    QTest::newRow("two pairs: kicker") << "KS KH 2C 2D 4S"
                                       << "KC KD 2S 2H 3S";
    QTest::newRow("pair over high card") << "2S 2H 3C 4D 6S"
                                         << "AS KH QC JD 9S";
    QTest::newRow("pair: kickers in order") << "AS AH KC 4D 3S"
                                            << "AC AD QC JD 9S";
    QTest::newRow("high card: second card") << "AS QH 9C 4D 3S"
                                            << "AC JD 10C 8D 7S";
}

void tst_StandinTable::handRanking() {
    QFETCH(QString, better);
    QFETCH(QString, worse);
    QVERIFY(HandRank::value(cards(better)) > HandRank::value(cards(worse)));
    // Suits never break a tie.
    QString sameRanks = better;
    sameRanks.replace('S', 'x').replace('H', 'S').replace('x', 'H');
    if (HandRank::category(HandRank::value(cards(better))) != HandRank::Flush &&
        HandRank::category(HandRank::value(cards(better))) != HandRank::StraightFlush)
        QCOMPARE(HandRank::value(cards(sameRanks)), HandRank::value(cards(better)));
}

void tst_StandinTable::handOrder() {
    Table t;
    // Dealt in turn order (bob, carol, ana), then bob's three new cards.
    t.start("AS AH 7C 4D 2S  KS KH QC 9D 3S  5H 6H 8C 9S JD  2C 3D 8H");
    QCOMPARE(t.all.filter("gata").size(), 3);
    QVERIFY(t.all.contains("incepe"));
    QCOMPARE(t.bob.lines.filter("indicatie deal").value(0), QString("indicatie deal 14 0 14 2 7 1 4 3 2 0"));
    QCOMPARE(t.ana.lines.filter("indicatie deal").size(), 1);
    QCOMPARE(t.all.filter("indicatie deal").size(), 0); // each sees his own cards only

    t.say("bob", "mutare open 30");   // the first opener names the amount
    t.say("carol", "mutare open 20"); // the others must follow it
    t.say("carol", "mutare open 30");
    t.say("ana", "mutare drop");
    t.say("bob", "mutare draw 3 2 3 4 ");
    QCOMPARE(t.bob.lines.filter("indicatie draw").value(0), QString("indicatie draw 2 1 3 3 8 2"));
    t.say("carol", "mutare draw 0 ");
    t.say("bob", "mutare check");
    t.say("carol", "mutare bet 50");
    t.say("bob", "mutare raise 40"); // below the largest bet so far
    t.say("bob", "mutare raise 60");
    t.say("carol", "mutare call");

    QCOMPARE(t.turns(), QStringList({"eLaMutare bob", "eLaMutare carol", "eLaMutare ana", "eLaMutare bob",
                                     "eLaMutare carol", "eLaMutare bob", "eLaMutare carol", "eLaMutare bob",
                                     "eLaMutare carol"}));
    QCOMPARE(t.moves(), QStringList({"mutare bob open 30", "mutare carol open 30", "mutare ana drop",
                                     "mutare bob draw 3", "mutare carol draw 0", "mutare bob check",
                                     "mutare carol bet 50", "mutare bob raise 60", "mutare carol call"}));
    const qsizetype result =
        t.all.indexOf("indicatie rezultat bob 14 0 14 2 2 1 3 3 8 2 carol 13 0 13 2 12 1 9 3 3 0");
    QVERIFY(result > 0);
    QCOMPARE(t.all.value(result + 1), QString("castiga bob"));
    // Pot 30 + 30 + 110 + 110 = 280 to bob.
    QVERIFY(t.all.contains("rating bob 1140"));
    QVERIFY(t.all.contains("rating carol 860"));
    QVERIFY(t.all.contains("rating ana 1000"));
    QCOMPARE(t.table.phase(), PokerTable::Idle);
    // The mover is echoed like everyone else.
    QCOMPARE(t.bob.lines.filter("mutare bob").size(), 4);
}

void tst_StandinTable::potAndWinners_data() {
    QTest::addColumn<QString>("deck"); // bob, carol, ana
    QTest::addColumn<int>("opening");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("winners");
    QTest::addColumn<QList<int>>("points"); // bob, carol, ana

    QTest::newRow("best pair takes all") << "QS QH 2C 5D 7S  JS JH AC KD 9S  10S 10H 4C 3D 8C" << 10
                                         << QStringList() << "castiga bob" << QList<int>{1020, 990, 990};
    QTest::newRow("flush over two pairs") << "2H 7H 9H JH KH  AS AC KS KC 3D  QS QC 5S 5C 4D" << 25
                                          << QStringList() << "castiga bob" << QList<int>{1050, 975, 975};
    QTest::newRow("equal straights split")
        << "5S 6H 7C 8D 9S  5H 6C 7D 8S 9H  AS AH 2C 3D 4C" << 10 << QStringList() << "split bob carol"
        << QList<int>{1005, 1005, 990};
    QTest::newRow("odd pot: first winner takes the extra point")
        << "5S 6H 7C 8D 9S  5H 6C 7D 8S 9H  AS AH 2C 3D 4C" << 11 << QStringList() << "split bob carol"
        << QList<int>{1006, 1005, 989};
    QTest::newRow("last one in wins uncontested")
        << "2S 3H 5C 7D 9S  AS AH AC AD KS  KH KC KD QH QC" << 10 << QStringList({"carol", "ana"})
        << "castiga bob" << QList<int>{1000, 1000, 1000};
    QTest::newRow("a folder pays his opening")
        << "2S 3H 5C 7D 9S  AS AH AC AD KS  KH KC KD QH QC" << 10 << QStringList({"ana"}) << "castiga carol"
        << QList<int>{990, 1010, 1000};
}

void tst_StandinTable::potAndWinners() {
    QFETCH(QString, deck);
    QFETCH(int, opening);
    QFETCH(QStringList, folders);
    QFETCH(QString, winners);
    QFETCH(QList<int>, points);
    Table t;
    t.start(deck);
    const QStringList order = {"bob", "carol", "ana"};
    for (const QString &n : order)
        t.say(n, folders.contains(n) ? QStringLiteral("mutare drop")
                                     : QStringLiteral("mutare open %1").arg(opening));
    for (int round = 0; round < 2; ++round) // the draw, then the betting round
        for (const QString &n : order)
            if (!folders.contains(n)) t.say(n, round == 0 ? "mutare draw 0 " : "mutare check");

    QVERIFY2(t.all.contains(winners), qPrintable(t.all.join('\n')));
    const qsizetype record = t.all.indexOf(QRegularExpression("indicatie rezultat.*"));
    QCOMPARE(t.all.value(record + 1), winners);
    // An uncontested hand shows no cards.
    QCOMPARE(t.all.value(record) == "indicatie rezultat", folders.size() == 2);
    QCOMPARE(t.table.pointsOf("bob"), points[0]);
    QCOMPARE(t.table.pointsOf("carol"), points[1]);
    QCOMPARE(t.table.pointsOf("ana"), points[2]);
    QCOMPARE(points[0] + points[1] + points[2], 3000); // points only move
    QCOMPARE(t.table.pot(), 0);
}

void tst_StandinTable::refusedLines() {
    Table t;
    t.start("");
    QCOMPARE(t.table.onTurn(), QString("bob"));
    const qsizetype before = t.all.size();
    t.say("carol", "mutare open 10");  // not her turn
    t.say("bob", "mutare open 0");     // nothing
    t.say("bob", "mutare open 99999"); // more than the poorest can follow
    t.say("bob", "mutare open -5");
    t.say("bob", "mutare open ten");
    t.say("bob", "mutare draw 1 7"); // not the draw, and a bad position
    t.say("bob", "mutare bet 10");   // not the betting round
    t.say("bob", "mutare");
    t.say("bob", "lasaLoc carol"); // only for oneself
    t.say("carol", "daAfara ana"); // only the host, between hands
    t.say("bob", "iaLoc 4");       // seated already
    t.say("bob", "nonsense words here");
    t.table.handleLine("bob", &t.carol, "mutare open 10"); // bob's name over carol's line
    QCOMPARE(t.all.size(), before);
    QVERIFY(t.bob.lines.contains("iaLocError"));
    t.say("bob", "mutare open 10");
    QCOMPARE(t.all.last(), QString("eLaMutare carol"));
}

void tst_StandinTable::timedOutTurn() {
    // A silent player is played for once his time and the grace have passed:
    // a fold in the opening, keeping his cards in the draw, a check when nothing is due.
    Table t(0, 30);
    t.start("");
    t.say("bob", "mutare open 10");
    QTRY_VERIFY_WITH_TIMEOUT(t.all.contains("mutare carol drop"), GENEROUS_WAIT_MS);
    t.say("ana", "mutare open 10");
    QTRY_VERIFY_WITH_TIMEOUT(t.all.contains("mutare bob draw 0"), GENEROUS_WAIT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(t.all.contains("mutare bob check"), GENEROUS_WAIT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(t.all.contains("mutare ana check"), GENEROUS_WAIT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(t.all.filter(QRegularExpression("^(castiga|split) ")).size() == 1,
                             GENEROUS_WAIT_MS);
}

void tst_StandinTable::leaverDoesNotHoldUpTheHand() {
    Table t;
    t.start("");
    t.say("bob", "mutare open 10");
    // carol is on turn and goes away: the turn passes on, her opening stays in the pot.
    t.table.removeHuman("carol", &t.carol);
    QCOMPARE(t.all.last(), QString("eLaMutare ana"));
    QVERIFY(t.all.contains("pleaca carol"));
    t.say("ana", "mutare drop");
    QVERIFY(t.all.contains("castiga bob")); // bob alone: the hand ends at once
    QCOMPARE(t.table.pointsOf("bob"), 1000);
}

void tst_StandinTable::showdownPaced_data() {
    QTest::addColumn<QStringList>("folders");
    QTest::newRow("cards shown") << QStringList();
    QTest::newRow("uncontested") << QStringList{"bob", "carol"};
}

// As at a table, the result comes about 2 s after the shown cards, so the
// winner is not named before his cards have turned; an uncontested hand ends
// at once. Nothing in between ends the hand a second time.
void tst_StandinTable::showdownPaced() {
    QFETCH(QStringList, folders);
    const PokerTable::Timing standard;
    Table t(20, 60000, standard.showdownMs);
    t.start("");
    const QStringList order = {"bob", "carol", "ana"};
    for (const QString &n : order)
        t.say(n, folders.contains(n) ? QStringLiteral("mutare drop") : QStringLiteral("mutare open 10"));
    for (int round = 0; round < 2 && folders.isEmpty(); ++round)
        for (const QString &n : order)
            t.say(n, round == 0 ? "mutare draw 0 " : "mutare check");
    QElapsedTimer clock;
    clock.start();
    const QRegularExpression result(QStringLiteral("^(castiga|split) "));
    QVERIFY(t.all.indexOf(QRegularExpression("indicatie rezultat.*")) >= 0);
    if (!folders.isEmpty()) {
        QCOMPARE(t.all.filter(result).size(), 1);
        return;
    }
    QVERIFY(t.all.filter(result).isEmpty());
    QCOMPARE(t.table.pot(), 0); // paid out already
    // A leaver and a ready signal while the cards turn change nothing.
    t.table.removeHuman("carol", &t.carol);
    t.say("ana", "gata");
    t.say("ana", "mutare check");
    QVERIFY(t.all.filter(result).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!t.all.filter(result).isEmpty(), GENEROUS_WAIT_MS);
    QVERIFY2(clock.elapsed() >= standard.showdownMs - 100, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(standard.showdownMs >= 1800); // the five cards' turn
    QCOMPARE(t.all.filter(result).size(), 1);
    QCOMPARE(t.all.count("gata ana"), 1); // before the hand only
    QVERIFY(t.all.indexOf(QRegularExpression("rating ana .*")) >
            t.all.indexOf(QRegularExpression("(castiga|split) .*")));
    QCOMPARE(t.table.phase(), PokerTable::Idle);
}

void tst_StandinTable::seatedDuringAHand() {
    Table t;
    t.start("");
    RecordingSink dan;
    t.table.addHuman("dan", 1000, &dan, true);
    QCOMPARE(t.table.seatOf("dan"), 5);
    // His client saw no start, so its ready signal comes during the hand: it
    // is kept, not shown, until the hand is over.
    t.table.handleLine("dan", &dan, "gata");
    QVERIFY(!t.all.contains("gata dan"));
    QVERIFY(dan.lines.filter("indicatie deal").isEmpty());
    for (const char *n : {"bob", "carol"})
        t.say(n, "mutare drop");
    const qsizetype end = t.all.indexOf("castiga ana");
    QVERIFY(end > 0);
    QVERIFY(t.all.indexOf("gata dan") > end);
    for (const char *n : {"ana", "bob", "carol"})
        t.say(n, "gata");
    QTRY_VERIFY_WITH_TIMEOUT(!dan.lines.filter("indicatie deal").isEmpty(), GENEROUS_WAIT_MS);
}

QTEST_GUILESS_MAIN(tst_StandinTable)
#include "tst_StandinTable.moc"
