/*
 * Tests the betting panel on its own: how amounts are written, which moves ticked while others
 * play are sent when the turn comes, and which buttons work at each stage. The turn tests call
 * otherPlayersTurn() and then myTurn(), with an EventLog collecting what the panel raises. Clicks
 * are made by emitting the buttons' clicked() signals, yellow for ticking ahead and green for
 * moving now. Each panel belongs to its test's local scene, which deletes it.
 */
#include "EventLog.h"
#include "game/joc/components/BetActionContainer.h"
#include "game/joc/components/CustomCheckBox.h"
#include "game/joc/components/CustomMultilineButton.h"
#include "util/CustomButton.h"
#include "util/CustomYellowButton.h"
#include "util/Lang.h"

#include <QGraphicsScene>
#include <QtTest>

class tst_BetActionContainer : public QObject {
    Q_OBJECT
private slots:
    // Dots split the digits in threes from the right, and zero or less gives empty text. The call
    // button's amount is expected to be empty in the same way when nothing is due.
    void dots_data() {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "";
        QTest::newRow("negative") << qint64(-5) << "";
        QTest::newRow("7") << qint64(7) << "7";
        QTest::newRow("999") << qint64(999) << "999";
        QTest::newRow("1000") << qint64(1000) << "1.000";
        QTest::newRow("1500") << qint64(1500) << "1.500";
        QTest::newRow("100000") << qint64(100000) << "100.000";
        QTest::newRow("1234567") << qint64(1234567) << "1.234.567";
    }
    void dots() {
        QFETCH(qint64, amount);
        QFETCH(QString, text);
        QCOMPARE(BetActionContainer::formatDots(amount), text);
    }

    // What the user owes is currentBet minus ownBet, and each row turns on it. An empty line means
    // no ticked move was sent, and only then do enabled and amount apply.
    void usersTurn_data() {
        QTest::addColumn<QString>("ticks"); // f fold, c call any, k check
        QTest::addColumn<int>("currentBet");
        QTest::addColumn<int>("ownBet");
        QTest::addColumn<int>("maxRaise");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("buttons");
        // Enabled states after the turn, when the buttons were enabled: raise, fold, check, call, call's
        // amount.
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QString>("amount");
        QTest::newRow("call any, 40 due") << "c" << 40 << 0 << 100 << "send:mutare call" << true << ""
                                          << "";
        // With nothing to call, the tick sends nothing and the user chooses by hand, with check
        // enabled in place of call.
        QTest::newRow("call any, nothing due") << "c" << 0 << 0 << 100 << "" << true << "rfk"
                                               << "";
        // A ticked check cannot stand against 40 due, so it is dropped and not turned into a call
        // or a fold.
        QTest::newRow("check, 40 due") << "k" << 40 << 0 << 100 << "" << true << "rfc"
                                       << "40";
        // 20 bet less 20 already paid leaves nothing due, so the check goes out although the
        // current bet is not zero.
        QTest::newRow("check, own bet covers it")
            << "k" << 20 << 20 << 100 << "send:mutare check" << true << ""
            << "";
        // Call and check ticked together cover both cases: check when nothing is due, call
        // otherwise, as the next row shows. This pair also leaves the button view off.
        QTest::newRow("call and check, nothing bet")
            << "ck" << 0 << 0 << 100 << "send:mutare check" << false << ""
            << "";
        QTest::newRow("call and check, bet 10") << "ck" << 10 << 0 << 100 << "send:mutare call" << false << ""
                                                << "";
        // Fold and call contradict each other, so neither is sent and the user decides.
        QTest::newRow("fold with call") << "fc" << 10 << 0 << 100 << "" << true << "rfc"
                                        << "10";
        QTest::newRow("all three") << "fck" << 10 << 0 << 100 << "" << true << "rfc"
                                   << "10";
        QTest::newRow("fold") << "f" << 10 << 0 << 100 << "send:mutare drop" << true << ""
                              << "";
        // A maxRaise of 0 leaves raise disabled, and the 1500 due appears with its dot.
        QTest::newRow("none, no raise possible") << "" << 1500 << 0 << 0 << "" << true << "fc"
                                                 << "1.500";
        // 30 bet less 10 paid: the call button shows the 20 still due, not the whole bet.
        QTest::newRow("none, part paid") << "" << 30 << 10 << 50 << "" << true << "rfc"
                                         << "20";
        QTest::newRow("none, all paid") << "" << 30 << 30 << 50 << "" << true << "rfk"
                                        << "";
    }
    void usersTurn() {
        QFETCH(QString, ticks);
        QFETCH(int, currentBet);
        QFETCH(int, ownBet);
        QFETCH(int, maxRaise);
        QFETCH(QString, line);
        QFETCH(bool, buttons);
        QFETCH(QString, enabled);
        QFETCH(QString, amount);
        QGraphicsScene scene;
        auto *panel = new BetActionContainer;
        scene.addItem(panel);
        EventLog log(panel);
        // Waiting with no bet on the table enables all the ticks. A bet here would disable check,
        // and the "k" rows could not tick it before the bet arrives with myTurn().
        panel->otherPlayersTurn(0);
        for (QChar c : ticks)
            emit(c == 'f' ? panel->fold() : c == 'c' ? panel->call() : panel->check()).yellow->clicked();
        panel->myTurn(currentBet, maxRaise, ownBet);
        // The log was attached before the ticks, so this also shows that ticking alone raises
        // nothing.
        QCOMPARE(log.take(), line.isEmpty() ? QStringList{} : QStringList{line});
        QCOMPARE(panel->isButtonView(), buttons);
        QVERIFY(panel->raiseButton()->isVisible());
        if (!line.isEmpty()) {
            // A fired pre-select leaves raise disabled.
            QVERIFY(!panel->raiseButton()->isEnabled());
            return;
        }
        // Letters are added in the fixed order r, f, k, c, so the enabled column must spell them
        // that way.
        QString now;
        if (panel->raiseButton()->isEnabled()) now += 'r';
        if (panel->fold().green->isEnabled()) now += 'f';
        if (panel->check().green->isEnabled()) now += 'k';
        if (panel->callButton()->isEnabled()) now += 'c';
        QCOMPARE(now, enabled);
        QCOMPARE(panel->callButton()->smallText(), amount);
        QCOMPARE(panel->callButton()->bigText(), Lang::getLang(QStringLiteral("sec_btn")));
        // Ticks that did not fire are cleared too: after the "fck" row neither fold nor call is
        // still selected.
        QVERIFY(!panel->fold().check->selected() && !panel->call().check->selected());
    }

