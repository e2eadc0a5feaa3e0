/*
 * Runs the whole table screen against a fake server on the local machine, from the connection
 * through the auth reply to a complete two-player hand. open() brings up the server, then the
 * window, and normally answers the auth line; serve() then sends protocol lines and returns once
 * the client has worked through them. Results are read from the screen's own objects, from the
 * lines the server received and from the commands gathered in _bus. cleanup() takes everything
 * down after each test or data row, in an order that respects who owns what.
 */
#include "FakeAds.h"
#include "FakeSocketServer.h"
#include "RenderToPng.h"
#include "StalledListener.h"
#include "TestWaits.h"

#include "HeaderWindow.h"
#include "util/CustomButton.h"
#include "game/ErrorWindow.h"
#include "util/ArtPiece.h"
#include "game/GameWindow.h"
#include "game/SocketManager.h"
#include "game/joc/DisplayManager.h"
#include "game/joc/GameManager.h"
#include "game/joc/GameProperties.h"
#include "game/joc/TableDisplay.h"
#include "game/joc/components/ActionManager.h"
#include "game/joc/components/BetActionContainer.h"
#include "game/joc/components/Card.h"
#include "game/joc/components/CustomMultilineButton.h"
#include "game/joc/components/DrawActionContainer.h"
#include "game/joc/components/OpenActionContainer.h"
#include "game/joc/components/Player.h"
#include "platform/Platform.h"
#include "quarlixPoker.h"
#include "util/BuildSettings.h"
#include "util/CustomButton.h"
#include "util/HitArea.h"
#include "util/Lang.h"

#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QtTest>
#include <memory>

namespace {
// The login "me" makes every later line about "me" concern the user himself, and the parameters
// give an opening of 10.
const QString AUTH_OK = QStringLiteral(
    "auth ok <r><where><game>poker</game><room>3</room></where><identity><login>me</login><id>7</id><time>0</time>"
    "<hash>x</hash></identity><content><game><nr>12</nr><access>0</access><timeout>20</timeout><rated>1</rated>"
    "<parameters>10</parameters></game></content></r>");
}

class tst_GameWindow : public QObject {
    Q_OBJECT

    FakeAds _ads;
    // Made anew for each test, so the port differs and no received lines carry over.
    std::unique_ptr<FakeSocketServer> _server;
    std::unique_ptr<QGraphicsScene> _scene;
    // Placed in the scene, which would delete it along with its other items. cleanup() deletes it
    // first and sets it to null.
    GameWindow *_w = nullptr;
    // Holds only the data part of each event, without its type.
    QList<QString> _bus;

