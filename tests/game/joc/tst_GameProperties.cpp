/*
 * Checks how the text of an auth reply becomes the four static values of GameProperties, and how
 * leadingInt reads a number from the start of a string. Those statics are shared by all the tests,
 * so init() seeds them with known values before each test function and each data row. The tests
 * rest on one distinction: a well-formed reply with elements missing clears the values, while a
 * reply that cannot be read leaves the seeds untouched and makes parseXml return false.
 */
#include "game/joc/GameProperties.h"

#include <QtTest>

namespace {
// The three-argument form of arg() fills all places in one pass, so a percent sign and digit
// inside an argument would not be replaced again.
QString reply(const QString &login, const QString &timeout, const QString &parameters) {
    return QStringLiteral("auth ok <r><where><game>poker</game><room>3</room></where>"
                          "<identity><login>%1</login><id>7</id><time>1</time><hash>h</hash></identity>"
                          "<content><game><nr>12</nr><access>0</access><timeout>%2</timeout><rated>f</rated>"
                          "<parameters>%3</parameters></game></content></r>")
        .arg(login, timeout, parameters);
}
} // namespace

class tst_GameProperties : public QObject {
    Q_OBJECT
private slots:
    void init() {
        GameProperties::_numeUtl = QStringLiteral("old");
        GameProperties::_timeout = QStringLiteral("30");
        GameProperties::_params = QStringLiteral("50");
        GameProperties::_opening = 50;
    }
    void parse_data();
    void parse();
    void whitespaceAndRootName();
    void missingElements();
    void unreadableKeepsValues_data();
    void unreadableKeepsValues();
    void leadingInt_data();
    void leadingInt();
};

void tst_GameProperties::parse_data() {
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<int>("opening");
    QTest::newRow("one word") << "10" << 10;
    // The first word gives the opening, 25 here, while _params must still hold the whole text "25
    // 3 x".
    QTest::newRow("further words") << "25 3 x" << 25;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("not a number") << "abc 10" << 0;
    QTest::newRow("number then letters") << "25abc" << 25;
}

void tst_GameProperties::parse() {
    QFETCH(QString, parameters);
    QFETCH(int, opening);
    QVERIFY(GameProperties::parseXml(reply(QStringLiteral("ana"), QStringLiteral("20"), parameters)));
    QCOMPARE(GameProperties::_numeUtl, QStringLiteral("ana"));
    QCOMPARE(GameProperties::_timeout, QStringLiteral("20"));
    QCOMPARE(GameProperties::_params, parameters);
    QCOMPARE(GameProperties::_opening, opening);
}

void tst_GameProperties::whitespaceAndRootName() {
    // Both the gap before the root and the padding around each value must be dropped: "\n 40 2 "
    // becomes "40 2", which then yields 40.
    const QString text = QStringLiteral("auth ok \n<anything>\n  <identity>\n    <login>  ion  </login>\n"
                                        "  </identity>\n  <content><game><timeout> 15 </timeout>"
                                        "<parameters>\n 40 2 </parameters></game></content>\n</anything>\n");
    QVERIFY(GameProperties::parseXml(text));
    QCOMPARE(GameProperties::_numeUtl, QStringLiteral("ion"));
    QCOMPARE(GameProperties::_timeout, QStringLiteral("15"));
    QCOMPARE(GameProperties::_params, QStringLiteral("40 2"));
    QCOMPARE(GameProperties::_opening, 40);
}

void tst_GameProperties::missingElements() {
    // The seeds "old", "30", "50" and 50 must all be gone afterwards, so nothing of an earlier
    // reply survives a readable one.
    QVERIFY(GameProperties::parseXml(QStringLiteral("auth ok <r><where/></r>")));
    QCOMPARE(GameProperties::_numeUtl, QString());
    QCOMPARE(GameProperties::_timeout, QString());
    QCOMPARE(GameProperties::_params, QString());
    QCOMPARE(GameProperties::_opening, 0);
}

void tst_GameProperties::unreadableKeepsValues_data() {
    QTest::addColumn<QString>("text");
    // Eight characters are dropped whatever they are.
    QTest::newRow("text before auth ok") << "xauth ok " + reply("ana", "20", "10");
    QTest::newRow("not XML") << "auth ok hello";
    // Only seven characters, so this is shorter than the prefix that gets dropped.
    QTest::newRow("nothing after") << "auth ok";
    // The login can be read before the error shows, so this row fails if values are stored while
    // parsing is still under way.
    QTest::newRow("unclosed") << "auth ok <r><identity><login>ana</login>";
    // A readable reply but for a tail that nests past the depth every reply may take.
    QString deep = reply("ana", "20", "10");
    // The 64 added elements are opened and closed in balance inside the root, so the depth is the
    // only reason to refuse this reply.
    deep.insert(deep.lastIndexOf("</r>"), QString("<d>").repeated(64) + QString("</d>").repeated(64));
    QTest::newRow("nested too deep") << deep;
}

void tst_GameProperties::unreadableKeepsValues() {
    QFETCH(QString, text);
    QVERIFY(!GameProperties::parseXml(text));
    QCOMPARE(GameProperties::_numeUtl, QStringLiteral("old"));
    QCOMPARE(GameProperties::_timeout, QStringLiteral("30"));
    QCOMPARE(GameProperties::_params, QStringLiteral("50"));
    QCOMPARE(GameProperties::_opening, 50);
}

void tst_GameProperties::leadingInt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("digits") << "15" << 15;
    QTest::newRow("fraction") << "15.9" << 15;
    QTest::newRow("negative") << "-5" << -5;
    QTest::newRow("sign only") << "-" << 0;
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
    // The value does not fit in a 32-bit int and must give 0, not a wrapped or clamped number.
    QTest::newRow("too large") << "99999999999" << 0;
}

void tst_GameProperties::leadingInt() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(GameProperties::leadingInt(text), value);
}

QTEST_GUILESS_MAIN(tst_GameProperties)
#include "tst_GameProperties.moc"