    void tapsOnTheUsersTurnSendTheMove() {
        QGraphicsScene scene;
        auto *panel = new BetActionContainer;
        scene.addItem(panel);
        EventLog log(panel);
        panel->otherPlayersTurn(0);
        panel->myTurn(0, 100, 0);
        // The raise button sends only a word, "bet" with no bet on the table and "raise" once
        // there is one. Check, call and fold go out as finished lines.
        emit panel->raiseButton()->clicked();
        emit panel->check().green->clicked();
        panel->otherPlayersTurn(10);
        panel->myTurn(10, 100, 0);
        emit panel->raiseButton()->clicked();
        emit panel->callButton()->clicked();
        emit panel->fold().green->clicked();
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        QCOMPARE(log.take(), (QStringList{"game:bet", "send:mutare check", "game:raise", "send:mutare call",
                                          "send:mutare drop"}));
    }

    void waitingWithABetDisablesCheck() {
        QGraphicsScene scene;
        auto *panel = new BetActionContainer;
        scene.addItem(panel);
        // After initBet() and before any turn, nothing can be ticked or raised.
        panel->initBet();
        QVERIFY(!panel->fold().yellow->isEnabled() && !panel->call().yellow->isEnabled() &&
                !panel->check().yellow->isEnabled() && !panel->raiseButton()->isEnabled());
        panel->otherPlayersTurn(0);
        QVERIFY(panel->check().yellow->isEnabled());
        emit panel->check().yellow->clicked();
        emit panel->fold().yellow->clicked();
        QVERIFY(panel->check().check->selected());
        // A bet of 25 arrives while the user waits: check is no longer possible, so its tick must
        // go along with its button.
        panel->otherPlayersTurn(25);
        QVERIFY(!panel->check().yellow->isEnabled());
        QVERIFY(!panel->check().check->selected());
        QVERIFY(panel->fold().check->selected()); // enabled ticks stay
        QVERIFY(!panel->raiseButton()->isEnabled());
    }

    void callCheckBoxMovesForRomanian() {
        QGraphicsScene scene;
        auto *panel = new BetActionContainer;
        Lang::populateLang(Lang::EN_LANG);
        scene.addItem(panel);
        const qreal en = panel->call().check->x();
        Lang::populateLang(Lang::RO_LANG);
        // The panel already has its English texts, so it is told to take the new ones and to place
        // the box again.
        panel->updateLang();
        // For Romanian the box is expected 10 units further left than in English.
        QCOMPARE(panel->call().check->x(), en - 10);
        QCOMPARE(panel->call().check->label(), Lang::getLang(QStringLiteral("call_any_btn")));
        // The language is shared by the whole process, so English is put back for whatever runs
        // next.
        Lang::populateLang(Lang::EN_LANG);
    }
};

QTEST_MAIN(tst_BetActionContainer)
#include "tst_BetActionContainer.moc"
