/*
 * Builds seats, timers, the action bar and whole tables in scenes, and checks positions, stacking
 * order and whether cards take taps, besides writing pictures. Some tests set up single components
 * through their setters; others feed server lines through TableWords into a DisplayManager and
 * look at the seats that result. Card flights are finished by call and timers get a replaced
 * clock, so nothing waits for real time. The tests share the static GameProperties::_numeUtl,
 * which decides whose seat counts as the user's own, so the order in which they run matters to
 * those that don't set it.
 */
#include "SceneInput.h"
#include "game/TableWords.h"
#include "game/joc/BetManager.h"
#include "game/joc/ChatManager.h"
#include "game/joc/DisplayManager.h"
#include "game/joc/GameManager.h"
#include "game/joc/GameProperties.h"
#include "game/joc/GameStates.h"
#include "game/joc/TableDisplay.h"
#include "game/joc/components/ActionManager.h"
#include "game/joc/components/BetActionContainer.h"
#include "game/joc/components/Card.h"
#include "game/joc/components/CustomDragger.h"
#include "game/joc/components/CustomTimer.h"
#include "game/joc/components/DrawActionContainer.h"
#include "game/joc/components/OpenActionContainer.h"
#include "game/joc/components/Player.h"
#include "game/joc/components/SitDownManager.h"
#include "support/RenderToPng.h"
#include "util/CustomYellowButton.h"
#include "util/HitArea.h"
#include "util/Lang.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QtTest>

// Renders the table's components in their states to PNGs for a look, and
// checks that the parts sit where the layout puts them.
class tst_TableLooks : public QObject {
    Q_OBJECT
private:
    static void caption(QGraphicsScene &scene, const QString &text, QPointF at) {
        auto *label = scene.addSimpleText(text);
        label->setBrush(Qt::white);
        label->setPos(at);
    }
    // Fills the five slots at once, with no flight to finish before a picture is taken.
    static void deal(Player *p) {
        p->setCardWithoutAnim(0, 2, 14);
        p->setCardWithoutAnim(1, 0, 10);
        p->setCardWithoutAnim(2, 3, 12);
        p->setCardWithoutAnim(3, 1, 13);
        p->setCardWithoutAnim(4, 2, 11);
    }

private slots:
    // Qt Test runs this once, before the first test. The user name stays "me" until a test
    // overwrites it, and the tests that feed server lines rely on that name.
    void initTestCase() {
        Lang::populateLang(Lang::EN_LANG);
        GameProperties::_numeUtl = QStringLiteral("me");
        GameProperties::_timeout = QStringLiteral("20");
    }

