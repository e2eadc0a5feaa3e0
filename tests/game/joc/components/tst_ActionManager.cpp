/*
 * Drives an ActionManager through phases and turns and checks which panel shows, what range the
 * slider takes and which panel events come out of the bar again. init() and cleanup() give each
 * test a new bar in one shared scene. The turn tests set the phase with setNewState() first and
 * then hand over the turn with myTurn() or otherPlayersTurn(). The last test leaves the bar aside:
 * it renders a CustomMultilineButton and measures where its white text lands.
 */
#include "EventLog.h"
#include "game/joc/GameStates.h"
#include "game/joc/components/ActionManager.h"
#include "game/joc/components/BetActionContainer.h"
#include "game/joc/components/CustomCheckBox.h"
#include "game/joc/components/CustomDragger.h"
#include "game/joc/components/CustomMultilineButton.h"
#include "game/joc/components/DrawActionContainer.h"
#include "game/joc/components/OpenActionContainer.h"
#include "util/CustomYellowButton.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtTest>

class tst_ActionManager : public QObject {
    Q_OBJECT
private:
    // The first and last rows, in the button's units, that its white text
    // covers once drawn.
    static QPair<qreal, qreal> whiteRows(CustomMultilineButton &button) {
        // Four pixels per unit, so rows are found to a quarter of a unit: pixel row 10 is 2.5.
        constexpr int Scale = 4;
        const QSizeF size = button.size();
        QGraphicsScene scene(QRectF(QPointF(0, 0), size));
        scene.addItem(&button);
        QImage image((size * Scale).toSize(), QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, and on black only bright text can pass the white
        // test below.
        image.fill(Qt::black);
        QPainter painter(&image);
        scene.render(&painter, QRectF(QPointF(0, 0), size * Scale), QRectF(QPointF(0, 0), size));
        painter.end();
        // The scene owns its items and would delete the caller's button when it goes out of scope,
        // so the button is taken out first.
        scene.removeItem(&button);
        int first = -1, last = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // All three channels must be bright, so coloured parts and the dim, smoothed edges
                // of letters do not count as text.
                if (c.red() > 200 && c.green() > 200 && c.blue() > 200) {
                    if (first < 0) first = y;
                    last = y;
                    // One white pixel is enough to count the row, so the rest of it is skipped.
                    break;
                }
            }
        // The + 1 turns the last covered row into its lower edge: pixel rows 8 to 31 give 2.0 and
        // 8.0. Without a white pixel both indexes stay -1 and the pair is -0.25 and 0.
        return {qreal(first) / Scale, qreal(last + 1) / Scale};
    }

    QGraphicsScene _scene;
    ActionManager *_bar = nullptr;
    // Maps the "from" column to a panel; any name other than "open" or "draw" means the bet panel.
    BaseWindow *panel(const QString &name) const {
        if (name == QLatin1String("open")) return _bar->openContainer();
        if (name == QLatin1String("draw")) return _bar->drawContainer();
        return _bar->betContainer();
    }

private slots:
    // Qt Test runs this before each test function and each data row, so no row sees the slider or
    // turn left by the one before.
    void init() {
        _bar = new ActionManager;
        _scene.addItem(_bar);
    }
    // Deleting a graphics item also takes it out of its scene, so _scene is empty again for the
    // next bar.
    void cleanup() { delete _bar; }