    // A new table screen in a scene, connected to the fake server.
    void open(bool authenticate = true) {
        // The server comes first because its port has to be in the settings before the window is
        // made.
        _server = std::make_unique<FakeSocketServer>();
        BuildSettings s = BuildSettings::defaults();
        s.socketHost = QStringLiteral("127.0.0.1");
        s.socketPort = _server->port();
        BuildSettings::setForTest(s);
        _scene = std::make_unique<QGraphicsScene>(0, 0, 800, 480);
        _w = new GameWindow(QStringLiteral("A1"), QStringLiteral("C1"));
        _bus.clear();
        connect(_w, &BaseWindow::gameEvent, this, [this](const GameEvent &e) { _bus << e.data; });
        _scene->addItem(_w);
        QTRY_VERIFY_WITH_TIMEOUT(_server->hasClient() && !_server->authLine().isEmpty(), GENEROUS_WAIT_MS);
        // The line consists of "auth" and the two constructor arguments, in that order.
        QCOMPARE(_server->authLine(), QStringLiteral("auth A1 C1"));
        // The auth picture shows that the client is now waiting for a reply. With authenticate set
        // to false, the test takes over at this point.
        QTRY_VERIFY_WITH_TIMEOUT(_w->authArt() != nullptr, GENEROUS_WAIT_MS);
        if (authenticate) {
            _server->sendLine(AUTH_OK);
            QTRY_VERIFY_WITH_TIMEOUT(_w->router()->isVisible(), GENEROUS_WAIT_MS);
        }
    }
    // Lines from the server, then wait until the last one has been applied.
    void serve(const QStringList &lines) {
        // The connection keeps lines in order, so a pong for the closing ping means that
        // everything sent before it has been read. Pongs are counted because those of earlier
        // calls may still be in the list. The wait needs a client that is connected and past the
        // auth reply.
        for (const QString &l : lines) _server->sendLine(l);
        _server->sendLine(QStringLiteral("numarJoc mark"));
        _server->sendLine(QStringLiteral("ping"));
        const int before = int(_server->receivedLines().count(QStringLiteral("pong")));
        QTRY_VERIFY_WITH_TIMEOUT(_server->receivedLines().count(QStringLiteral("pong")) > before,
                                 GENEROUS_WAIT_MS);
    }
    GameManager *gm() const { return _w->router()->gameManager(); }
    // The user's moves as the server saw them, without the pongs that serve() causes. Call
    // clearReceived() between steps, or older moves stay in the list.
    QStringList moves() const {
        QStringList out;
        for (const QString &l : _server->receivedLines())
            if (l != QLatin1String("pong")) out << l;
        return out;
    }

private slots:
    void initTestCase() {
        Lang::populateLang(Lang::EN_LANG);
        Platform::setAds(&_ads);
        // These four values return in the command to the header, with the score after the name: a
        // score of 700 gives "userDataChanged Ion 700 5 RO ". The empty e-mail leaves the blank at
        // the end, which the comparisons must keep.
        HeaderWindow::_userName = QStringLiteral("Ion");
        HeaderWindow::_userLevel = QStringLiteral("5");
        HeaderWindow::_userCountry = QStringLiteral("RO");
        HeaderWindow::_userEmail = QString();
    }
    void cleanup() {
        // Also runs after a failed test, when there may be no window yet.
        if (_w) {
            _w->closeConnections();
            _w->cleanUp();
            // Has to come before the scene is reset: deleting an item takes it out of its scene,
            // whereas a scene that went first would delete the window and leave _w dangling.
            delete _w;
            _w = nullptr;
        }
        _scene.reset();
        _server.reset();
        _ads.calls.clear();
        // Objects handed to deleteLater() go now and do not linger into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void authGate() {
        open(false);
        // Sent ahead of the auth reply, so it must be dropped: no player "early" may turn up
        // later.
        _server->sendLine(QStringLiteral("alatura early 5"));
        _server->sendLine(QStringLiteral("xauth denied"));
        QTRY_VERIFY_WITH_TIMEOUT(_w->errorWindow()->isVisible(), GENEROUS_WAIT_MS);
        // True even though the reply was a refusal. It tells that the reply has arrived and lines
        // now pass, not that the login was accepted.
        QVERIFY(_w->authOK());
        QVERIFY(!gm()->player("early"));
        QVERIFY(!_w->router()->isVisible());
        QVERIFY(!_w->authArt());
        // Refused, yet the connection stays and lines reach the hidden table.
        serve({"alatura bob 5"});
        QVERIFY(gm()->player("bob"));
        QVERIFY(_w->socket()->isConnected());
    }

    void closedBeforeAuth() {
        open(false);
        _server->closeClient();
        QTRY_VERIFY_WITH_TIMEOUT(_w->errorWindow()->isVisible(), GENEROUS_WAIT_MS);
        // The picture is hidden here but still exists, unlike in authGate(), where the reply
        // removes it.
        QVERIFY(!_w->authArt()->isVisible());
        QVERIFY(!_w->connectArt());
    }

