/*
 * Checks two panels that offer pre-selects while others play and buttons on the user's own turn.
 * Tests walk a panel through otherPlayersTurn and myTurn, click in between, and compare the lines
 * the log has collected: "send:" for a message to go out, "game:" for an event inside the game. If
 * a ticked pre-select applies, myTurn acts on it at once and shows no buttons; otherwise the
 * buttons appear. Each test has its own scene, which owns the panel.
 */
#include "EventLog.h"
#include "SceneInput.h"
#include "game/joc/components/CustomCheckBox.h"
#include "game/joc/components/DrawActionContainer.h"
#include "game/joc/components/OpenActionContainer.h"
#include "util/CustomButton.h"
#include "util/CustomYellowButton.h"

#include <QGraphicsScene>
#include <QtTest>

// The opening and the draw panel: their moves and pre-selects.
class tst_OpenActionContainer : public QObject {
    Q_OBJECT
private slots:
    // The last tick wins and the two exclude each other, so "of" folds and "fo" opens. A ticked
    // open needs a bet to answer: at 20 it sends "open 20", but at 0 it sends nothing, loses its
    // tick and leaves the choice to the buttons. A second tap on the same pre-select takes the
    // tick off.
    void openingPanelOnTheUsersTurn_data() {
        QTest::addColumn<QString>("taps"); // pre-select taps while others act: f fold, o open
        QTest::addColumn<int>("currentBet");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("buttons");
        QTest::addColumn<QString>("ticked");
        QTest::newRow("fold ticked") << "f" << 0 << QStringList{"send:mutare drop"} << false << "f";
        QTest::newRow("open then fold: fold wins")
            << "of" << 20 << QStringList{"send:mutare drop"} << false << "f";
        QTest::newRow("fold then open: open wins")
            << "fo" << 20 << QStringList{"send:mutare open 20"} << false << "o";
        QTest::newRow("open ticked, opened at 20")
            << "o" << 20 << QStringList{"send:mutare open 20"} << false << "o";
        QTest::newRow("open ticked, nobody opened") << "o" << 0 << QStringList{} << true << "";
        QTest::newRow("open ticked twice is unticked") << "oo" << 20 << QStringList{} << true << "";
        QTest::newRow("nothing ticked") << "" << 5 << QStringList{} << true << "";
    }
    void openingPanelOnTheUsersTurn() {
        QFETCH(QString, taps);
        QFETCH(int, currentBet);
        QFETCH(QStringList, lines);
        QFETCH(bool, buttons);
        QFETCH(QString, ticked);
        QGraphicsScene scene;
        auto *panel = new OpenActionContainer;
        scene.addItem(panel);
        EventLog log(panel);
        panel->otherPlayersTurn(0);
        QVERIFY(!panel->isButtonView());
        for (QChar c : taps)
            emit(c == 'f' ? panel->fold() : panel->open()).yellow->clicked();
        panel->myTurn(currentBet);
        QCOMPARE(log.take(), lines);
        QCOMPARE(panel->isButtonView(), buttons);
        // A pre-select that fired has used up the turn, so isMyTurn is false even right after
        // myTurn.
        QCOMPARE(panel->isMyTurn(), buttons);
        // Collected in a fixed order, fold before open, so two ticks at once would show as "fo"
        // and fail against each row.
        QString now;
        if (panel->fold().check->selected()) now += 'f';
        if (panel->open().check->selected()) now += 'o';
        QCOMPARE(now, ticked);
    }

    void openingButtonsOnTheUsersTurn() {
        QGraphicsScene scene;
        auto *panel = new OpenActionContainer;
        scene.addItem(panel);
        EventLog log(panel);
        panel->otherPlayersTurn(0);
        panel->myTurn(0);
        QVERIFY(panel->fold().green->isVisible() && !panel->fold().yellow->isVisible());
        // The green open button raises a game event without an amount, unlike the pre-select,
        // which sends the bet itself. Folding sends the same line either way.
        emit panel->open().green->clicked();
        emit panel->fold().green->clicked();
        QCOMPARE(log.take(), (QStringList{"game:open", "send:mutare drop"}));
        // Back to waiting: taps tick again.
        panel->otherPlayersTurn(10);
        emit panel->open().yellow->clicked();
        // While others play, a tap on yellow just ticks the box. This also relies on take having
        // emptied the log above.
        QVERIFY(log.take().isEmpty());
        QVERIFY(panel->open().check->selected());
    }

    void disabledPreselectTakesNoTap() {
        QGraphicsScene scene;
        auto *panel = new OpenActionContainer;
        scene.addItem(panel);
        // In this opening state the pre-selects are disabled until another player's turn comes.
        panel->initOpen();
        QVERIFY(!panel->fold().yellow->isEnabled());
        QVERIFY(!panel->fold().check->labelEnabled());
        QVERIFY(!panel->fold().check->labelOutlined()); // grey on the pale, dimmed art
        // A real tap on the disabled yellow button reaches nobody.
        SceneInput::tap(&scene, panel->fold().yellow->sceneBoundingRect().center());
        QVERIFY(!panel->fold().check->selected());
        // Enabled, the same tap ticks it.
        panel->otherPlayersTurn(0);
        // White on yellow, with a dark edge to read by.
        QVERIFY(panel->fold().check->labelEnabled() && panel->fold().check->labelOutlined());
        SceneInput::tap(&scene, panel->fold().yellow->sceneBoundingRect().center());
        QVERIFY(panel->fold().check->selected());
    }

    // A pre-selected draw fires in myTurn and the panel then rests for one turn. iChanged marks
    // that state: true after the draw, and cleared by the next otherPlayersTurn, which disables
    // the pre-select and removes its tick. The call after that enables it again.
    void drawPanelFiresOnceThenRests() {
        QGraphicsScene scene;
        auto *panel = new DrawActionContainer;
        scene.addItem(panel);
        EventLog log(panel);
        panel->otherPlayersTurn();
        emit panel->draw().yellow->clicked();
        QVERIFY(panel->draw().check->selected());
        panel->myTurn();
        QCOMPARE(log.take(), QStringList{"game:draw"});
        QVERIFY(!panel->isButtonView());
        QVERIFY(panel->iChanged());
        // The next other player's turn: the pre-select disabled; the turn after: enabled again.
        panel->otherPlayersTurn();
        QVERIFY(!panel->draw().yellow->isEnabled());
        QVERIFY(!panel->draw().check->selected());
        QVERIFY(!panel->iChanged());
        panel->otherPlayersTurn();
        QVERIFY(panel->draw().yellow->isEnabled());
    }

    // With nothing ticked, myTurn shows the button and reports nothing. Drawing by the green
    // button leads to the same rest as a pre-selected draw.
    void drawButtonOnTheUsersTurn() {
        QGraphicsScene scene;
        auto *panel = new DrawActionContainer;
        scene.addItem(panel);
        EventLog log(panel);
        panel->initDraw();
        panel->otherPlayersTurn();
        panel->myTurn();
        QVERIFY(panel->isButtonView());
        QVERIFY(log.take().isEmpty());
        emit panel->draw().green->clicked();
        QCOMPARE(log.take(), QStringList{"game:draw"});
        panel->otherPlayersTurn();
        QVERIFY(!panel->draw().yellow->isEnabled());
    }
};

QTEST_MAIN(tst_OpenActionContainer)
#include "tst_OpenActionContainer.moc"
