/*
 * Pins down the text that Base64::Encode writes and the lenient way Base64::Decode reads it. One
 * table is checked in both directions; the other goes through Decode alone, since its input is not
 * what Encode would write. The encoder's bytes are also held against QByteArray's own Base64, and
 * a round trip covers each 16-bit unit and random strings.
 */
#include "util/Base64.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {
// Takes raw UTF-16 units, so a test can hold a lone surrogate or a zero unit, which a UTF-8
// literal cannot carry into a QString.
QString units(std::initializer_list<char16_t> list) {
    QString s;
    for (char16_t u : list)
        s.append(QChar(u));
    return s;
}
} // namespace

class tst_Base64 : public QObject {
    Q_OBJECT
private slots:
    void encode_data();
    void encode();
    void utf8PerUnit();
    void decodeLax_data();
    void decodeLax();
    void roundTrip();
};

void tst_Base64::encode_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("base64");
    // RFC 4648, section 10.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("f") << "f"
                       << "Zg==";
    QTest::newRow("fo") << "fo"
                        << "Zm8=";
    QTest::newRow("foo") << "foo"
                         << "Zm9v";
    QTest::newRow("foob") << "foob"
                          << "Zm9vYg==";
    QTest::newRow("fooba") << "fooba"
                           << "Zm9vYmE=";
    QTest::newRow("foobar") << "foobar"
                            << "Zm9vYmFy";
    // Two- and three-byte units, and a pair of surrogates written unit by unit.
    QTest::newRow("e acute") << units({0x00E9}) << "w6k=";
    QTest::newRow("s comma") << units({0x0219}) << "yJk=";
    QTest::newRow("euro") << units({0x20AC}) << "4oKs";
    QTest::newRow("U+07FF") << units({0x07FF}) << "378=";
    QTest::newRow("U+0800") << units({0x0800}) << "4KCA";
    QTest::newRow("U+FFFF") << units({0xFFFF}) << "77+/";
    QTest::newRow("U+1F600") << units({0xD83D, 0xDE00}) << "7aC97biA";
    QTest::newRow("ping") << "ping"
                          << "cGluZw==";
}

void tst_Base64::encode() {
    QFETCH(QString, text);
    QFETCH(QString, base64);
    QCOMPARE(Base64::Encode(text), base64);
    QCOMPARE(Base64::Decode(base64), text);
}

void tst_Base64::utf8PerUnit() {
    // Each surrogate becomes three bytes of its own, six in all, where standard UTF-8 would write
    // the pair as four.
    QCOMPARE(Base64::utf8_encode(units({0xD83D, 0xDE00})), QByteArray("\xED\xA0\xBD\xED\xB8\x80"));
    // The same bytes as standard Base64 would give.
    QCOMPARE(Base64::Encode(units({0xD83D, 0xDE00})).toLatin1(),
             QByteArray("\xED\xA0\xBD\xED\xB8\x80").toBase64());
}

void tst_Base64::decodeLax_data() {
    QTest::addColumn<QString>("base64");
    QTest::addColumn<QString>("text");
    // A four-byte sequence, never written by the codec, is not read as one character.
    QTest::newRow("four-byte sequence") << "8J+YgA==" << units({0x07D8, 0x0000});
    // A sequence cut short still gives a unit, with the absent bits as zero: 0x00C0 and 0x2080
    // both have their low six bits clear.
    QTest::newRow("truncated two-byte") << "ww==" << units({0x00C0});
    QTest::newRow("truncated three-byte") << "4oI=" << units({0x2080});
    QTest::newRow("lone continuation") << "gA==" << units({0x0000});
    // A line end is not skipped: the word no longer reads "ping".
    QTest::newRow("trailing line feed") << "cGluZw==\n" << units({'p', 'i', 'n', 'g', 0x0000});
    QTest::newRow("groups stand alone") << "Zg==Zg=="
                                        << "ff";
    QTest::newRow("short group") << "Zg"
                                 << "f";
    QTest::newRow("outside alphabet") << "@@@@" << units({0, 0, 0});
    QTest::newRow("fill in first places") << "====" << units({0});
}

void tst_Base64::decodeLax() {
    QFETCH(QString, base64);
    QFETCH(QString, text);
    QCOMPARE(Base64::Decode(base64), text);
}

void tst_Base64::roundTrip() {
    // The counter is an int because a 16-bit one would wrap after 0xFFFF and never end the loop.
    // Unpaired surrogates are among the values and must survive too.
    for (int u = 0; u <= 0xFFFF; ++u) {
        const QString s{QChar(char16_t(u))};
        if (Base64::Decode(Base64::Encode(s)) != s) QFAIL(qPrintable(QString::number(u, 16)));
    }
    // A fixed seed, so a failing string comes up again on the next run.
    QRandomGenerator rng(4447);
    for (int n = 0; n < 2000; ++n) {
        QString s;
        // The upper bound is exclusive: lengths run from 1 to 39.
        const int len = int(rng.bounded(1, 40));
        for (int i = 0; i < len; ++i)
            s.append(QChar(char16_t(rng.bounded(0x10000))));
        QCOMPARE(Base64::Decode(Base64::Encode(s)), s);
    }
}

QTEST_GUILESS_MAIN(tst_Base64)
#include "tst_Base64.moc"