    // A server that takes the connection and never answers it, or never
    // takes it, ends behind the error screen as a failed connection does.
    void timedOutBeforeAuth_data() {
        // A stalled row points the client at a listener that never completes the connection. The
        // other row uses the fake server, which accepts but is never told to answer.
        QTest::addColumn<bool>("stalled");
        QTest::newRow("no connection") << true;
        QTest::newRow("no auth reply") << false;
    }
    void timedOutBeforeAuth() {
        QFETCH(bool, stalled);
        StalledListener listener;
        QVERIFY(listener.port() != 0);
        // Set up by hand because open() waits for the auth line, which never arrives in the
        // stalled row.
        _server = std::make_unique<FakeSocketServer>();
        BuildSettings s = BuildSettings::defaults();
        s.socketHost = QStringLiteral("127.0.0.1");
        s.socketPort = stalled ? listener.port() : _server->port();
        BuildSettings::setForTest(s);
        _scene = std::make_unique<QGraphicsScene>(0, 0, 800, 480);
        QElapsedTimer clock;
        clock.start();
        _w = new GameWindow(QStringLiteral("A1"), QStringLiteral("C1"));
        _scene->addItem(_w);
        // The socket belongs to the window, so its limits can be shortened only once the window
        // exists. Each row runs into a different one of the two.
        _w->socket()->setConnectTimeout(500);
        _w->socket()->setAuthTimeout(500);
        if (!stalled) {
            QTRY_VERIFY_WITH_TIMEOUT(_w->authArt() != nullptr, GENEROUS_WAIT_MS);
            QVERIFY(!_w->errorWindow()->isVisible());
        }
        QTRY_VERIFY_WITH_TIMEOUT(_w->errorWindow()->isVisible(), GENEROUS_WAIT_MS);
        // By the short time-outs, well before the usual ones.
        QVERIFY(clock.elapsed() < SocketManager::CONNECT_TIMEOUT_MS / 2);
        QVERIFY(!_w->socket()->isConnected());
        // The rows stop at different stages, so either picture may be missing altogether or merely
        // hidden.
        QVERIFY(!_w->connectArt() || !_w->connectArt()->isVisible());
        QVERIFY(!_w->authArt() || !_w->authArt()->isVisible());
        // Only this row had a client at the fake server, and the client must hang up by itself.
        if (!stalled) QTRY_VERIFY_WITH_TIMEOUT(!_server->hasClient(), GENEROUS_WAIT_MS);
    }

    // A score word the header's command line could not carry as one word.
    void ratingThatWouldSplit() {
        open();
        // The tab would cut "5\t00" into two words and shift the level and country behind it. The
        // first rating must therefore send nothing, and the bus holds the second one alone.
        serve({"rating me 5\t00", "rating me 700"});
        QCOMPARE(_bus, QStringList{"userDataChanged Ion 700 5 RO "});
    }