    // phase, mine and currentBet set up the turn, plusTaps moves the slider, and from, type and
    // text describe the event a panel then raises. out is the one line expected from the bar, or
    // empty when the event must stop there.
    void wordsPassOnlyOnTheUsersTurn_data() {
        QTest::addColumn<int>("phase");
        QTest::addColumn<bool>("mine");
        QTest::addColumn<int>("currentBet");
        QTest::addColumn<int>("plusTaps");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("out");
        const int O = GameStates::OPENING, D = GameStates::DRAW, B = GameStates::PLACE_BET;
        // Once the hand is opened the line carries the current bet: three taps on + must not
        // change the 50.
        QTest::newRow("open, hand opened at 50") << O << true << 50 << 3 << "open"
                                                 << "gameData"
                                                 << "open"
                                                 << "send:mutare open 50";
        // The slider starts at the minimum of 1, and one stepUp() is expected to bring the opening
        // to 3.
        QTest::newRow("open, nobody opened, one +") << O << true << 0 << 1 << "open"
                                                    << "gameData"
                                                    << "open"
                                                    << "send:mutare open 3";
        QTest::newRow("bet sends the slider") << B << true << 0 << 0 << "bet"
                                              << "gameData"
                                              << "bet"
                                              << "send:mutare bet 10";
        // The line carries the slider's 10 alone, not the 20 already bet plus 10.
        QTest::newRow("raise sends the slider") << B << true << 20 << 0 << "bet"
                                                << "gameData"
                                                << "raise"
                                                << "send:mutare raise 10";
        // Unlike open, bet and raise, this word is not turned into a line to send but comes out as
        // a game event.
        QTest::newRow("draw goes up as a word") << D << true << 0 << 0 << "draw"
                                                << "gameData"
                                                << "draw"
                                                << "game:draw";
        // Even on the user's turn, a word the bar does not know produces nothing.
        QTest::newRow("unknown word") << B << true << 0 << 0 << "bet"
                                      << "gameData"
                                      << "check"
                                      << "";
        QTest::newRow("open, others' turn") << O << false << 0 << 0 << "open"
                                            << "gameData"
                                            << "open"
                                            << "";
        QTest::newRow("bet, others' turn") << B << false << 0 << 0 << "bet"
                                           << "gameData"
                                           << "bet"
                                           << "";
        QTest::newRow("raise, others' turn") << B << false << 0 << 0 << "bet"
                                             << "gameData"
                                             << "raise"
                                             << "";
        QTest::newRow("draw, others' turn") << D << false << 0 << 0 << "draw"
                                            << "gameData"
                                            << "draw"
                                            << "";
        // A finished line from the open or bet panel is not held to the turn, unlike the words in
        // the rows above.
        QTest::newRow("line, others' turn") << O << false << 0 << 0 << "open"
                                            << "sendData"
                                            << "mutare open 20"
                                            << "send:mutare open 20";
        QTest::newRow("line, users turn") << B << true << 0 << 0 << "bet"
                                          << "sendData"
                                          << "mutare call"
                                          << "send:mutare call";
        // The draw panel's lines are the exception: the bar does not pass them on, even on the
        // user's turn.
        QTest::newRow("draw panel lines stay") << D << true << 0 << 0 << "draw"
                                               << "sendData"
                                               << "mutare drop"
                                               << "";
    }
    void wordsPassOnlyOnTheUsersTurn() {
        QFETCH(int, phase);
        QFETCH(bool, mine);
        QFETCH(int, currentBet);
        QFETCH(int, plusTaps);
        QFETCH(QString, from);
        QFETCH(QString, type);
        QFETCH(QString, text);
        QFETCH(QString, out);
        _bar->setNewState(phase);
        // The last argument of myTurn() is the slider's lowest value, which is why the bet and
        // raise rows expect 10 without a tap.
        if (mine)
            _bar->myTurn(currentBet, 300, 0, phase, phase == GameStates::OPENING ? 1 : 10);
        else
            _bar->otherPlayersTurn(currentBet, phase);
        // The taps follow the turn because myTurn() sets the slider's value and would overwrite
        // them.
        for (int i = 0; i < plusTaps; ++i)
            _bar->dragger()->stepUp();
        // Attached only now, so the log holds what the panel's event causes and nothing raised
        // while the turn was set up.
        EventLog log(_bar);
        emit panel(from)->gameEvent(GameEvent(type, text));
        // No output must compare as an empty list; a list holding one empty string would not be
        // equal to it.
        QCOMPARE(log.take(), out.isEmpty() ? QStringList{} : QStringList{out});
    }