    void seatStates() {
        QGraphicsScene scene;
        scene.setBackgroundBrush(QColor(0x1E, 0x5C, 0x2E));
        const QStringList names{"free",   "waiting", "playing",    "marked for draw",
                                "folded", "winner",  "sitting out"};
        QList<Player *> seats;
        for (int i = 0; i < names.size(); ++i)
            caption(scene, names[i], QPointF(20 + 200 * i, 10));

        // Free: an empty place with the sit-down button of a spectator.
        auto *free = scene.addRect(0, 0, 130, 105, QPen(QColor(255, 255, 255, 60)));
        free->setPos(20, 80);
        auto *sitDown = new SitDownManager;
        scene.addItem(sitDown);
        // The manager goes to (-462, -230), which brings its own point (547, 362) to (85, 132) in
        // the scene.
        sitDown->setPos(20 + 65 - 535 - 12, 80 + 52 - 350 - 12); // seat 0's button in the middle of the box
        // Seats 1 to 5 are taken, so that seat 0's button is the one left to show.
        sitDown->playerSitDown(1, true);
        sitDown->playerSitDown(2, true);
        sitDown->playerSitDown(3, true);
        sitDown->playerSitDown(4, true);
        sitDown->playerSitDown(5, true);
        sitDown->showSeats();

        // The user name is set before the Player is built, so that the seat is made as the user's
        // own or as another's. For another's seat it goes back to "me", which is also the value
        // left behind for the tests that follow.
        auto add = [&](const QString &name, double score, int column, bool own) {
            GameProperties::_numeUtl = own ? name : QStringLiteral("me");
            auto *p = new Player(name, score);
            p->setGameState(GameStates::PLAYING);
            scene.addItem(p);
            p->setPos(20 + 200 * column, 80);
            seats << p;
            return p;
        };
        // This is seats[0], which the layout checks below use as the example of another player's
        // seat.
        add(QStringLiteral("Waiting Wanda"), 9999, 1, false)->initDisplay();
        Player *playing = add(QStringLiteral("me"), 12345.5, 2, true);
        deal(playing);
        playing->setActive();
        // A clock that stands at 0 keeps the picture the same however long the rendering takes.
        playing->timer()->setClock([] { return qint64(0); });
        playing->timer()->startTimer();

        Player *marking = add(QStringLiteral("me"), 3456.25, 3, true);
        deal(marking);
        marking->cardsEnabled();
        // Ends any card movement still under way before cards are turned over and the picture is
        // taken.
        marking->finishCardAnimations();
        marking->cardView(1)->setCardBack();
        marking->cardView(3)->setCardBack();
        // The number of cards turned over comes first, then their indexes, each followed by a
        // space: cards 1 and 3 give "2 1 3 ".
        QCOMPARE(marking->getChangeValue(), QStringLiteral("2 1 3 "));

        // The name holds markup characters, so the picture shows how a seat draws such a name.
        Player *folded = add(QStringLiteral("<i>Folder</i>"), 250, 4, false);
        deal(folded);
        folded->dropCards();

        Player *winner = add(QStringLiteral("Winnie"), 1234567, 5, false);
        for (int i = 0; i < 5; ++i)
            winner->setCard(i, i % 4, 10 + i);
        // Unlike deal(), setCard() moves the cards, so they must be brought to their places before
        // the picture.
        winner->finishCardAnimations();
        winner->setWinner();
        winner->setKickVisibility(true);

        Player *out = add(QStringLiteral("Sid"), 80, 6, false);
        out->setGameState(GameStates::SITTING);
        out->setAction(QStringLiteral("Sit out"));
        out->setHost();

        QVERIFY(!RenderToPng::scene(&scene, QRectF(0, 0, 1420, 260), QStringLiteral("table/seats.png"),
                                    QColor(0x1E, 0x5C, 0x2E), 1.5)
                     .isEmpty());

        // Where the layout puts the parts.
        QCOMPARE(playing->timer()->pos(), QPointF(5, 101));
        // The user's own cards start at x = 3 and step by 18 px, so card 4 stands at (75, 40). The
        // waiting seat of another player has its card 4 at (100, 70), at half size.
        QCOMPARE(playing->cardView(4)->pos(), QPointF(3 + 18 * 4, 40));
        QCOMPARE(seats[0]->cardView(4)->pos(), QPointF(100, 70));
        QCOMPARE(seats[0]->cardView(4)->scale(), 0.5);
        QCOMPARE(seats[0]->picture()->pos(), QPointF(5, 30));
        QVERIFY(winner->isWinnerShown());
        QVERIFY(sitDown->isButtonVisible(0));
        // The seats are deleted while the scene still lives. An item takes itself off its scene
        // when it is destroyed, so the scene does not delete it a second time.
        qDeleteAll(seats);
    }

    void timerMoments() {
        QGraphicsScene scene;
        qint64 now = 0;
        // Milliseconds after the start at which each of the three timers is pictured.
        const int moments[] = {2000, 7000, 17000};
        for (int i = 0; i < 3; ++i) {
            auto *timer = new CustomTimer;
            scene.addItem(timer);
            timer->setPos(10, 10 + 20 * i);
            // All three clocks read the same variable by reference, which is why it returns to 0
            // before each startTimer(). The reference also means that now must outlive the calls
            // to the clocks.
            timer->setClock([&now] { return now; });
            now = 0;
            timer->startTimer();
            // The timer is led through the time in steps of 250 ms instead of jumping to the
            // moment: 7000 ms takes 29 ticks, counting the one at 0.
            for (int t = 0; t <= moments[i]; t += 250) {
                now = t;
                timer->tick();
            }
        }
        QVERIFY(!RenderToPng::scene(&scene, QRectF(0, 0, 140, 70), QStringLiteral("table/timer.png"),
                                    QColor(0x30, 0x30, 0x30), 4)
                     .isEmpty());
    }

