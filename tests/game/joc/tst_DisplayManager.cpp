/*
 * Feeds server lines to a table and checks what reaches the user: chat lines, the unread counter,
 * player states and the signals for cards and winners. Each test builds its own TableHarness,
 * whose router is the DisplayManager and whose gm() is the GameManager that holds the players. The
 * harness collects chat lines and outgoing lines, so a test clears or takes them before the step
 * it judges. Results and winners are ignored until a hand start has been seen, so tests that
 * expect them feed one first.
 */
#include "TableHarness.h"

#include "util/Lang.h"

#include <QtTest>

class tst_DisplayManager : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Lang::populateLang(Lang::EN_LANG); }

    void moveRecords_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("state");
        QTest::newRow("open") << "bob open 10" << "Dealer: bob opened with 10" << int(GameStates::OPENING);
        QTest::newRow("draw") << "bob draw 3" << "Dealer: bob changed 3" << int(GameStates::DRAW);
        QTest::newRow("drop") << "bob drop" << "Dealer: bob folds" << int(GameStates::DROPED);
        QTest::newRow("fold") << "bob fold" << "Dealer: bob folds" << int(GameStates::DROPED);
        QTest::newRow("bet") << "bob bet 20" << "Dealer: bob bets 20" << int(GameStates::PLACED_BET);
        QTest::newRow("raise") << "bob raise 20" << "Dealer: bob raises bet with 20" << int(GameStates::PLACED_BET);
        QTest::newRow("call") << "bob call" << "Dealer: bob calls" << int(GameStates::PLACED_BET);
        QTest::newRow("check") << "bob check" << "Dealer: bob check" << int(GameStates::CHECK);
        // An unknown action or an unreadable bet drops the whole record, with no chat line and no
        // new state. A draw is different: its count is printed as it came and the state still
        // changes.
        QTest::newRow("unknown action") << "bob dance 5" << "" << int(GameStates::NOTHING);
        QTest::newRow("amount not a number") << "bob bet lots" << "" << int(GameStates::NOTHING);
        QTest::newRow("draw count not a number") << "bob draw x" << "Dealer: bob changed x" << int(GameStates::DRAW);
        // Unlisted names still get their Dealer line.
        QTest::newRow("unlisted") << "zed call" << "Dealer: zed calls" << int(GameStates::NOTHING);
    }
    void moveRecords() {
        QFETCH(QString, move);
        QFETCH(QString, line);
        QFETCH(int, state);
        TableHarness t;
        t.twoPlayerHand();
        t.chat.clear();
        // Dealer lines are shown but not counted as unread, so the counter must be the same before
        // and after the move.
        const QString unread = t.router->unreadText();
        t.feed("mutare " + move);
        QCOMPARE(t.chat, line.isEmpty() ? QStringList{} : QStringList{line});
        // The state belongs to bob even in the unlisted row, where the move of zed must leave it
        // alone.
        QCOMPARE(t.p("bob")->state, state);
        QCOMPARE(t.router->unreadText(), unread);
    }

    void summary_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("chat");
        // Entries take effect in order: the second lists bob and the fourth removes him, so ana
        // alone remains. The third is replayed and gives its Dealer line.
        QTest::newRow("example") << "rezumat 1. eAici ana 500 2. eAici bob 700 3. mutare ana open 10 4. nuEAici bob"
                                 << QStringList{"ana"} << QStringList{"Dealer: ana opened with 10"};
        // One character goes before the first word is read, so eAici has already become Aici and
        // is not recognised. In the next row the passes remove 1, the blank and 2 and arrive
        // exactly at eAici.
        QTest::newRow("no full stop") << "rezumat eAici ana 500" << QStringList{} << QStringList{};
        // Without a full stop and blank one character goes per pass, and the entry word is still read.
        QTest::newRow("no full stop, one character before the entry")
            << "rezumat 1 2eAici ana 500" << QStringList{"ana"} << QStringList{};
        // The repeated part puts 900000 characters before the entry, and nobody is expected to be
        // listed.
        QTest::newRow("long line without full stop")
            << "rezumat " + QString("ab ").repeated(300000) + "eAici ana 5" << QStringList{} << QStringList{};
        // Markers of two digits work like those of one, and the extra words x y after a complete
        // entry are ignored.
        QTest::newRow("long marker") << "rezumat 1. eAici ana 500 10. mutare ana open 10 11. eAici bob 7 x y"
                                     << QStringList{"ana", "bob"} << QStringList{"Dealer: ana opened with 10"};
        QTest::newRow("move last") << "rezumat 1. eAici ana 500 2. mutare ana bet 5" << QStringList{"ana"}
                                   << QStringList{"Dealer: ana bets 5"};
        QTest::newRow("other entries skipped") << "rezumat 1. foo a b 2. eAici cid 5" << QStringList{"cid"}
                                               << QStringList{};
        QTest::newRow("cut short") << "rezumat 1. eAici" << QStringList{} << QStringList{};
        QTest::newRow("via indicatie") << "indicatie rezumat 1. eAici ana 500" << QStringList{"ana"} << QStringList{};
    }
    void summary() {
        QFETCH(QString, line);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, chat);
        TableHarness t;
        t.feed(line);
        QStringList got;
        for (const auto &p : t.gm()->players()) got << p.name;
        QCOMPARE(got, listed);
        QCOMPARE(t.chat, chat);
    }

    // Results of a hand under way when the screen opened are not shown.
    void resultsBeforeFirstHandStart() {
        TableHarness t;
        QSignalSpy winners(t.gm(), &GameManager::winnerShown);
        QSignalSpy cards(t.gm(), &GameManager::cardShown);
        t.feed({"alatura bob 100", "iaLoc bob 3", "alatura me 100", "iaLoc me 0",
                "indicatie rezultat bob 14 0 14 1 13 2 9 3 4 0", "castiga bob", "split bob me"});
        // Both players are seated and the lines are complete, yet nothing is shown. After aInceput
        // the same result line shows five cards and the split two winners.
        QCOMPARE(winners.size(), 0);
        QCOMPARE(cards.size(), 0);
        QVERIFY(t.chat.filter("Dealer").isEmpty());
        t.feed({"gata bob", "gata me", "indicatie aInceput", "indicatie rezultat bob 14 0 14 1 13 2 9 3 4 0",
                "split bob me"});
        QVERIFY(t.router->handStartSeen());
        QCOMPARE(winners.size(), 2);
        QCOMPARE(cards.size(), 5);
    }

    void dealAndDrawLists() {
        TableHarness watcher;
        QSignalSpy shown(watcher.gm(), &GameManager::cardShown);
        watcher.feed({"alatura bob 100", "iaLoc bob 3", "spectator alatura me 5", "incepe",
                      "indicatie deal 14 0 14 1 13 2 9 3 4 0"});
        // The user is a spectator, so the dealt cards are not his and none is shown.
        QCOMPARE(shown.size(), 0);

        TableHarness t;
        t.twoPlayerHand();
        QCOMPARE(t.p("me")->cards[3].val, 7);
        QCOMPARE(t.p("me")->cards[3].clr, 3);
        t.feed({"mutare bob open 10", "mutare me open 10"});
        t.gm()->toggleCard(1);
        // Tapping position 4 twice turns it down and up again, so just 1 and 3 are handed in. The
        // request gives the count first and then the positions.
        t.gm()->toggleCard(4);
        t.gm()->toggleCard(4);
        t.gm()->toggleCard(3);
        t.gm()->onCommand("draw");
        QCOMPARE(t.takeSent(), QStringLiteral("mutare draw 2 1 3 "));
        // After the request taps do nothing.
        t.gm()->toggleCard(0);
        QVERIFY(!t.p("me")->faceDown[0]);
        // The pairs go to the face-down positions in order; a bad pair leaves its card down.
        t.feed("indicatie draw 2 0 99 1");
        // Position 1 takes the pair 2 0, stored as 0 because stored values are 2 lower than sent
        // ones. The pair 99 1 was meant for position 3, which keeps its old 7 face down.
        QCOMPARE(t.p("me")->cards[1].val, 0);
        QVERIFY(t.p("me")->faceDown[3]);
        QCOMPARE(t.p("me")->cards[3].val, 7);
        // The card handed in is no longer his: no best hand is named from it.
        t.feed({"indicatie rezultat bob 2 0 3 0 4 0 5 0 7 1", "castiga me"});
        QCOMPARE(t.chat.last(), QStringLiteral("Dealer: me won with  ()."));
    }

    void chatCounter() {
        TableHarness t;
        QSignalSpy added(t.router.get(), &DisplayManager::chatAdded);
        t.feed({"chat ana: hi", "chat bob: <b>yo</b>", "alatura ana 5"});
        // The two chat lines and the join line count. The Dealer line that follows does not, and
        // chatAdded then carries false as its second argument.
        QCOMPARE(t.router->unreadText(), QStringLiteral("3"));
        QCOMPARE(t.chat.at(1), QStringLiteral("bob: <b>yo</b>"));
        QCOMPARE(t.chat.at(2), QStringLiteral("Attention: ana has joined the game."));
        t.feed("mutare ana open 5");
        QCOMPARE(t.router->unreadText(), QStringLiteral("3"));
        QCOMPARE(added.last().at(1).toBool(), false);
        // Opening the chat empties the counter, and lines that arrive while it is open are not
        // counted. After closing, the count starts from zero, so the next two lines give 2.
        t.router->toggleChat();
        QVERIFY(t.router->chatVisible());
        QCOMPARE(t.router->unreadText(), QString());
        t.feed("chat ana: again");
        QCOMPARE(t.router->unreadText(), QString());
        t.router->toggleChat();
        t.feed({"iaLocError", "pleaca nobody"});
        QCOMPARE(t.router->unreadText(), QStringLiteral("2"));
        QCOMPARE(t.chat.mid(t.chat.size() - 2),
                 (QStringList{"[system]: Momentan nu te poti aseza la masa (Ori nu ai sufieciente puncte, ori locul este "
                              "ocupat",
                              "Attention: nobody has left the game."}));
    }

    void ownJoinAndLeaveLines() {
        TableHarness t;
        t.feed("alatura me 100");
        // The user's own joining is silent, while his leaving gets a line and also removes him
        // from the players.
        QCOMPARE(t.chat, QStringList{});
        t.feed("pleaca me");
        QCOMPARE(t.chat, QStringList{"Attention: me has left the game."});
        QVERIFY(!t.p("me"));
    }

    void upwardLines() {
        TableHarness t;
        t.router->menuTapped();
        // The menu tap goes out on the bus and not to the server, so it does not appear in sent
        // below.
        QCOMPARE(t.bus, QStringList{"toggleTabWindow 2"});
        t.feed({"alatura me 10", "iaLoc me 0"});
        t.gm()->standUpTapped();
        t.gm()->sitOutTapped();
        t.gm()->rejoinTapped();
        QCOMPARE(t.sent, (QStringList{"lasaLoc me", "sit_out me", "start_playing"}));
    }

    void splitThreeWays() {
        TableHarness t;
        QSignalSpy winners(t.gm(), &GameManager::chipsToWinners);
        t.feed({"alatura a 10", "iaLoc a 1", "alatura b 10", "iaLoc b 2", "alatura c 10", "iaLoc c 4", "incepe",
                "indicatie rezultat", "split a b c", "castiga b c"});
        // A split passes on the seats of all its names in the order given. The line castiga uses
        // its first name alone, so c at seat 4 is left out.
        QCOMPARE(winners.at(0).at(0).value<QList<int>>(), (QList<int>{1, 2, 4}));
        QCOMPARE(winners.at(1).at(0).value<QList<int>>(), QList<int>{2});
    }
};

QTEST_MAIN(tst_DisplayManager)
#include "tst_DisplayManager.moc"