    void sliderBoundsByPhase() {
        _bar->setNewState(GameStates::OPENING);
        _bar->myTurn(0, 300, 0, GameStates::OPENING, 1);
        QCOMPARE(_bar->dragger()->mode(), CustomDragger::Live);
        // While opening, the top is one below the 300 passed in; in the betting phase further down
        // the same 300 is reached in full.
        QCOMPARE(_bar->dragger()->maxValue(), 299);
        QCOMPARE(_bar->dragger()->dragValue(), 1);
        _bar->otherPlayersTurn(20, GameStates::OPENING);
        QCOMPARE(_bar->dragger()->mode(), CustomDragger::Disabled);
        // It is the user's turn again, but with 20 already bet the opening amount is fixed and the
        // slider stays disabled.
        _bar->myTurn(20, 300, 0, GameStates::OPENING, 1);
        QCOMPARE(_bar->dragger()->mode(), CustomDragger::Disabled);
        _bar->setNewState(GameStates::DRAW);
        _bar->myTurn(0, 300, 0, GameStates::DRAW, 1);
        QCOMPARE(_bar->dragger()->mode(), CustomDragger::Disabled);
        _bar->setNewState(GameStates::PLACE_BET);
        _bar->myTurn(0, 300, 0, GameStates::PLACE_BET, 10);
        QCOMPARE(_bar->dragger()->maxValue(), 300);
        QCOMPARE(_bar->dragger()->dragValue(), 10);
        // A score change during the turn, in any phase, with the bounds as given.
        _bar->updateDragger(120, 15);
        // updateDragger() takes its bounds as they are, with nothing taken off the maximum, and
        // moves the value to the new minimum.
        QCOMPARE(_bar->dragger()->maxValue(), 120);
        QCOMPARE(_bar->dragger()->dragValue(), 15);
        // initAction() has to undo the betting phase completely: slider disabled at 1, thumb back
        // at the start, and the open panel in place of the bet panel.
        _bar->initAction();
        QCOMPARE(_bar->dragger()->mode(), CustomDragger::Disabled);
        QCOMPARE(_bar->dragger()->dragValue(), 1);
        QCOMPARE(_bar->dragger()->thumbPosition(), 0.0);
        QVERIFY(_bar->openContainer()->isVisible());
        QVERIFY(!_bar->betContainer()->isVisible());
    }

    void drawPreselectFiresOnTheTurn() {
        // The turn is the user's before the panel is asked, so its pre-selected word passes.
        _bar->setNewState(GameStates::DRAW);
        _bar->otherPlayersTurn(0, GameStates::DRAW);
        // Ticks draw in advance, while the others play. The log is attached after this click, so
        // the single word expected below can only come from myTurn().
        emit _bar->drawContainer()->draw().yellow->clicked();
        EventLog log(_bar);
        _bar->myTurn(0, 100, 0, GameStates::DRAW, 1);
        QCOMPARE(log.take(), QStringList{"game:draw"});
    }

    void onePanelPerPhase() {
        const struct {
            int phase;
            bool open, draw, bet;
        } rows[] = {{GameStates::OPENING, true, false, false},
                    {GameStates::DRAW, false, true, false},
                    {GameStates::PLACE_BET, false, false, true},
                    {GameStates::NOTHING, false, false, false}};
        // The rows run on the same bar, so each one also checks that the panel of the row before
        // was hidden. NOTHING has to hide all three.
        for (const auto &r : rows) {
            _bar->setNewState(r.phase);
            QCOMPARE(_bar->openContainer()->isVisible(), r.open);
            QCOMPARE(_bar->drawContainer()->isVisible(), r.draw);
            QCOMPARE(_bar->betContainer()->isVisible(), r.bet);
        }
    }

    void multilineButtonLines() {
        CustomMultilineButton button;
        button.textMultilineButton(QStringLiteral("call"), QStringLiteral("1.500"));
        QVERIFY(button.isSmallVisible());
        // Kept as the big line's position while a small line is below it, to compare with its
        // position when alone.
        const qreal top = button.bigY();
        const QPair<qreal, qreal> two = whiteRows(button);
        QVERIFY2(two.first < 8, qPrintable(QString::number(two.first))); // the big line at the top
        button.textMultilineButton(QStringLiteral("call"), QString());
        QVERIFY(!button.isSmallVisible());
        // Scene y grows downwards, so a larger value means the line moved down into the space the
        // small line left.
        QVERIFY(button.bigY() > top);
        // Alone, the line's letters stand across the button's middle.
        const QPair<qreal, qreal> one = whiteRows(button);
        // Text on rows 10 to 20 has its middle at 15. That may differ from half the button's
        // height by one unit at most, which leaves room for the shapes of the letters.
        const qreal middle = (one.first + one.second) / 2;
        QVERIFY2(qAbs(middle - button.size().height() / 2) <= 1,
                 qPrintable(QString("%1 to %2").arg(one.first).arg(one.second)));
        button.enableMultilineButton(false);
        QCOMPARE(button.bigColor(), QColor(0x66, 0x66, 0x66));
        QVERIFY(!button.isEnabled());
        button.enableMultilineButton(true);
        // Enabling must restore the white as well, not only the button's enabled state.
        QCOMPARE(button.bigColor(), QColor(Qt::white));
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included here, after the
// class.
QTEST_MAIN(tst_ActionManager)
#include "tst_ActionManager.moc"