    void actionBarPanels() {
        QGraphicsScene scene;
        auto *bar = new ActionManager;
        scene.addItem(bar);
        // QVERIFY returns from the function it stands in, here the lambda. A picture that fails
        // marks the test as failed, but the steps after it still run.
        auto shot = [&](const QString &name) {
            QVERIFY(!RenderToPng::scene(&scene, QRectF(0, 0, 800, 60),
                                        QStringLiteral("table/%1.png").arg(name), Qt::white, 1.5)
                         .isEmpty());
        };
        bar->setNewState(GameStates::OPENING);
        shot(QStringLiteral("bar_open_reset"));
        bar->otherPlayersTurn(0, GameStates::OPENING);
        // Emitting the button's own signal takes the place of a tap. With ordinary connections in
        // one thread the slots have run when emit returns, so the picture shows their result.
        emit bar->openContainer()->fold().yellow->clicked();
        shot(QStringLiteral("bar_open_preselect"));
        bar->otherPlayersTurn(0, GameStates::OPENING);
        emit bar->openContainer()->fold().yellow->clicked();
        bar->myTurn(0, 10000, 0, GameStates::OPENING, 1);
        shot(QStringLiteral("bar_open_turn_slider_left"));
        // 300 steps up bring the value to 9999, one below the 10000 passed to myTurn().
        for (int i = 0; i < 300; ++i)
            bar->dragger()->stepUp();
        QCOMPARE(bar->dragger()->dragValue(), 9999);
        shot(QStringLiteral("bar_open_turn_slider_right"));

        bar->setNewState(GameStates::DRAW);
        bar->otherPlayersTurn(0, GameStates::DRAW);
        emit bar->drawContainer()->draw().yellow->clicked();
        shot(QStringLiteral("bar_draw_preselect"));
        bar->otherPlayersTurn(0, GameStates::DRAW);
        emit bar->drawContainer()->draw().yellow->clicked();
        bar->myTurn(0, 100, 0, GameStates::DRAW, 1);
        shot(QStringLiteral("bar_draw_turn"));

        bar->setNewState(GameStates::PLACE_BET);
        bar->otherPlayersTurn(0, GameStates::PLACE_BET);
        emit bar->betContainer()->call().yellow->clicked();
        shot(QStringLiteral("bar_bet_preselect"));
        bar->otherPlayersTurn(20, GameStates::PLACE_BET);
        emit bar->betContainer()->call().yellow->clicked();
        bar->myTurn(1500, 5000, 0, GameStates::PLACE_BET, 1500);
        shot(QStringLiteral("bar_bet_turn"));
        // Checked after the bar has gone through all three states, so none of them may leave the
        // dragger displaced.
        QCOMPARE(bar->dragger()->pos(), QPointF(ActionManager::DraggerX, 0));
        delete bar;
    }

    // While the user's cards stand raised for the draw nothing of the table
    // lies over them: not the chips, not a label, not the next seat's icons.
    // Back at rest they lie under the chip layer again.
    void raisedCardsLieAboveChipsAndLabels() {
        QGraphicsScene scene(0, 0, 800, 480);
        auto *table = new DisplayManager;
        scene.addItem(table);
        TableWords words(table);
        // The order matters: bob and me join and take seats 1 and 0, both report ready, the hand
        // starts and the user's five cards arrive. Both then open, which ends the opening and
        // starts the draw, where the cards rise.
        for (const QString &l :
             QStringList{"gazda bob", "alatura bob 1500", "iaLoc bob 1", "alatura me 1000", "iaLoc me 0",
                         "gata bob", "gata me", "incepe", "indicatie deal 14 0 14 1 13 2 9 3 4 0",
                         "mutare bob open 10", "mutare me open 10", "eLaMutare me"})
            words.dispatch(l);
        TableDisplay *display = table->gameManager()->display();
        Player *mine = display->seatView(QStringLiteral("me"));
        QVERIFY(mine && mine->cardsRaised());
        // The rectangles measured below are the final ones only when the rise has ended.
        mine->finishCardAnimations();
        // A bet lands on the user's pile while the cards are up.
        display->chips()->putBetAmount(0, 1234);
        // Finds the uppermost visible item at a scene point, or null when there is none. HitAreas
        // are passed over. For an item that is no QGraphicsObject the cast gives null, so plain
        // items such as labels do count. Bounding rectangles are used, so an item counts as
        // covering a point even where its shape leaves that point free.
        auto topmost = [&](QPointF at) -> QGraphicsItem * {
            for (QGraphicsItem *item : scene.items(at, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder))
                if (item->isVisible() && !qobject_cast<HitArea *>(item->toGraphicsObject())) return item;
            return nullptr;
        };
        for (int i = 0; i < 5; ++i) {
            Card *card = mine->cardView(i);
            const QRectF r = card->sceneBoundingRect();
            // The three points must also be clear of the neighbouring cards, since the test below
            // accepts nothing but this card and its own parts.
            for (QPointF at :
                 {r.topLeft() + QPointF(4, 4), r.center(), QPointF(r.center().x(), r.top() + 8)}) {
                QGraphicsItem *top = topmost(at);
                // Child items are drawn over their parent, so the item found may be a part of the
                // card instead of the card itself.
                QVERIFY2(top && (top == card || card->isAncestorOf(top)),
                         qPrintable(QStringLiteral("card %1 at %2,%3").arg(i).arg(at.x()).arg(at.y())));
            }
        }
        // The chat panel, opened, still lies above the whole table.
        auto *chat = table->chatPanel();
        // The panel must be visible here, as topmost() skips hidden items.
        chat->setVisible(true);
        const QPointF inChat = chat->sceneBoundingRect().center();
        QGraphicsItem *overChat = topmost(inChat);
        QVERIFY(overChat && (overChat == chat || chat->isAncestorOf(overChat)));
        chat->setVisible(false);

        // The user's draw move ends the raised state, even though he changes no card.
        words.dispatch(QStringLiteral("mutare me draw 0"));
        mine->finishCardAnimations();
        QVERIFY(!mine->cardsRaised());
        QCOMPARE(mine->parentItem()->zValue(), 0.0);
        // Equal z values are enough: among siblings of the same z Qt draws the one inserted later
        // on top.
        QVERIFY(mine->parentItem()->zValue() <= display->chips()->zValue());
        // The table is cleaned up and then deleted while the scene and the word dispatcher still
        // exist.
        table->cleanUp();
        delete table;
    }

