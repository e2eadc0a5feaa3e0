/*
 * Checks the text cipher in Util against a fixed vector, by round trips and with damaged input.
 * The enciphered form is a head of 132 symbols carrying a 66-symbol pad, then the text's SHA-256
 * in 64 hex digits, then two symbols for each UTF-16 unit. The symbol table comes from the build
 * settings, which init() sets before a test body runs, while the key is passed in each call.
 * Refusal looks different each way: encrypt() gives an empty string, decrypt() the word "false".
 */
#include "util/BuildSettings.h"
#include "util/Util.h"

#include <QCryptographicHash>
#include <QtTest>

namespace {
// A table and key of the tests' own; the site's are build settings.
const QString TABLE = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~");
const QString KEY = QStringLiteral("testkeytestkeytest");

QString sha256(const QString &text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Starts from the defaults, so a table changed by one test carries no other setting along.
void useTable(const QString &table) {
    BuildSettings s = BuildSettings::defaults();
    s.handshakeSymbols = table;
    s.handshakeKey = KEY;
    BuildSettings::setForTest(s);
}
} // namespace

class tst_UtilCipher : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and data row, which undoes the table
    // unusableTable() leaves behind.
    void init() { useTable(TABLE); }

    void knownVector() {
        // Pad = the table itself; worked out by hand from the layout.
        const QString expected =
            QStringLiteral("CfCiBzCmB3CnCpB9B_B-CoCpB-B~B~B-"
                           "CvCvCHCJCKCDCDCMCKC6CVDBCRCXCZCZCUCWDHCfCZDIDJDMDPDQCeDRDOCgDTCrDX"
                           "DXDVDYCOBjCUCVBlCXCTCVBtBpBiC9CMDc8f434346648f6b96df89dda901c5176b10a6d83961dd3c1"
                           "ac88b59b2dc327aa4"
                           "ClCn");
        // A body pair is the text unit plus the pad symbol's code, written in base 66: "h" is 104
        // and "A" is 65, so 169 = 2 * 66 + 37 gives "Cl".
        QCOMPARE(Util::encryptWithPad(QStringLiteral("hi"), KEY, TABLE), expected);
        QCOMPARE(Util::decrypt(expected, KEY), QStringLiteral("hi"));
    }

