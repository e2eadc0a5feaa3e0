#include "TableHarness.h"
#include "game/joc/BetManager.h"
#include "game/joc/ChipContainer.h"
#include "game/joc/TableDisplay.h"
#include "quarlixPoker.h"
#include "support/RenderToPng.h"
#include "util/Fonts.h"
#include "util/Lang.h"

#include <QGraphicsScene>
#include <QPropertyAnimation>
#include <QtTest>

// Where a hand's points fly: seat -> pile, piles -> pot, pot -> winners.
// Moves are driven to their end, never waited for.
class tst_BetManager : public QObject {
    Q_OBJECT
    QGraphicsScene *_scene = nullptr;
    BetManager *_bets = nullptr;

    struct Move {
        qint64 amount;
        QPointF from;
        QPointF to;
        int ms;
    };
    static QPropertyAnimation *animationOf(ChipContainer *stack) {
        return stack->findChild<QPropertyAnimation *>();
    }
    QList<Move> moves() const {
        QList<Move> out;
        for (ChipContainer *stack : _bets->movingStacks()) {
            QPropertyAnimation *a = animationOf(stack);
            out.append({stack->getCurrentSum(),
                        a->startValue().isValid() ? a->startValue().toPointF() : stack->pos(),
                        a->endValue().toPointF(), a->duration()});
        }
        return out;
    }
    // Lands the stacks flying now (not those that their landing starts).
    void land(qsizetype count = -1) {
        QList<ChipContainer *> flying = _bets->movingStacks();
        if (count >= 0) flying = flying.mid(0, count);
        for (ChipContainer *stack : flying) {
            QPropertyAnimation *a = animationOf(stack);
            a->setCurrentTime(a->duration());
        }
    }
    void landLast() {
        QPropertyAnimation *a = animationOf(_bets->movingStacks().last());
        a->setCurrentTime(a->duration());
    }
    qint64 piles() const {
        qint64 sum = 0;
        for (int seat = 0; seat < BetManager::SEATS; ++seat)
            sum += _bets->pile(seat)->getCurrentSum();
        return sum;
    }
    static QPointF pot() { return {BetManager::POT_CHIPS_X, BetManager::POT_CHIPS_Y}; }

    // The stacks on their way, driven to a point of their move.
    static void driveAll(BetManager *bets, int ms) {
        for (ChipContainer *stack : bets->movingStacks())
            animationOf(stack)->setCurrentTime(ms);
    }

private slots:
    void initTestCase() {
        Fonts::registerFonts();
        Lang::populateLang(Lang::EN_LANG);
        quarlixPoker::active = true;
    }
    void init() {
        _scene = new QGraphicsScene;
        _bets = new BetManager;
        _scene->addItem(_bets);
        _bets->initBets();
    }
    void cleanup() { delete _scene; }

    void places() {
        QCOMPARE(BetManager::playerPos(0), QPointF(500, 350));
        QCOMPARE(BetManager::betPos(0), QPointF(505, 265));
        QCOMPARE(BetManager::playerPos(5), QPointF(650, 210));
        QCOMPARE(BetManager::betPos(5), QPointF(545, 200)); // shifted 80 px left of (625, 200)
        QCOMPARE(_bets->pile(5)->pos(), QPointF(545, 200));
        QCOMPARE(_bets->pot()->pos(), pot());
    }

