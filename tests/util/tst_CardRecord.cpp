/*
 * Checks CardRecord::fromWire against a table of word lists: the words at index and index + 1, a
 * value and then a colour, must give a record, or nothing if either is absent, not a number or out
 * of range.
 */
#include "util/CardRecord.h"

#include <QtTest>

class tst_CardRecord : public QObject {
    Q_OBJECT
private slots:
    void fromWire_data();
    void fromWire();
};

void tst_CardRecord::fromWire_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("clr");
    QTest::addColumn<int>("val");
    // Values 2 to 14 are stored as 0 to 12, so "14" gives 14 - 2 = 12, while the colour is kept as
    // it is.
    QTest::newRow("two of spades") << QStringList{"2", "0"} << 0 << true << 0 << 0;
    QTest::newRow("ace of diamonds") << QStringList{"x", "14", "3"} << 1 << true << 3 << 12;
    QTest::newRow("ten of hearts") << QStringList{"10", "2"} << 0 << true << 2 << 8;
    QTest::newRow("value 1") << QStringList{"1", "0"} << 0 << false << 0 << 0;
    QTest::newRow("value 15") << QStringList{"15", "0"} << 0 << false << 0 << 0;
    // For this value, value - 2 would overflow an int.
    QTest::newRow("lowest int") << QStringList{"-2147483648", "0"} << 0 << false << 0 << 0;
    QTest::newRow("colour 4") << QStringList{"5", "4"} << 0 << false << 0 << 0;
    QTest::newRow("colour -1") << QStringList{"5", "-1"} << 0 << false << 0 << 0;
    QTest::newRow("missing colour") << QStringList{"5"} << 0 << false << 0 << 0;
    QTest::newRow("past the end") << QStringList{"5", "1"} << 2 << false << 0 << 0;
    QTest::newRow("not a number") << QStringList{"K", "1"} << 0 << false << 0 << 0;
    QTest::newRow("negative index") << QStringList{"5", "1"} << -1 << false << 0 << 0;
}

void tst_CardRecord::fromWire() {
    QFETCH(QStringList, words);
    QFETCH(int, index);
    QFETCH(bool, valid);
    const std::optional<CardRecord> card = CardRecord::fromWire(words, index);
    QCOMPARE(card.has_value(), valid);
    // The last two columns of an invalid row are fillers; dereferencing the empty optional would
    // be undefined.
    if (valid) {
        QFETCH(int, clr);
        QFETCH(int, val);
        QCOMPARE(*card, (CardRecord{clr, val}));
    }
}

QTEST_GUILESS_MAIN(tst_CardRecord)
#include "tst_CardRecord.moc"