    void outOfPoints_data() {
        QTest::addColumn<QStringList>("ratings");
        QTest::addColumn<bool>("fires");
        QTest::newRow("0") << QStringList{"0"} << true;
        // Zero is judged as a number, not by comparing the text with "0".
        QTest::newRow("0.0") << QStringList{"0.0"} << true;
        // A better score that follows does not call off the timer once it has started.
        QTest::newRow("0 then 500") << QStringList{"0", "500"} << true;
        // Text that is no number must not pass for zero, although a plain conversion would return
        // 0 for it. The same goes for the empty score below.
        QTest::newRow("not a number") << QStringList{"x"} << false;
        QTest::newRow("empty") << QStringList{""} << false;
        QTest::newRow("500") << QStringList{"500"} << false;
    }
    void outOfPoints() {
        QFETCH(QStringList, ratings);
        QFETCH(bool, fires);
        open();
        QStringList lines;
        for (const QString &r : ratings) lines << "rating me " + r;
        serve(lines);
        // The header hears of it at once, also while the user only watches.
        QCOMPARE(_bus.first(), "userDataChanged Ion " + ratings.first() + " 5 RO ");
        QCOMPARE(_w->discTimer()->isActive(), fires);
        if (!fires) return;
        // The real delay is checked first and then replaced by 1 ms, so the test need not sit
        // through five seconds.
        QCOMPARE(_w->discTimer()->interval(), 5000);
        QVERIFY(_ads.calls.isEmpty());
        _w->discTimer()->start(1);
        // Either call will do, as the screen may show an advertisement or only ask for one to be
        // loaded.
        QTRY_VERIFY_WITH_TIMEOUT(_ads.calls.contains("showInterstitial") ||
                                     _ads.calls.contains("loadInterstitial"),
                                 GENEROUS_WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(_w->errorWindow()->isVisible(), GENEROUS_WAIT_MS);
        QCOMPARE(_w->errorWindow()->bodyText(), Lang::getLang("buy_points"));
        // Running out of points also ends the connection from the client's side.
        QTRY_VERIFY_WITH_TIMEOUT(!_server->hasClient(), GENEROUS_WAIT_MS);
    }

    void leftBeforeOutOfPoints() {
        open();
        serve({"rating me 0"});
        QVERIFY(_w->discTimer()->isActive());
        // cleanup() makes these two calls again on the same window, so both must bear being called
        // twice.
        _w->closeConnections();
        _w->cleanUp();
        QVERIFY(!_w->discTimer()->isActive());
        // Lets events that are already waiting run, so that a late advertisement call would be
        // noticed.
        QTest::qWait(0);
        QVERIFY(!_ads.calls.contains("showInterstitial") && !_ads.calls.contains("loadInterstitial"));
    }

    void serverDisconnect_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("body");
        // A missing key and an empty one both lead to the default message, while an unknown key is
        // shown as it is.
        QTest::newRow("no key") << "deconecteaza" << Lang::getLang("standart_message28");
        QTest::newRow("empty key") << "deconecteaza " << Lang::getLang("standart_message28");
        QTest::newRow("key") << "deconecteaza standart_message07" << Lang::getLang("standart_message07");
        QTest::newRow("unknown key") << "deconecteaza no_such_key" << "no_such_key";
    }
    void serverDisconnect() {
        QFETCH(QString, line);
        QFETCH(QString, body);
        open();
        // Sent directly and not through serve(), because the client hangs up on this line and
        // would never answer the ping.
        _server->sendLine(line);
        QTRY_VERIFY_WITH_TIMEOUT(_w->errorWindow()->isVisible(), GENEROUS_WAIT_MS);
        QCOMPARE(_w->errorWindow()->bodyText(), body);
        QVERIFY(!_w->socket()->isConnected());
        QTRY_VERIFY_WITH_TIMEOUT(!_server->hasClient(), GENEROUS_WAIT_MS);
        // Close leaves the table through the command bus.
        emit _w->errorWindow()->closeButton()->clicked();
        QVERIFY(_bus.contains("closeWindow gameWindow"));
    }