    void roundTrip_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("token") << QStringLiteral("a81f0c2e93d4");
        QTest::newRow("confirmation") << QStringLiteral("a81f0c2e93d4 a81f0c2e93d4");
        // The pad has 66 symbols, so 150 units go through it twice and 18 symbols into a third
        // pass.
        QTest::newRow("longer than the pad") << QStringLiteral("x").repeated(150);
        // Even with the table's highest code, 126 for "~", the sum 4354 stays within the 4355 that
        // two symbols can hold.
        QTest::newRow("highest unit") << QString(QChar(char16_t(4228))) + QStringLiteral("z");
    }
    void roundTrip() {
        QFETCH(QString, text);
        const QString data = Util::encrypt(text, KEY);
        QCOMPARE(data.size(), 196 + 2 * text.size());
        QCOMPARE(data.mid(132, 64), sha256(text));
        for (const QChar c : data.left(132) + data.mid(196))
            QVERIFY(TABLE.contains(c));
        QCOMPARE(Util::decrypt(data, KEY), text);
    }

    void eachCallDrawsANewPad() {
        const QString text = QStringLiteral("0123456789");
        const QString a = Util::encrypt(text, KEY);
        const QString b = Util::encrypt(text, KEY);
        QCOMPARE(a.size(), 216);
        // The head carries the pad, so the two results differ though text and key are the same.
        // The digest is taken from the plain text and stays equal.
        QVERIFY(a != b);
        QCOMPARE(a.mid(132, 64), b.mid(132, 64));
        QCOMPARE(Util::decrypt(b, KEY), text);
    }

    void otherKey() {
        // A wrong key recovers a wrong pad, so the deciphered text no longer matches its digest.
        QCOMPARE(
            Util::decrypt(Util::encrypt(QStringLiteral("token"), KEY), QStringLiteral("otherkeyotherkeyot")),
            QStringLiteral("false"));
        // Nothing of the empty text depends on the pad or the key.
        QCOMPARE(Util::decrypt(Util::encrypt(QString(), KEY), QStringLiteral("otherkeyotherkeyot")),
                 QString());
    }

    void unitItCannotEncipher() {
        // 0x1200 is 4608, already above 4355 before a pad code is added. For 0xFFFF a sum kept in
        // 16 bits would wrap round to a small number that seems to fit.
        QCOMPARE(Util::encrypt(QStringLiteral("ok") + QChar(char16_t(0x1200)), KEY), QString());
        QCOMPARE(Util::encrypt(QString(QChar(char16_t(0xFFFF))), KEY), QString());
    }

    void unusableTable_data() {
        QTest::addColumn<QString>("table");
        QTest::newRow("empty setting") << QString();
        QTest::newRow("65 symbols") << TABLE.left(65);
        // The length is right at 66, but "A" would stand for both 0 and 65.
        QTest::newRow("repeated symbol") << TABLE.left(65) + QStringLiteral("A");
        QTest::newRow("non-ASCII symbol") << TABLE.left(65) + QChar(0xE9);
    }
    void unusableTable() {
        QFETCH(QString, table);
        // Must be made while the good table is still set, so that decrypt() is given sound data
        // and only the table can be the cause of refusal.
        const QString good = Util::encrypt(QStringLiteral("token"), KEY);
        useTable(table);
        QCOMPARE(Util::encrypt(QStringLiteral("token"), KEY), QString());
        QCOMPARE(Util::decrypt(good, KEY), QStringLiteral("false"));
    }

    // Every single changed symbol of the carried digest or the body is caught.
    void anyChangedSymbolIsCaught() {
        const QString data = Util::encrypt(QStringLiteral("guest token 42"), KEY);
        // Starts after the head: 14 units use only the first 14 pad symbols, so a change further
        // on in the pad need not alter the text.
        for (int at = 132; at < data.size(); ++at) {
            QString changed = data;
            const QChar c = data.at(at);
            changed[at] = c == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
            QVERIFY2(Util::decrypt(changed, KEY) == QLatin1String("false"), qPrintable(QString::number(at)));
        }
    }

    void tampered_data() {
        QTest::addColumn<QString>("data");
        // "B" under a pad of all "A": its body pair is B~, whose low symbol is
        // the table's last. An unknown symbol read as -1 after C would give the
        // same number, and a stray last symbol would be skipped by a reader
        // that counts whole pairs: both must be refused before the digest.
        const QString valid =
            Util::encryptWithPad(QStringLiteral("B"), KEY, QStringLiteral("A").repeated(66));
        QVERIFY(valid.endsWith(QLatin1String("B~")));
        QCOMPARE(Util::decrypt(valid, KEY), QStringLiteral("B"));
        QString unknownInBody = valid;
        unknownInBody.replace(196, 2, QStringLiteral("C!"));
        QString unknownInHead = valid;
        unknownInHead[0] = QLatin1Char('!');
        QString negativeUnit = valid;
        // "AA" reads as 0, and taking off the pad's 65 leaves -65, which is no unit.
        negativeUnit.replace(196, 2, QStringLiteral("AA"));
        QTest::newRow("empty") << QString();
        QTest::newRow("195 symbols") << valid.left(195);
        // With no body the text is empty, and its digest is not that of "B".
        QTest::newRow("head and digest only, digest of another text")
            << valid.left(132) + sha256(QStringLiteral("B"));
        QTest::newRow("odd body") << valid + QStringLiteral("A");
        QTest::newRow("unknown symbol in the body") << unknownInBody;
        QTest::newRow("unknown symbol in the head") << unknownInHead;
        QTest::newRow("non-ASCII symbol") << QString(valid).replace(197, 1, QChar(0x0100));
        QTest::newRow("unit below zero") << negativeUnit;
        // The digest is compared as text, so the same value in capitals is refused.
        QTest::newRow("digest in upper case")
            << valid.left(132) + valid.mid(132, 64).toUpper() + valid.mid(196);
        QTest::newRow("plain text") << QStringLiteral("error 3");
    }
    void tampered() {
        QFETCH(QString, data);
        QCOMPARE(Util::decrypt(data, KEY), QStringLiteral("false"));
    }
};

QTEST_GUILESS_MAIN(tst_UtilCipher)
#include "tst_UtilCipher.moc"
