#include "Journey.h"

#include <QtTest>

// One user's whole road through the real client on the stand-in.
class tst_Journey : public QObject {
    Q_OBJECT
    Journey _j;

private slots:
    void initTestCase() { QVERIFY2(_j.startStandin(), qPrintable(_j.error)); }
    void cleanupTestCase() { _j.stop(); }

    void passwordLoginToShowdownAndGuestLogin() {
        QVERIFY2(_j.startClient(), qPrintable(_j.error));
        QVERIFY2(_j.passwordLogin(QStringLiteral("demo"), QStringLiteral("demo1234")), qPrintable(_j.error));
        QVERIFY2(_j.roomList(), qPrintable(_j.error));
        QVERIFY2(_j.goPlay(), qPrintable(_j.error));
        QVERIFY2(_j.seated(), qPrintable(_j.error));
        // The user sits at the bottom right; the bots' seats are drawn too.
        QCOMPARE(_j.me()->parentItem()->pos(), TableDisplay::SEAT_POS[0]);
        QVERIFY2(_j.playToShowdown(), qPrintable(_j.error));
        Player *winnerSeat = nullptr;
        for (const QString &name : _j.seatedHere())
            if (Player *p = _j.tableDisplay()->seatView(name); p && p->isWinnerShown()) winnerSeat = p;
        QVERIFY(winnerSeat);
        QVERIFY2(_j.automaticMove(), qPrintable(_j.error));
        QVERIFY(_j.me()->isDimmed(0)); // folded cards are drawn at half brightness
        QVERIFY2(_j.chat(QStringLiteral("hello table")), qPrintable(_j.error));
        QVERIFY2(_j.leaveTable(), qPrintable(_j.error));
        // Back in the lobby, which kept its connection while the table was shown.
        QVERIFY(_j.lobby()->socket()->isConnected());
        QVERIFY2(_j.logout(), qPrintable(_j.error));
        QVERIFY(!_j.lobby() && !_j.rooms());
        QVERIFY2(_j.guestLogin(), qPrintable(_j.error));
    }
};

QTEST_MAIN(tst_Journey)
#include "tst_Journey.moc"