    // The user's cards rise for the draw only while he is still in the hand,
    // and every hand start puts them back at rest, taking no taps.
    void ownCardsRiseOnlyInTheHand_data() {
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<bool>("raised");
        // bob's opening still ends the round, so the draw begins without the user, whose cards
        // must stay down.
        QTest::newRow("folded in the opening")
            << QStringList{"mutare me drop", "mutare bob open 10"} << false;
        QTest::newRow("opened, then a new hand")
            << QStringList{"mutare bob open 10", "mutare me open 10"} << true;
    }
    void ownCardsRiseOnlyInTheHand() {
        QFETCH(QStringList, moves);
        QFETCH(bool, raised);
        QGraphicsScene scene(0, 0, 800, 480);
        auto *table = new DisplayManager;
        scene.addItem(table);
        TableWords words(table);
        // Kept apart from the other lines because it is fed twice: once to begin the first hand,
        // and again to begin a new one straight from the draw.
        const QStringList start{"incepe", "indicatie deal 14 0 14 1 13 2 9 3 4 0"};
        for (const QString &l : QStringList{"gazda bob", "alatura bob 1500", "iaLoc bob 1", "alatura me 1000",
                                            "iaLoc me 0", "gata bob", "gata me"} +
                                    start + moves)
            words.dispatch(l);
        // Both rows must really reach the draw. Without this check the folded row would also pass
        // in a hand that had stopped in the opening.
        QCOMPARE(table->gameManager()->gameState(), int(GameStates::DRAW));
        Player *mine = table->gameManager()->display()->seatView(QStringLiteral("me"));
        QVERIFY(mine);
        mine->finishCardAnimations();
        QCOMPARE(mine->cardsRaised(), raised);
        QCOMPARE(mine->isMouseEnabled(), raised);
        // The scale tells the two places apart: 1.3 for raised cards, 0.92 for the user's cards at
        // rest.
        QCOMPARE(mine->cardView(4)->scale(), raised ? 1.3 : 0.92);

        // No draw move and no end of the hand comes before this, so the start of the hand alone
        // has to lower the cards and turn off their taps.
        for (const QString &l : start)
            words.dispatch(l);
        mine->finishCardAnimations();
        QVERIFY(!mine->cardsRaised());
        QVERIFY(!mine->isMouseEnabled());
        QCOMPARE(mine->parentItem()->zValue(), 0.0);
        // Each card must be back in its own slot, at x = 3, 21, 39, 57 and 75, at rest size and
        // undimmed.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(mine->cardView(i)->pos(), QPointF(3 + 18 * i, 40));
            QCOMPARE(mine->cardView(i)->scale(), 0.92);
            QVERIFY(!mine->isDimmed(i));
        }
        // A tap on a card turns nothing over.
        QVERIFY(!mine->isCardFaceDown(2));
        SceneInput::tap(&scene, mine->cardView(2)->mapToScene(QPointF(20, 30)));
        QVERIFY(!mine->isCardFaceDown(2));
        table->cleanUp();
        delete table;
    }

    // At the showdown the cards stand where the score is: the score is drawn
    // over them.
    void showdownScoreLiesOverTheCards() {
        QGraphicsScene scene(0, 0, 800, 480);
        // Set here so that bob's seat is another player's, whichever test ran before.
        GameProperties::_numeUtl = QStringLiteral("me");
        auto *p = new Player(QStringLiteral("bob"), 25000);
        scene.addItem(p);
        p->setGameState(GameStates::PLAYING);
        for (int i = 0; i < 5; ++i)
            p->setCard(i, i % 4, 10 + i);
        p->finishCardAnimations();
        // Open cards of another player lie at x = 8 + 18 * i, so card 4 is at (80, 45), not at the
        // (100, 70) checked for the waiting seat in seatStates().
        QCOMPARE(p->cardView(4)->pos(), QPointF(8 + 18 * 4, 45));
        QGraphicsSimpleTextItem *score = nullptr;
        // The label is found by its text: 25000 is shown as "25k". If the way scores are shortened
        // changes, this search finds nothing and the check after it fails.
        for (QGraphicsItem *child : p->childItems())
            if (auto *t = dynamic_cast<QGraphicsSimpleTextItem *>(child);
                t && t->text() == QLatin1String("25k"))
                score = t;
        QVERIFY(score);
        const QRectF r = score->sceneBoundingRect();
        Card *last = p->cardView(4);
        // Makes sure that score and card really overlap. If they stood apart, the stacking check
        // below would pass without proving anything. The card's children are included, as they may
        // reach beyond its own rectangle.
        QVERIFY(r.intersects(last->mapRectToScene(last->boundingRect() | last->childrenBoundingRect())));
        QGraphicsItem *top = nullptr;
        // Items come topmost first, so the first visible one is what lies uppermost at this point,
        // 2 px above the score's lower edge.
        for (QGraphicsItem *item : scene.items(QPointF(r.center().x(), r.bottom() - 2),
                                               Qt::IntersectsItemShape, Qt::DescendingOrder))
            if (item->isVisible()) {
                top = item;
                break;
            }
        QCOMPARE(top, score);
        // Dark under the light text: the pixels around the score are not the card's white.
        QImage image(130, 105, QImage::Format_ARGB32);
        // White at the start, so a spot that nothing paints reads as light and fails the check.
        image.fill(Qt::white);
        QPainter painter(&image);
        // The player stands at the scene's origin, so scene coordinates can be used as pixel
        // positions below. This holds as long as the image has the size of the player's bounding
        // rectangle; otherwise render() scales the picture.
        scene.render(&painter, QRectF(0, 0, 130, 105), p->sceneBoundingRect());
        // Ends the painting before the pixels are read.
        painter.end();
        // One pixel to the right of the score, so the colour read is the background beside the
        // text and not a letter.
        const QColor under = image.pixelColor(int(r.right() + 1), int(r.bottom() - 2));
        // Lightness runs from 0 to 255, and white has 255.
        QVERIFY2(under.lightness() < 120, qPrintable(under.name()));
        p->cleanUp();
        delete p;
    }

    void fullTable() {
        QGraphicsScene scene(0, 0, 800, 480);
        scene.setBackgroundBrush(QColor(0x1E, 0x5C, 0x2E));
        auto *bar = new ActionManager;
        scene.addItem(bar);
        bar->setPos(0, 420);
        const QPointF holders[6] = {{460, 290}, {240, 290}, {85, 160}, {160, 20}, {550, 20}, {585, 160}};
        // Makes seat 0 the user's own. The name is not set back, so a test added after this one
        // has to set the name it needs.
        GameProperties::_numeUtl = QStringLiteral("seat0");
        QList<Player *> players;
        for (int s = 0; s < 6; ++s) {
            // The scores run from 15 at seat 0 to 4015 at seat 5, so each seat shows a different
            // one.
            auto *p = new Player(QStringLiteral("seat%1").arg(s), 800 * s + 15);
            p->setGameState(GameStates::PLAYING);
            scene.addItem(p);
            p->setPos(holders[s]);
            if (s == 0) deal(p);
            players << p;
        }
        players[3]->setActive();
        players[2]->dropCards();
        bar->setNewState(GameStates::PLACE_BET);
        bar->myTurn(40, 5000, 0, GameStates::PLACE_BET, 20);
        QVERIFY(!RenderToPng::scene(&scene, QRectF(0, 0, 800, 480), QStringLiteral("table/table.png"),
                                    QColor(0x1E, 0x5C, 0x2E))
                     .isEmpty());
        // A seat's bounding rectangle must begin exactly at its position, also for the active seat
        // 3 and the folded seat 2; a part reaching out to the left or above would shift the
        // corner.
        for (int s = 0; s < 6; ++s)
            QCOMPARE(players[s]->sceneBoundingRect().topLeft(), holders[s]);
        qDeleteAll(players);
        delete bar;
    }
};

// Supplies main() with the application object that scenes and fonts need. The moc file is included
// below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_TableLooks)
#include "tst_TableLooks.moc"