    void betFliesToItsPile() {
        _bets->putBetAmount(2, 250);
        QCOMPARE(_bets->animationCount(), 1);
        const QList<Move> m = moves();
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].amount, 250LL);
        QCOMPARE(m[0].from, BetManager::playerPos(2));
        QCOMPARE(m[0].to, BetManager::betPos(2));
        QCOMPARE(m[0].ms, 700);
        QCOMPARE(_bets->movingStacks()[0]->drawnValues(), (QList<int>{100, 100, 50}));
        QCOMPARE(_bets->pile(2)->getCurrentSum(), 0LL); // nothing lands before the move ends

        animationOf(_bets->movingStacks()[0])->setCurrentTime(350);
        QCOMPARE(_bets->movingStacks()[0]->pos(), (BetManager::playerPos(2) + BetManager::betPos(2)) / 2);
        land();
        QCOMPARE(_bets->pile(2)->getCurrentSum(), 250LL);
        QVERIFY(_bets->movingStacks().isEmpty());
        QCOMPARE(_bets->animationCount(), 0);
    }

    // A call and a raise land on the same pile in any order.
    void raiseAddsToThePile() {
        _bets->putBetAmount(1, 50);
        _bets->putBetAmount(1, 150);
        QCOMPARE(_bets->animationCount(), 2);
        landLast();
        QCOMPARE(_bets->pile(1)->getCurrentSum(), 150LL);
        land();
        QCOMPARE(_bets->pile(1)->getCurrentSum(), 200LL);
        QCOMPARE(_bets->animationCount(), 0);
    }

    // Two open, the third folds (no payment, so no pile); the piles sweep to
    // the pot when the opening ends, and the betting bets stay on their piles.
    void openingSweepsPilesAfterTheLastLanding() {
        _bets->putBetAmount(0, 10);
        _bets->putBetAmount(3, 10);
        land(1);
        _bets->endBettingRound(); // seat 3's opening still flies: the sweep waits
        QCOMPARE(_bets->movingStacks().size(), 1);
        QCOMPARE(_bets->pile(0)->getCurrentSum(), 10LL);
        land();
        const QList<Move> sweep = moves();
        QCOMPARE(sweep.size(), 2);
        for (const Move &m : sweep) {
            QCOMPARE(m.amount, 10LL);
            QCOMPARE(m.to, pot());
        }
        QCOMPARE(sweep[0].from, BetManager::betPos(0));
        QCOMPARE(sweep[1].from, BetManager::betPos(3));
        QCOMPARE(piles(), 0LL);
        QCOMPARE(_bets->pile(4)->getCurrentSum(), 0LL);
        land();
        QCOMPARE(_bets->pot()->getCurrentSum(), 20LL);

        _bets->putBetAmount(0, 40);
        land();
        QCOMPARE(_bets->pile(0)->getCurrentSum(), 40LL);
        QCOMPARE(_bets->pot()->getCurrentSum(), 20LL);
    }

    // The hand ends while a call flies: the call lands on its pile, then all
    // piles go to the pot together, then the pot goes to the winner.
    void handEndWaitsForTheCall() {
        _bets->putBetAmount(0, 30);
        _bets->putBetAmount(1, 30);
        land(1);
        _bets->endBetRoundWinner({0});
        QCOMPARE(_bets->movingStacks().size(), 1);
        land();
        QCOMPARE(_bets->pile(1)->getCurrentSum(), 0LL);
        QList<Move> m = moves();
        QCOMPARE(m.size(), 2);
        QCOMPARE(m[0].to, pot());
        QCOMPARE(m[1].to, pot());
        land(1);
        QCOMPARE(_bets->pot()->getCurrentSum(), 30LL);
        QCOMPARE(_bets->movingStacks().size(), 1); // no pay-out before the last pile lands
        land();
        m = moves();
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].amount, 60LL);
        QCOMPARE(m[0].from, pot());
        QCOMPARE(m[0].to, BetManager::playerPos(0));
        QCOMPARE(_bets->pot()->getCurrentSum(), 0LL);
        land();
        QVERIFY(_bets->movingStacks().isEmpty());
    }

    void splitPot_data() {
        QTest::addColumn<QList<int>>("winners");
        QTest::addColumn<qint64>("share");
        QTest::newRow("two winners, 101") << QList<int>{4, 1} << 50LL;
        QTest::newRow("three winners") << QList<int>{0, 2, 5} << 33LL;
        QTest::newRow("a winner named twice") << QList<int>{3, 3} << 50LL;
    }
    void splitPot() {
        QFETCH(QList<int>, winners);
        QFETCH(qint64, share);
        _bets->putBetAmount(4, 51);
        _bets->putBetAmount(1, 50);
        land();
        _bets->endBetRoundWinner(winners);
        land(1);
        QCOMPARE(_bets->pot()->getCurrentSum(), 50LL); // seat 1 sweeps first
        land();                                        // the last pile in starts the pay-out
        const QList<Move> m = moves();
        QCOMPARE(m.size(), winners.size());
        for (qsizetype i = 0; i < winners.size(); ++i) {
            QCOMPARE(m[i].amount, share);
            QCOMPARE(m[i].from, pot());
            QCOMPARE(m[i].to, BetManager::playerPos(winners[i]));
        }
        QCOMPARE(_bets->pot()->getCurrentSum(), 0LL);
    }

    // Won uncontested in the opening: the hand ends while the piles still fly
    // to the pot, and the winner gets all of it, once it is there.
    void uncontestedWinInTheOpening_data() {
        QTest::addColumn<bool>("lastOpeningFlying");
        QTest::newRow("piles already landed") << false;
        QTest::newRow("both ends wait for an opening") << true;
    }
    void uncontestedWinInTheOpening() {
        QFETCH(bool, lastOpeningFlying);
        _bets->putBetAmount(0, 10);
        _bets->putBetAmount(1, 10);
        land(lastOpeningFlying ? 1 : 2);
        _bets->endBettingRound();
        _bets->endBetRoundWinner({1});
        if (lastOpeningFlying) land();
        QCOMPARE(_bets->potAnimationCount(), 2);
        for (const Move &m : moves())
            QCOMPARE(m.to, pot());
        land();
        const QList<Move> m = moves();
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].amount, 20LL);
        QCOMPARE(m[0].to, BetManager::playerPos(1));
        QCOMPARE(_bets->pot()->getCurrentSum(), 0LL);
        land();
        QCOMPARE(_bets->pot()->getCurrentSum(), 0LL);
    }

    void noPilesPaysAtOnce() {
        _bets->putBetAmount(2, 70);
        land();
        _bets->endBettingRound();
        land();
        _bets->endBetRoundWinner({2});
        const QList<Move> m = moves();
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].amount, 70LL);
    }

    void noWinnersEmptiesThePot() {
        _bets->putBetAmount(2, 70);
        land();
        _bets->endBetRoundWinner({});
        land();
        QCOMPARE(_bets->pot()->getCurrentSum(), 0LL);
        QVERIFY(_bets->movingStacks().isEmpty());
    }

    // A move of the last hand that lands after the reset only vanishes.
    void staleMovesChangeNothing() {
        _bets->putBetAmount(0, 10);
        _bets->putBetAmount(1, 20);
        land(1);
        _bets->endBettingRound(); // waits for seat 1
        _bets->initBets();
        QCOMPARE(_bets->animationCount(), 0);
        _bets->putBetAmount(2, 5);
        land(1); // the stale seat 1 move
        QCOMPARE(_bets->pile(1)->getCurrentSum(), 0LL);
        QCOMPARE(_bets->animationCount(), 1);
        QCOMPARE(_bets->movingStacks().size(), 1); // the old opening end did not run

        _bets->endBettingRound(); // must wait for seat 2, not run at once
        QCOMPARE(_bets->pile(2)->getCurrentSum(), 0LL);
        land();
        QCOMPARE(_bets->potAnimationCount(), 1);

        _bets->initBets(); // a stale sweep adds nothing to the new pot
        land();
        QCOMPARE(_bets->pot()->getCurrentSum(), 0LL);
        QCOMPARE(_bets->potAnimationCount(), 0);
        QVERIFY(_bets->movingStacks().isEmpty());
    }

    // The hand logic drives the chip layer: an uncontested win in the opening
    // pays the whole pot, and a split pays each winner a share; shown as PNGs.
    void wiredToTheHandLogic() {
        TableHarness t;
        _scene->addItem(t.router.get());
        BetManager *bets = t.gm()->display()->chips();
        QVERIFY(bets);
        QCOMPARE(bets->parentItem(), t.gm()->display());
        QCOMPARE(bets->parentItem()->childItems().last(), bets); // above the seats
        const QRectF table(0, 0, 800, 480);
        auto look = [&](const char *name) {
            QVERIFY(!RenderToPng::scene(_scene, table, QString("chips/%1.png").arg(name)).isEmpty());
            QVERIFY(!RenderToPng::scene(_scene, QRectF(90, 50, 620, 330),
                                        QString("chips/%1-zoom.png").arg(name), Qt::black, 2)
                         .isEmpty());
        };

        t.twoPlayerHand(); // me at seat 0, bob at seat 3
        t.feed({"eLaMutare bob", "mutare bob open 10"});
        QCOMPARE(bets->movingStacks().size(), 1);
        driveAll(bets, 350);
        look("1-bet-flies-to-its-pile");
        driveAll(bets, 700);
        QCOMPARE(bets->pile(3)->getCurrentSum(), 10LL);
        look("2-bet-on-its-pile");

        t.feed({"eLaMutare me", "mutare me open 10"}); // the opening ends while it flies
        QCOMPARE(bets->movingStacks().size(), 1);
        driveAll(bets, 700);
        QCOMPARE(bets->potAnimationCount(), 2);
        driveAll(bets, 350);
        look("3-piles-fly-to-the-pot");
        driveAll(bets, 700);
        QCOMPARE(bets->pot()->getCurrentSum(), 20LL);

        t.feed({"mutare bob draw 0", "mutare me draw 0", "mutare bob bet 40", "mutare me call"});
        driveAll(bets, 700);
        QCOMPARE(bets->pile(3)->getCurrentSum(), 40LL);
        QCOMPARE(bets->pile(0)->getCurrentSum(), 40LL);
        look("4-betting-piles");

        t.feed({"indicatie rezultat me 14 0 14 1 13 2 9 3 4 0 bob 14 2 14 3 13 3 9 0 4 1", "split me bob"});
        QCOMPARE(bets->potAnimationCount(), 2);
        driveAll(bets, 350);
        look("5-piles-fly-to-the-pot");
        driveAll(bets, 700);
        QCOMPARE(bets->pot()->getCurrentSum(), 0LL);
        const QList<ChipContainer *> shares = bets->movingStacks();
        QCOMPARE(shares.size(), 2);
        QCOMPARE(shares[0]->getCurrentSum(), 50LL);
        QCOMPARE(shares[1]->getCurrentSum(), 50LL);
        QCOMPARE(animationOf(shares[0])->endValue().toPointF(), BetManager::playerPos(0));
        QCOMPARE(animationOf(shares[1])->endValue().toPointF(), BetManager::playerPos(3));
        look("6-pot-at-the-start-of-the-split");
        driveAll(bets, 400);
        look("7-shares-fly-to-the-winners");
        driveAll(bets, 700);
        QVERIFY(bets->movingStacks().isEmpty());

        // Next hand: bob folds, me opens alone, and "castiga" comes while
        // the opening's sweep still flies.
        t.feed({"gata bob", "gata me", "incepe", "eLaMutare bob", "mutare bob drop", "eLaMutare me",
                "mutare me open 10"});
        QCOMPARE(bets->pot()->getCurrentSum(), 0LL);
        driveAll(bets, 700); // the opening lands, the sweep starts
        t.feed({"indicatie rezultat me", "castiga me"});
        QCOMPARE(bets->potAnimationCount(), 1);
        driveAll(bets, 700);
        QCOMPARE(bets->movingStacks().size(), 1);
        QCOMPARE(bets->movingStacks()[0]->getCurrentSum(), 10LL);
        QCOMPARE(animationOf(bets->movingStacks()[0])->endValue().toPointF(), BetManager::playerPos(0));

        t.router->cleanUp();
        _scene->removeItem(t.router.get());
    }

    void badSeatIsIgnored() {
        _bets->putBetAmount(6, 10);
        _bets->putBetAmount(-1, 10);
        QVERIFY(_bets->movingStacks().isEmpty());
        QCOMPARE(_bets->animationCount(), 0);
    }
};

QTEST_MAIN(tst_BetManager)
#include "tst_BetManager.moc"
