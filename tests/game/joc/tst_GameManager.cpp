/*
 * Plays scripted server lines against a poker table and checks the rules of a hand: phases, bets,
 * points, turns, timers and the controls offered to the user. Lines go in through the feed of a
 * TableHarness, and results are read from the GameManager, its players and signals, and the lines
 * collected in sent and chat. A hand passes through opening, draw and betting, and the order of
 * lines matters, since players are listed, then seated, then ready before it starts. Each test has
 * its own harness, but the language and quarlixPoker::active are shared.
 */
#include "TableHarness.h"
#include "TestWaits.h"

#include "quarlixPoker.h"
#include "util/Lang.h"

#include <QtTest>

using S = GameStates;

class tst_GameManager : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Lang::populateLang(Lang::EN_LANG); }
    // backgroundSitOut leaves this shared flag false, so it is set again before each test and data
    // row.
    void init() { quarlixPoker::active = true; }

    // The two-player hand as the server sends it, with the phase after each line.
    void scriptedHand() {
        TableHarness t;
        QSignalSpy chips(t.gm(), &GameManager::chipsBet);
        QSignalSpy toPot(t.gm(), &GameManager::chipsToPot);
        QSignalSpy winners(t.gm(), &GameManager::chipsToWinners);
        QSignalSpy myTurn(t.gm(), &GameManager::actionMyTurn);

        t.feed({"gazda bob", "alatura bob 1500", "iaLoc bob 3", "alatura me 1000", "iaLoc me 0"});
        QVERIFY(t.gm()->readyTimer()->isActive());
        // The interval is checked before start(1), because starting with an argument replaces it.
        // The 1 ms then saves the wait of 5000 ms.
        QCOMPARE(t.gm()->readyTimer()->interval(), 5000);
        t.gm()->readyTimer()->start(1);
        QTRY_COMPARE_WITH_TIMEOUT(t.sent, QStringList{"gata"}, GENEROUS_WAIT_MS);
        t.sent.clear();

        struct Step {
            const char *line;
            int phase;
        };
        // A round ends with the move of the last player who still has to act: after bob's opening
        // the phase is still OPENING, after the user's it is DRAW. The line eLaMutare hands over
        // the turn and leaves the phase as it is.
        const Step steps[] = {
            {"gata bob", S::NOTHING},
            {"gata me", S::NOTHING},
            {"incepe", S::OPENING},
            {"indicatie deal 14 0 14 1 13 2 9 3 4 0", S::OPENING},
            {"eLaMutare bob", S::OPENING},
            {"mutare bob open 10", S::OPENING},
            {"eLaMutare me", S::OPENING},
            {"mutare me open 10", S::DRAW},
            {"eLaMutare bob", S::DRAW},
            {"mutare bob draw 3", S::DRAW},
            {"eLaMutare me", S::DRAW},
        };
        for (const Step &s : steps) {
            t.feed(QString::fromLatin1(s.line));
            QVERIFY2(t.gm()->gameState() == s.phase, s.line);
        }
        // An opening is paid at once: 1500 becomes 1490 and 1000 becomes 990. The chips go to the
        // pot once, when the round is complete.
        QCOMPARE(t.p("bob")->score, 1490.0);
        QCOMPARE(t.p("me")->score, 990.0);
        QCOMPARE(toPot.size(), 1);
        QCOMPARE(myTurn.size(), 2);
        // Opening turn after bob opened: the bar gets the opening amount.
        QCOMPARE(myTurn.at(0).at(0).toInt(), 10);
        QCOMPARE(myTurn.at(0).at(3).toInt(), int(S::OPENING));
        QVERIFY(t.gm()->cardsSelectable());

        // The user turns the last three cards down and the draw panel sends.
        t.gm()->toggleCard(2);
        t.gm()->toggleCard(3);
        t.gm()->toggleCard(4);
        t.gm()->onCommand(QStringLiteral("draw"));
        // The request holds the number of cards and then their positions, counted from 0, with a
        // blank after each. Sending it ends the selection at once, before the server has answered.
        QCOMPARE(t.takeSent(), QStringLiteral("mutare draw 3 2 3 4 "));
        QVERIFY(!t.gm()->cardsSelectable());

        const Step rest[] = {
            {"indicatie draw 13 0 2 2 5 1", S::DRAW},
            {"mutare me draw 3", S::PLACE_BET},
            {"eLaMutare bob", S::PLACE_BET},
            {"mutare bob bet 20", S::PLACE_BET},
            {"eLaMutare me", S::PLACE_BET},
            {"mutare me call", S::PLACE_BET},
        };
        for (const Step &s : rest) {
            t.feed(QString::fromLatin1(s.line));
            QVERIFY2(t.gm()->gameState() == s.phase, s.line);
        }
        // The new cards fill the positions of the request, 2, 3 and 4. A stored value is the sent
        // one minus 2, so 13 becomes 11 and 5 becomes 3, while the suit is stored as sent.
        QCOMPARE(t.p("me")->cards[2].val, 11);
        QCOMPARE(t.p("me")->cards[2].clr, 0);
        QCOMPARE(t.p("me")->cards[4].val, 3);
        QCOMPARE(t.gm()->currentBet(), 20);
        QCOMPARE(t.gm()->minimRaise(), 20);
        QCOMPARE(t.p("me")->bet, 20);
        QCOMPARE(t.p("me")->score, 970.0);
        QCOMPARE(t.p("bob")->score, 1470.0);
        // Betting turn: current bet 20, max raise min(990 - 20, 1470 - 0), own 0, min raise 20.
        const QList<QVariant> bet = myTurn.at(2);
        QCOMPARE(bet.at(0).toInt(), 20);
        QCOMPARE(bet.at(1).toInt(), 970);
        QCOMPARE(bet.at(2).toInt(), 0);
        QCOMPARE(bet.at(4).toInt(), 20);
        // Two openings of 10 and a bet and a call of 20 make 60, so no amount may be signalled
        // twice or left out.
        int total = 0;
        for (const auto &c : chips) total += c.at(1).toInt();
        QCOMPARE(total, 60);

        t.chat.clear();
        t.feed("indicatie rezultat me 14 0 14 1 13 0 13 0 2 2 bob 12 0 12 1 7 2 7 3 5 0");
        QCOMPARE(t.p("bob")->cards[0].val, 10);
        QCOMPARE(t.p("bob")->state, int(S::CARDS_SHOWN));
        t.feed("castiga me");
        QCOMPARE(winners.size(), 1);
        QCOMPARE(winners.at(0).at(0).value<QList<int>>(), QList<int>{0});
        // The end of the hand clears the started flag but keeps the last phase, so the phase alone
        // does not tell whether a hand is running.
        QVERIFY(!t.gm()->gameStarted());
        QCOMPARE(t.gm()->gameState(), int(S::PLACE_BET));
        QCOMPARE(t.chat.size(), 1);
        QVERIFY2(t.chat.first().startsWith("Dealer: me won with  (") && t.chat.first().endsWith(")."),
                 qPrintable(t.chat.first()));
        QVERIFY(t.chat.first().contains(QStringLiteral("A♠")));
        // Nobody is active any more, and the ready timer already runs towards the next hand.
        for (const auto &p : t.gm()->players()) QVERIFY(!p.active);
        QVERIFY(t.gm()->readyTimer()->isActive());
        // A rating line replaces the points and does not add to them. The 1030 is the 970 left
        // after the bets plus the pot of 60.
        t.feed({"rating me 1030", "rating bob 1470"});
        QCOMPARE(t.p("me")->score, 1030.0);
    }

    void foldSplitUncontested() {
        // Uncontested: bob folds in the opening, me opens alone.
        TableHarness t;
        t.twoPlayerHand();
        t.feed({"eLaMutare bob", "mutare bob drop"});
        // The fold does not end the opening, because the user has still to move. His own opening
        // then completes the round, although he is the only one left in the hand.
        QCOMPARE(t.gm()->gameState(), int(S::OPENING));
        t.feed({"eLaMutare me", "mutare me open 10"});
        QCOMPARE(t.gm()->gameState(), int(S::DRAW));
        t.chat.clear();
        t.feed({"indicatie rezultat me", "castiga me"});
        QCOMPARE(t.chat, QStringList{"Dealer: me won uncontested."});

        // Split: both seats get a share, one Dealer line each, in the order given.
        TableHarness s;
        QSignalSpy winners(s.gm(), &GameManager::chipsToWinners);
        s.twoPlayerHand();
        s.feed({"mutare bob open 10", "mutare me open 10", "mutare bob draw 0", "mutare me draw 0",
                "indicatie rezultat me 14 0 14 1 13 2 9 3 4 0 bob 14 2 14 3 13 3 9 0 4 1"});
        s.chat.clear();
        // A name given twice keeps both shares, so seat 3 appears twice and there are three chat
        // lines for two players.
        s.feed("split bob me bob");
        QCOMPARE(winners.at(0).at(0).value<QList<int>>(), (QList<int>{3, 0, 3}));
        QCOMPARE(s.chat.size(), 3);
        QVERIFY(s.chat.at(0).startsWith("Dealer: bob won with  ("));
        QVERIFY(s.chat.at(1).startsWith("Dealer: me won with  ("));
    }

    void spectatorTakesSeat() {
        TableHarness t;
        t.feed({"alatura bob 1500", "iaLoc bob 3", "spectator alatura me 1000"});
        // The spectator line makes the user a watcher without listing him, so he has no player
        // entry yet.
        QVERIFY(t.gm()->iAmSpectator());
        QVERIFY(!t.p("me"));
        QCOMPARE(t.gm()->myStatus(), int(S::WATCHER));
        QVERIFY(t.gm()->bannerVisible());
        QVERIFY(t.gm()->freeSeatsVisible());
        QVERIFY(!t.gm()->actionBarVisible());
        // A spectator cannot be seated before the server lists him.
        t.feed("iaLoc me 2");
        QVERIFY(!t.p("me"));
        t.feed({"alatura me 1000", "iaLoc me 2"});
        // Listed first and seated second, he becomes a player. With bob that makes two seated
        // players, which starts the ready timer.
        QCOMPARE(t.p("me")->tablePos, 2);
        QCOMPARE(t.gm()->myStatus(), int(S::PLAYING));
        QVERIFY(!t.gm()->iAmSpectator());
        QVERIFY(!t.gm()->bannerVisible());
        QVERIFY(!t.gm()->freeSeatsVisible());
        QVERIFY(t.gm()->actionBarVisible());
        QVERIFY(t.gm()->readyTimer()->isActive());
    }

    // Joining while a hand runs: the summary lists the players, replays the
    // moves, and the hand's result is not applied until the next hand start.
    void joinMidHand() {
        TableHarness t;
        QSignalSpy winners(t.gm(), &GameManager::chipsToWinners);
        t.feed({"alatura me 1000", "rezumat 1. eAici ana 500 2. eAici bob 700 3. mutare ana open 10 4. nuEAici bob",
                "iaLoc ana 1"});
        QVERIFY(t.p("ana"));
        QVERIFY(!t.p("bob"));
        // The summary gives 500 and the replayed opening takes 10, so a replayed move costs points
        // just as a live one does.
        QCOMPARE(t.p("ana")->score, 490.0);
        QVERIFY(t.chat.contains("Dealer: ana opened with 10"));
        t.feed({"indicatie rezultat ana 14 0 14 1 13 2 9 3 4 0", "castiga ana", "split ana"});
        QCOMPARE(winners.size(), 0);
        // The value -1 stands for a face that is not known, so the result line left no cards
        // behind. Once incepe has come, the same castiga line does reach the winner signal.
        QCOMPARE(t.p("ana")->cards[0].val, -1);
        t.feed({"gata ana", "incepe", "castiga ana"});
        QCOMPARE(winners.size(), 1);
    }

    void timeoutMove_data() {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QList<int>>("cardsDown");
        QTest::addColumn<bool>("viaDrawTimer");
        QTest::addColumn<QString>("expected");
        // These lines run after twoPlayerHand: toDraw completes the opening, and toBet adds two
        // draws of no cards to reach the betting.
        const QStringList toDraw = {"mutare bob open 10", "mutare me open 10"};
        const QStringList toBet = toDraw + QStringList{"mutare bob draw 0", "mutare me draw 0"};
        QTest::newRow("opening") << QStringList{} << QList<int>{} << false << "mutare drop";
        // Cards already face down are handed in on a timeout, here 2 of them at positions 0 and 3.
        QTest::newRow("draw, cards 0 and 3 down") << toDraw << QList<int>{0, 3} << false << "mutare draw 2 0 3 ";
        QTest::newRow("draw, none down") << toDraw << QList<int>{} << false << "mutare draw 0 ";
        QTest::newRow("betting, nothing bet") << toBet << QList<int>{} << false << "mutare check";
        // His bet of 20 equals the current bet, so nothing is due and a check is enough. In the
        // next row 10 raised by 10 makes 20 against his own 10, and the timeout folds.
        QTest::newRow("betting, own bet equals") << toBet + QStringList{"mutare me bet 20", "mutare bob call"}
                                                 << QList<int>{} << false << "mutare check";
        QTest::newRow("betting, something due")
            << toBet + QStringList{"mutare me bet 10", "mutare bob raise 10"} << QList<int>{} << false
            << "mutare drop";
        // Sitting out: the turn itself makes the move; the draw waits for its timer.
        QTest::newRow("draw, sitting out") << toDraw + QStringList{"sit_out me"} << QList<int>{} << true
                                           << "mutare draw 0 ";
    }
    void timeoutMove() {
        QFETCH(QStringList, setup);
        QFETCH(QList<int>, cardsDown);
        QFETCH(bool, viaDrawTimer);
        QFETCH(QString, expected);
        TableHarness t;
        t.twoPlayerHand();
        t.feed(setup);
        // The taps come after the setup because cards can be turned down once the draw phase is
        // reached, even before the user's turn is announced.
        for (int i : cardsDown) t.gm()->toggleCard(i);
        // Cleared before the turn line, so that sent holds just what the turn or the timeout
        // produces.
        t.sent.clear();
        t.feed("eLaMutare me");
        if (viaDrawTimer) {
            // For a user who sits out, the draw turn sends nothing yet and starts a timer. Its
            // 2500 ms are checked first and then cut to 1 ms.
            QVERIFY(t.sent.isEmpty());
            QVERIFY(t.gm()->drawTimer()->isActive());
            QCOMPARE(t.gm()->drawTimer()->interval(), 2500);
            t.gm()->drawTimer()->start(1);
            QTRY_COMPARE_WITH_TIMEOUT(t.sent, QStringList{expected}, GENEROUS_WAIT_MS);
            return;
        }
        t.gm()->onCommand(QStringLiteral("timeout"));
        QCOMPARE(t.sent, QStringList{expected});
    }

    void timeoutOutsideTurn() {
        TableHarness t;
        t.feed({"alatura me 1000", "iaLoc me 0"});
        t.gm()->timeOutMove(); // no hand phase yet
        t.twoPlayerHand();
        t.feed("eLaMutare bob");
        // It is bob's turn, so a timeout on the user's side must not send a move.
        t.gm()->onCommand(QStringLiteral("timeout"));
        QCOMPARE(t.sent, QStringList{});
        // The user's turn is over with the hand: a late sit-out moves nothing.
        t.feed({"eLaMutare me", "castiga bob"});
        t.sent.clear();
        t.feed("sit_out me");
        QCOMPARE(t.sent, QStringList{});
        // During his own opening turn it folds at once.
        t.feed({"start_playing me", "gata me", "gata bob", "incepe", "eLaMutare me", "sit_out me"});
        QCOMPARE(t.sent, QStringList{"mutare drop"});
    }

    void backgroundSitOut() {
        TableHarness t;
        t.twoPlayerHand();
        quarlixPoker::active = false;
        t.gm()->activeChanged();
        // activeChanged only sends the request. The status follows when the server's own sit_out
        // line arrives, which the next feed plays.
        QCOMPARE(t.takeSent(), QStringLiteral("sit_out me"));
        t.feed("sit_out me");
        QCOMPARE(t.gm()->myStatus(), int(S::SITTING));
        QVERIFY(t.gm()->rejoinVisible());
        QVERIFY(!t.gm()->actionBarVisible());
        QVERIFY(t.gm()->standUpVisible());
        QVERIFY(!t.gm()->sitOutVisible());
        t.feed("castiga bob");
        // When the hand ends while he is sitting out in the background, the table asks to give up
        // his seat.
        QCOMPARE(t.takeSent(), QStringLiteral("lasaLoc me"));
        quarlixPoker::active = true;
        t.gm()->activeChanged();
        // Coming back asks to play again. He still has his seat, because no lasaLoc line has come
        // from the server.
        QCOMPARE(t.takeSent(), QStringLiteral("start_playing"));
        t.feed("start_playing me");
        QVERIFY(t.gm()->actionBarVisible() && t.gm()->sitOutVisible() && !t.gm()->rejoinVisible());
        // Playing again: the background sends the sit-out again.
        quarlixPoker::active = false;
        t.gm()->activeChanged();
        QCOMPARE(t.takeSent(), QStringLiteral("sit_out me"));
    }

    void userRoles_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<bool>>("shown"); // bar, stand up, sit out, rejoin, banner, free seats
        QTest::newRow("spectator") << QStringList{"spectator alatura me 100"}
                                   << QList<bool>{false, false, false, false, true, true};
        // Standing up leads to the same controls as watching from the start.
        QTest::newRow("stood up") << QStringList{"alatura me 100", "iaLoc me 1", "lasaLoc me"}
                                  << QList<bool>{false, false, false, false, true, true};
        // Listed without a seat is a state of its own: there is no banner and no free seats, just
        // the rejoin control.
        QTest::newRow("listed, no seat") << QStringList{"alatura me 100"}
                                         << QList<bool>{false, false, false, true, false, false};
        QTest::newRow("seated, playing") << QStringList{"alatura me 100", "iaLoc me 1"}
                                         << QList<bool>{true, true, true, false, false, false};
        QTest::newRow("playing again") << QStringList{"alatura me 100", "iaLoc me 1", "sit_out me", "start_playing me"}
                                       << QList<bool>{true, true, true, false, false, false};
        QTest::newRow("seated, sitting out") << QStringList{"alatura me 100", "iaLoc me 1", "sit_out me"}
                                             << QList<bool>{false, true, false, true, false, false};
    }
    void userRoles() {
        QFETCH(QStringList, lines);
        QFETCH(QList<bool>, shown);
        TableHarness t;
        t.feed(lines);
        const GameManager *g = t.gm();
        // The flags are compared by position, so their order must follow the column comment in
        // userRoles_data.
        const QList<bool> got = {g->actionBarVisible(), g->standUpVisible(), g->sitOutVisible(),
                                 g->rejoinVisible(),    g->bannerVisible(),  g->freeSeatsVisible()};
        QCOMPARE(got, shown);
    }

    void readyTimer() {
        TableHarness t;
        t.feed({"alatura bob 1500", "iaLoc bob 3", "alatura me 1000", "iaLoc me 0"});
        QVERIFY(t.gm()->readyTimer()->isActive());
        t.feed("pleaca bob");
        // One seated player is not enough for a hand, so the timer stops when bob goes and runs
        // again when he is back.
        QVERIFY(!t.gm()->readyTimer()->isActive());
        // A hand start does not stop it: "gata" leaves during the hand.
        t.feed({"alatura bob 1500", "iaLoc bob 3"});
        QVERIFY(t.gm()->readyTimer()->isActive());
        t.feed("incepe");
        QVERIFY(t.gm()->readyTimer()->isActive());
        // A spectator never signals readiness.
        TableHarness s;
        s.feed({"spectator alatura me 5", "alatura bob 1500", "iaLoc bob 3", "alatura ana 1500", "iaLoc ana 4"});
        // Two other players are seated here, which would be enough to start the timer if the user
        // were one of them.
        QVERIFY(!s.gm()->readyTimer()->isActive());
    }

    void phaseRules() {
        // A player who never sent ready holds nothing up and is out of the max raise.
        TableHarness t;
        QSignalSpy myTurn(t.gm(), &GameManager::actionMyTurn);
        // cid has a seat and 10 points but sends no gata, so he is outside the hand. Counting him
        // would lower the maximum raise from min(500, 300) = 300 to 10.
        t.feed({"alatura bob 300", "iaLoc bob 3", "alatura me 500", "iaLoc me 0", "alatura cid 10", "iaLoc cid 4",
                "gata bob", "gata me", "incepe", "eLaMutare me"});
        // Nobody opened: current bet 0, max raise 300 (the slider then runs 1 to 299).
        QCOMPARE(myTurn.last().at(0).toInt(), 0);
        QCOMPARE(myTurn.last().at(1).toInt(), 300);
        QCOMPARE(myTurn.last().at(4).toInt(), 1);
        t.feed({"mutare me open 10", "mutare bob open 10"});
        // The two ready players have opened, and the round ends without waiting for cid.
        QCOMPARE(t.gm()->gameState(), int(S::DRAW));
        t.feed({"mutare me draw 1", "mutare bob draw 2"});
        QCOMPARE(t.gm()->gameState(), int(S::PLACE_BET));
        // Betting starts with the opening amount as the smallest raise, and a raise of 50 then
        // makes 50 the smallest.
        QCOMPARE(t.gm()->minimRaise(), 10);
        t.feed("mutare bob raise 50");
        QCOMPARE(t.gm()->minimRaise(), 50);

        // Worked betting example: bet 10, raise 20, call.
        TableHarness w;
        w.twoPlayerHand();
        w.feed({"mutare bob open 10", "mutare me open 10", "mutare bob draw 0", "mutare me draw 0",
                "mutare me bet 10", "mutare bob raise 20"});
        // A raise comes on top of the current bet: 10 + 20 = 30, which bob pays from 1490. The
        // user has already put in 10, so his call costs 20 more and takes him from 980 to 960.
        QCOMPARE(w.gm()->currentBet(), 30);
        QCOMPARE(w.p("bob")->bet, 30);
        QCOMPARE(w.p("bob")->score, 1460.0);
        QCOMPARE(w.gm()->minimRaise(), 20);
        w.feed("mutare me call");
        QCOMPARE(w.p("me")->bet, 30);
        QCOMPARE(w.p("me")->score, 960.0);

        // Folded: another player's turn resets the bar instead of pre-selects.
        QSignalSpy init(w.gm(), &GameManager::actionInit);
        QSignalSpy other(w.gm(), &GameManager::actionOtherTurn);
        w.feed({"mutare me drop", "eLaMutare bob"});
        QCOMPARE(init.size(), 1);
        QCOMPARE(other.size(), 0);
    }

    void sitDownMidHand() {
        TableHarness t;
        t.twoPlayerHand();
        t.feed({"alatura cid 800", "iaLoc cid 5"});
        // Whoever sits down during a hand counts as folded in it but as playing at the table, so
        // the opening below ends without a move by cid.
        QCOMPARE(t.p("cid")->state, int(S::DROPED));
        QCOMPARE(t.p("cid")->gameState, int(S::PLAYING));
        t.feed({"mutare bob open 10", "mutare me open 10"});
        QCOMPARE(t.gm()->gameState(), int(S::DRAW));
        // Listed alone: never drawn, a hand start does not seat him.
        QSignalSpy redraw(t.gm(), &GameManager::seatsRedrawn);
        t.feed({"alatura dan 5", "pleaca dan", "iaLoc ghost 2", "iaLoc cid 6"});
        // cid keeps seat 5 although seat 6 was sent. The other lines concern players without a
        // seat, so the seats must not be redrawn.
        QCOMPARE(t.p("cid")->tablePos, 5);
        QCOMPARE(redraw.size(), 0);
    }

    void scoreDuringMyTurn() {
        TableHarness t;
        QSignalSpy dragger(t.gm(), &GameManager::actionDragger);
        t.twoPlayerHand();
        t.feed({"eLaMutare me", "rating bob 200"});
        // With the user on turn, bob's new 200 points lower the maximum raise to min(1000, 200),
        // and the bar is told at once.
        QCOMPARE(dragger.size(), 1);
        QCOMPARE(dragger.at(0).at(0).toInt(), 200);
        // After the hand end the stale turn name refreshes nothing.
        t.feed({"castiga me", "rating bob 300"});
        QCOMPARE(dragger.size(), 1);
        QCOMPARE(t.p("bob")->score, 300.0);
    }

    void hostKickButtons() {
        TableHarness t;
        QSignalSpy kick(t.gm(), &GameManager::kickShown);
        t.feed({"gazda me", "alatura me 100", "iaLoc me 0", "alatura bob 100", "iaLoc bob 3"});
        // The user is the host and may remove others but not himself, and only between hands. The
        // start of a hand takes the mark from bob, cid gets none while it runs, and the end gives
        // it to both.
        QVERIFY(t.p("bob")->kick);
        QVERIFY(!t.p("me")->kick);
        t.feed({"gata me", "gata bob", "incepe"});
        QVERIFY(!t.p("bob")->kick);
        t.feed({"alatura cid 100", "iaLoc cid 4"});
        QVERIFY(!t.p("cid")->kick);
        t.feed("castiga bob");
        QVERIFY(t.p("bob")->kick && t.p("cid")->kick && !t.p("me")->kick);
    }

    void reorder_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("pos");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("order");
        // The user leads the list, so he moves from index 0 to index 2, and me, a, b, c becomes a,
        // b, me, c.
        QTest::newRow("me first moves to pos") << "me" << 2 << "me" << QStringList{"a", "b", "me", "c"};
        // With someone else in front, the last entry c moves to index 1. The name x in the line
        // matches nobody and changes nothing.
        QTest::newRow("otherwise the last moves") << "a" << 1 << "x" << QStringList{"a", "c", "me", "b"};
        // Four players have the indexes 0 to 3, so 4 leaves the list as it was.
        QTest::newRow("out of range") << "me" << 4 << "me" << QStringList{"me", "a", "b", "c"};
    }
    void reorder() {
        QFETCH(QString, first);
        QFETCH(int, pos);
        QFETCH(QString, name);
        QFETCH(QStringList, order);
        TableHarness t;
        const QStringList all = first == "me" ? QStringList{"me", "a", "b", "c"} : QStringList{"a", "me", "b", "c"};
        for (const QString &n : all) t.feed("alatura " + n + " 10");
        t.feed(QStringLiteral("indicatie alaturaend %1 %2").arg(pos).arg(name));
        QStringList got;
        for (const auto &p : t.gm()->players()) got << p.name;
        QCOMPARE(got, order);
    }

    // Fault decisions: bad card words, unseated players, unknown faces, huge amounts.
    void hostileInput() {
        TableHarness t;
        QSignalSpy chips(t.gm(), &GameManager::chipsBet);
        QSignalSpy winners(t.gm(), &GameManager::chipsToWinners);
        t.twoPlayerHand();
        // A score that is no number leaves a listed player's points alone; a new one is listed at 0.
        t.feed({"alatura bob lots", "rezumat 1. eAici bob x 2. eAici ned y"});
        QCOMPARE(t.p("bob")->score, 1500.0);
        QCOMPARE(t.p("ned")->score, 0.0);
        // Deal with an out-of-range value and a missing pair: those cards stay as they were.
        t.feed("incepe");
        t.feed("indicatie deal 14 0 15 1 13 9 9");
        // The pair 14 0 is stored as 12. Then 15 is no card value, 9 is no suit, and the last 9
        // has no partner. The new incepe must also have forgotten the cards of the earlier deal,
        // or those positions would still be known.
        QCOMPARE(t.p("me")->cards[0].val, 12);
        QVERIFY(!t.p("me")->known[1] && !t.p("me")->known[2] && !t.p("me")->known[3] && !t.p("me")->known[4]);
        // A listed player without a seat moves no chips and takes no winner's seat.
        t.feed({"alatura zed 100", "gata zed", "mutare zed bet 5"});
        // The bet is still paid, 100 - 5 = 95, but no chips are signalled because he has no seat.
        QCOMPARE(t.p("zed")->score, 95.0);
        QCOMPARE(chips.size(), 0);
        // Hostile amounts are held to 32 bits.
        t.feed({"mutare bob bet 99999999999999", "mutare me raise 99999999999999"});
        // The raise comes on top of a bet already at the maximum, so the sum has to stay there and
        // not wrap round to a negative number.
        QCOMPARE(t.gm()->currentBet(), std::numeric_limits<qint32>::max());
        QCOMPARE(t.gm()->minimRaise(), std::numeric_limits<qint32>::max());
        t.feed("mutare me open x");
        QCOMPARE(t.gm()->currentBet(), std::numeric_limits<qint32>::max());
        // Contested winner whose faces are not all known: empty cards text.
        t.feed("indicatie rezultat bob 14 0 14 1 13 2 9 3 99 0 zed 2 0 3 0 4 0 5 0 6 0");
        t.chat.clear();
        t.feed("split zed bob me");
        // zed has no seat and is missing from the seats, yet he keeps his chat line, so the two
        // lists differ in length.
        QCOMPARE(winners.at(0).at(0).value<QList<int>>(), (QList<int>{3, 0}));
        // The pair 99 0 is no card, which leaves four known faces for bob, too few to name a best
        // hand.
        QCOMPARE(t.chat.at(1), QStringLiteral("Dealer: bob won with  ()."));
        QVERIFY(t.chat.at(0).startsWith("Dealer: zed won with  (") && t.chat.at(0) != "Dealer: zed won with  ().");
        // The user's own faces from the deal are the only ones known: not five.
        QCOMPARE(t.chat.at(2), QStringLiteral("Dealer: me won with  ()."));
    }
};

QTEST_MAIN(tst_GameManager)
#include "tst_GameManager.moc"