    // The fake server plays the whole two-player hand against the table screen;
    // the user's moves are taps on the action bar and on his cards.
    void wholeHand() {
        open();
        // The login from the auth reply decides which player counts as the user.
        QCOMPARE(GameProperties::_numeUtl, QStringLiteral("me"));
        serve({"gazda bob", "alatura bob 1500", "iaLoc bob 3", "alatura me 1000", "iaLoc me 0", "gata bob"});
        TableDisplay *d = gm()->display();
        QVERIFY(d);
        QVERIFY(d->actionBar()->isVisible());
        QVERIFY(d->seatView("bob")->isVisible());
        // A seat view lies inside a parent item that carries its place on the table, so the
        // position is read from the parent.
        QCOMPARE(d->seatView("me")->parentItem()->pos(), QPointF(460, 290));
        RenderToPng::scene(_scene.get(), QRectF(0, 0, 800, 480), "table-1-seated.png");

        // Shortens the wait before the ready signal, which the client sends without a tap.
        gm()->readyTimer()->start(1);
        QTRY_COMPARE_WITH_TIMEOUT(moves(), QStringList{"gata"}, GENEROUS_WAIT_MS);
        _server->clearReceived();
        // The deal carries ten numbers, two for each of the five cards. Then bob opens with 10 and
        // the turn passes to the user.
        serve({"gata me", "incepe", "indicatie deal 14 0 14 1 13 2 9 3 4 0", "eLaMutare bob", "mutare bob open 10",
               "eLaMutare me"});
        Player *mine = d->seatView("me");
        QVERIFY(!mine->isCardFaceDown(0));
        QVERIFY(d->seatView("bob")->isTurnShown() == false && mine->isTurnShown());
        RenderToPng::scene(_scene.get(), QRectF(0, 0, 800, 480), "table-2-opening.png");
        // The clicked signal is sent straight from the button, so this step does not depend on
        // mouse positions or on what lies above it.
        emit d->actionBar()->openContainer()->open().green->clicked();
        QTRY_COMPARE_WITH_TIMEOUT(moves(), QStringList{"mutare open 10"}, GENEROUS_WAIT_MS);
        _server->clearReceived();

        // The server repeats the user's move back to him. With both players in for 10, the opening
        // round is over and the exchange begins.
        serve({"mutare me open 10"});
        QCOMPARE(gm()->gameState(), int(GameStates::DRAW));
        serve({"eLaMutare bob", "mutare bob draw 3", "eLaMutare me"});
        // Ends any movement still under way, so the taps meet cards that have settled.
        mine->finishCardAnimations();
        // Tap cards 2, 3 and 4 to turn them down for the exchange.
        for (int i : {2, 3, 4}) {
            // A copy of the list, so a tap that changes the card's children cannot upset the loop.
            // The tap area is found by its type.
            const auto kids = mine->cardView(i)->childItems();
            for (QGraphicsItem *k : kids)
                if (auto *tap = dynamic_cast<HitArea *>(k)) emit tap->clicked();
        }
        QVERIFY(mine->isCardFaceDown(2) && mine->isCardFaceDown(4) && !mine->isCardFaceDown(1));
        RenderToPng::scene(_scene.get(), QRectF(0, 0, 800, 480), "table-3-draw.png");
        emit d->actionBar()->drawContainer()->draw().green->clicked();
        // The move gives the number of cards and then their positions, counted from 0: three
        // cards, at 2, 3 and 4. The blank at the end is part of the line.
        QTRY_COMPARE_WITH_TIMEOUT(moves(), QStringList{"mutare draw 3 2 3 4 "}, GENEROUS_WAIT_MS);
        _server->clearReceived();

        // Six numbers for the three exchanged cards, two for each. They fill the places turned
        // down before, so card 2 must be face up again below.
        serve({"indicatie draw 13 0 2 2 5 1", "mutare me draw 3", "eLaMutare bob", "mutare bob bet 20",
               "eLaMutare me"});
        QCOMPARE(gm()->gameState(), int(GameStates::PLACE_BET));
        QVERIFY(!mine->isCardFaceDown(2));
        mine->finishCardAnimations();
        RenderToPng::scene(_scene.get(), QRectF(0, 0, 800, 480), "table-4-betting.png");
        emit d->actionBar()->betContainer()->callButton()->clicked();
        // A call names no amount, although bob has just bet 20.
        QTRY_COMPARE_WITH_TIMEOUT(moves(), QStringList{"mutare call"}, GENEROUS_WAIT_MS);
        _server->clearReceived();

        // Set up before the lines are served, since a spy records only what is emitted after it
        // was made.
        QSignalSpy chat(_w->router(), &DisplayManager::chatAdded);
        // The result lists each player's login followed by ten numbers, again two for each card.
        // This is what lets bob's hand be turned face up.
        serve({"mutare me call", "indicatie rezultat me 14 0 14 1 13 0 13 2 2 2 bob 12 0 12 1 7 2 7 3 5 0",
               "castiga me", "rating me 1030", "rating bob 1470"});
        d->seatView("bob")->finishCardAnimations();
        QVERIFY(mine->isWinnerShown());
        QVERIFY(!d->seatView("bob")->isCardFaceDown(0));
        bool dealerLine = false;
        // Only the start of the dealer's line is compared, so the wording inside the brackets
        // stays free.
        for (const auto &c : chat) dealerLine |= c.at(0).toString().startsWith("Dealer: me won with  (");
        QVERIFY(dealerLine);
        // Only the user's own rating goes to the header in this form, with 1030 between name and
        // level.
        QVERIFY(_bus.contains("userDataChanged Ion 1030 5 RO "));
        RenderToPng::scene(_scene.get(), QRectF(0, 0, 800, 480), "table-5-showdown.png");
        // The next hand's ready signal leaves by itself.
        QTRY_VERIFY_WITH_TIMEOUT(moves().contains("gata"), GENEROUS_WAIT_MS);
    }
};

QTEST_MAIN(tst_GameWindow)
#include "tst_GameWindow.moc"
