/*
 * Drives a lobby window from outside and checks what comes back: text lines enter through a fake
 * socket server, web requests end at a fake web service, and results are read from the widgets,
 * the recorded requests and the events gathered in _bus. init() builds new fakes, a scene and a
 * busy indicator, open() creates the lobby and takes it past authentication, and serve() feeds it
 * lines and waits until they are handled. cleanup() closes and deletes the lobby before the things
 * it uses, then checks that no hold on the busy indicator is left. Settings, language, ratings and
 * the user's record are static state that outlives a test, so a test that changes one relies on
 * init() or on itself to put it right.
 */
#include "BusyHolds.h"
#include "FakeSocketServer.h"
#include "FakeWebService.h"
#include "LobbyScript.h"
#include "SceneTap.h"
#include "TestWaits.h"

#include "HeaderWindow.h"
#include "TabWindow.h"
#include "game/GameWindow.h"
#include "game/SocketManager.h"
#include "lobby/ErrorWindow.h"
#include "lobby/LobbyWindow.h"
#include "lobby/partide/ChatManager.h"
#include "lobby/partide/DisplayManager.h"
#include "lobby/partide/GameProperties.h"
#include "lobby/partide/PlayerManager.h"
#include "lobby/partide/TableManager.h"
#include "lobby/partide/WindowManager.h"
#include "lobby/partide/components/CreateTableWindow.h"
#include "lobby/partide/components/InviteWindow.h"
#include "lobby/partide/components/OptionBox.h"
#include "lobby/partide/components/Player.h"
#include "lobby/partide/components/PokerWindow.h"
#include "lobby/partide/components/TableElementDisplay.h"
#include "quarlixPoker.h"
#include "util/ArtPiece.h"
#include "util/AssetClasses.h"
#include "util/BuildSettings.h"
#include "util/CustomButton.h"
#include "util/CustomYellowButton.h"
#include "util/Lang.h"
#include "util/TextBox.h"
#include "util/TextInput.h"

#include <QElapsedTimer>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextDocument>
#include <QtTest>
#include <memory>

using namespace partide;
using Fields = QList<QPair<QString, QString>>;

namespace {
// Canned replies, statuses and request counts at the fake web service are all looked up by this
// path.
const QString OPEN_GAME = QStringLiteral("/mobile/open-game");
} // namespace

// Qt Test runs init() and cleanup() around each data row, not just each test function, so every
// row starts with its own server, scene and empty _bus.
class tst_LobbyWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeWebService> _web;
    // Its port goes into the build settings, so a replaced server needs another call to settings()
    // before a lobby is made.
    std::unique_ptr<FakeSocketServer> _server;
    // Deletes the items still in it when it goes. A test that deletes an item itself either takes
    // it out first or deletes it while the scene is alive.
    std::unique_ptr<QGraphicsScene> _scene;
    // Owned here and lent to quarlixPoker::loadAnimation as a bare pointer, so it has to outlive
    // the lobby.
    std::unique_ptr<ArtPiece> _busy;
    // The lobby that cleanup() must close and delete. It stays null in a test that manages its own
    // screens, such as handOverThroughTheEntryObject().
    LobbyWindow *_w = nullptr;
    // The data of each event raised by a lobby from make(), in order of arrival. With two lobbies
    // in one test, both write here.
    QStringList _bus;

    // Points the application at the two fakes. It reads the web address and the socket port, so
    // both fakes must be there first, and it must run before the lobby that is to use them is
    // built.
    void settings(const QStringList &staff = {}) {
        BuildSettings s = BuildSettings::defaults();
        s.siteUrl = s.staticUrl = _web->url();
        s.socketHost = QStringLiteral("127.0.0.1");
        s.socketPort = _server->port();
        s.staffNames = staff;
        BuildSettings::setForTest(s);
    }
    // The listener is attached before the caller puts the lobby into a scene, so whatever is
    // raised from then on reaches _bus.
    LobbyWindow *make(const QString &a, const QString &c, const QString &flag) {
        auto *w = new LobbyWindow(a, c, flag);
        connect(w, &BaseWindow::gameEvent, this, [this](const GameEvent &e) { _bus << e.data; });
        return w;
    }
    // A lobby in a scene, connected to the fake server and, by default, past the gate.
    void open(const QString &flag = QStringLiteral("0"), bool authenticate = true) {
        _w = make(QStringLiteral("LA"), QStringLiteral("LC"), flag);
        _scene->addItem(_w);
        QTRY_VERIFY_WITH_TIMEOUT(_server->hasClient() && !_server->authLine().isEmpty(), GENEROUS_WAIT_MS);
        QCOMPARE(_server->authLine(), QStringLiteral("auth LA LC"));
        // Waiting for the authentication art to appear first gives weight to the later check in
        // authGate() that it has gone.
        QTRY_VERIFY_WITH_TIMEOUT(_w->authArt() != nullptr, GENEROUS_WAIT_MS);
        if (authenticate) serve({LobbyScript::authOk()});
    }
    // Lines from the server; returns once the last has been applied.
    void serve(const QStringList &lines) {
        // Lines on one connection arrive in order, so the answer to a ping sent last shows that
        // everything before it has been read. An empty list is useful too: it waits without
        // sending anything else.
        for (const QString &l : lines)
            _server->sendLine(l);
        // Counted before the ping goes out, so the pong of an earlier call cannot end this wait.
        // With two pongs already logged, the loop below waits for the third.
        const qsizetype before = _server->receivedLines().count(QStringLiteral("pong"));
        _server->sendLine(QStringLiteral("ping"));
        QTRY_VERIFY_WITH_TIMEOUT(_server->receivedLines().count(QStringLiteral("pong")) > before,
                                 GENEROUS_WAIT_MS);
    }
    // Usable as soon as open() has made the lobby, even before authentication, when the layout
    // exists but is hidden.
    partide::DisplayManager *d() const { return _w->displayManager(); }
    // Gives null for a table that is not there, which roomFromServerWords() relies on after a
    // removal.
    TableElementDisplay *card(int nr) const { return d()->tableManager()->table(nr); }
    // On the card, whether or not the card lies in view.
    bool watchShown(int nr) const { return card(nr)->viewButton()->isVisibleTo(card(nr)); }
    // The fields an open-game request must carry. The lists are compared element by element, so a
    // missing, additional or reordered field fails the test as surely as a wrong value.
    static Fields form(const QString &nr, const QString &tp, const QString &tm, const QString &rated,
                       const QString &clr) {
        return {{"cid", quarlixPoker::cid},
                {"gameName", "poker"},
                {"camera", "7"},
                {"numarJoc", nr},
                {"tp", tp},
                {"tm", tm},
                {"rated", rated},
                {"clr", clr},
                {"mobileType", "3"}};
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true); // the entry object keeps a stored record
        // The expected texts below are English. languageChange() switches away from it and has to
        // switch back.
        Lang::populateLang(Lang::EN_LANG);
        // Plus, ampersand, equals sign and blank all have a meaning in an encoded form, so every
        // comparison with form() also checks that this value is escaped on the way out.
        quarlixPoker::cid = QStringLiteral("c+d&x=1 2");
    }
    // The order matters: both fakes come before settings(), which reads their addresses, and the
    // settings come before any lobby.
    void init() {
        _web = std::make_unique<FakeWebService>();
        QVERIFY(_web->start());
        // The blanks and the line break around the credentials are deliberate: tests that use this
        // reply expect the trimmed "TA1" and "TC1".
        _web->setReply(OPEN_GAME, QStringLiteral("<r><a> TA1 </a><c>TC1\n</c></r>"));
        _server = std::make_unique<FakeSocketServer>();
        settings();
        _scene = std::make_unique<QGraphicsScene>(0, 0, 800, 480);
        _busy.reset(AssetClasses::create(QStringLiteral("Gear_Stage")));
        // Starts hidden, so that a visible indicator later on can only come from the code under
        // test.
        _busy->hide();
        quarlixPoker::loadAnimation = _busy.get();
        // These statics keep their values between tests, and several tests change the rating, so
        // both are set again here.
        HeaderWindow::_userRating = QStringLiteral("1500");
        HeaderWindow::_userChatBanned = false;
        _bus.clear();
    }
    void cleanup() {
        if (_w) {
            // Connections are closed before the window is cleaned up and deleted.
            // dropWhileConnecting() takes its first lobby down in the same order.
            _w->closeConnections();
            _w->cleanUp();
            delete _w;
            _w = nullptr;
        }
        // Goes while the server and the busy indicator still exist, because it deletes any item
        // that a test stopped halfway has left in it.
        _scene.reset();
        _server.reset();
        _web.reset();
        _busy.reset();
        // Objects given to deleteLater() would otherwise wait for a later turn of the event loop.
        // They are deleted now, so that holds they release on destruction are not counted below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Makes a test fail when it leaves the busy indicator held, even if all its own checks
        // passed.
        QCOMPARE(BusyHolds::leftOver(), 0);
    }

    // "passes" says whether the first line gets through the gate at all, "live" whether the lobby
    // then opens. The two differ for "auth failed", which is let through as an answer but shows
    // the error window.
    void authGate_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<bool>("live");
        QTest::newRow("no auth word") << "chat x" << false << false;
        QTest::newRow("accepted") << LobbyScript::authOk() << true << true;
        QTest::newRow("refused") << "auth failed" << true << false;
    }
    void authGate() {
        QFETCH(QString, first);
        QFETCH(bool, passes);
        QFETCH(bool, live);
        open("0", false);
        // Sent without serve(), which would wait for a pong that never comes when the line is
        // dropped.
        _server->sendLine(first);
        if (!passes) {
            // Dropped, the ping after it too; the next text with "auth" decides.
            _server->sendLine("ping");
            serve({"auth failed"});
            // Two pings went out, one above and one inside serve(), and a single pong came back:
            // the first was dropped, the second answered after "auth failed" had opened the gate.
            QCOMPARE(_server->receivedLines().count("pong"), 1);
            QVERIFY(_w->errorWindow()->isVisible() && !d()->isVisible());
            return;
        }
        // Only waits. The ping is answered after a refusal as well, because that too counts as
        // past the gate.
        serve({});
        QVERIFY(_w->authOK());
        QVERIFY(!_w->authArt());
        QCOMPARE(d()->isVisible(), live);
        QCOMPARE(_w->errorWindow()->isVisible(), !live);
        // The create dialog is built on acceptance and not with the lobby, so it is still null
        // after a refusal.
        QCOMPARE(d()->windowManager()->pokerWindow() != nullptr, live);
        // Past the gate every line reaches the layout, hidden or not; a refusal keeps the connection.
        serve({"creeaza 5 0 30 t 10"});
        QVERIFY(card(5));
        QVERIFY(_w->socket()->isConnected());
        if (!live) QCOMPARE(_w->errorWindow()->bodyText(), Lang::getLang("standart_message00"));
    }

    void authRecord() {
        open("0", false);
        // A value no line here sends, so the 0.0 expected below shows that the login resets the
        // rating and does not merely leave it alone.
        GameProperties::_myRating = 42.0;
        serve({LobbyScript::authOk("alice", "7", "poker")});
        QCOMPARE(GameProperties::_numeUtl, "alice"); // trimmed
        QCOMPARE(GameProperties::_camera, "7");
        QCOMPARE(GameProperties::_numeJoc, "poker");
        QCOMPARE(GameProperties::_myRating, std::optional<double>(0.0));
        // The user's entry sets the rating to 1500. The line for bob follows it and must not turn
        // that into 9, since only the user's own points belong in this record.
        serve({"eAici alice 1500 x ro 3 1", "rating bob 9"});
        QCOMPARE(GameProperties::_myRating, std::optional<double>(1500.0));
        serve({"rating alice 1400.5"});
        QCOMPARE(GameProperties::_myRating, std::optional<double>(1400.5));
        // Without a login nobody is the user, an empty name included.
        QVERIFY(GameProperties::parseXml("auth ok <r><where><room>3</room></where></r>"));
        // A record without a login still parses, but it empties the name. isUser() must then
        // refuse the empty string, or an entry without a name would be taken for the user.
        QCOMPARE(GameProperties::_numeUtl, QString());
        QVERIFY(!GameProperties::isUser(QString()));
        // Text that is not XML is reported as a failure and leaves the camera empty, not at the
        // "7" of the login above.
        QVERIFY(!GameProperties::parseXml("auth ok not xml"));
        QCOMPARE(GameProperties::_camera, QString());
    }

    // A small room from server words: cards, seats, buttons, the list and the chat counter.
    void roomFromServerWords() {
        // The new server has its own port, so settings() runs again, this time with staff names.
        // The user is one of them, to show that staff are hidden from the list but the user never
        // from their own.
        _server = std::make_unique<FakeSocketServer>();
        settings({"staff_one", "alice"});
        open();
        serve(LobbyScript::players() + QStringList{"eAici staff_one 10 x ro 1 1"} + LobbyScript::sixTables());
        TableManager *t = d()->tableManager();
        // Six tables and the create card, which is at index 0. The first table is therefore card
        // 1.
        QCOMPARE(t->cards().size(), 7);
        QCOMPARE(t->cards().at(1)->y(), 220.0);
        QVERIFY(t->downArrowShown());
        // 1500 points: stake 100 public joins, the private one and stake 2000 only watch, alice's own shows
        // neither.
        QCOMPARE(card(12)->playerNames(), QStringList({"bob", "Carol"}));
        // Bob and Carol are seated, and the seat offered is 2. A negative seat, as on the cards
        // below, means that joining is not offered.
        QCOMPARE(card(12)->joinSeat(), 2);
        QVERIFY(!watchShown(12));
        QVERIFY(watchShown(13) && card(13)->joinSeat() < 0);
        QVERIFY(watchShown(15) && card(15)->joinSeat() < 0);
        QVERIFY(!watchShown(16) && card(16)->joinSeat() < 0);
        QCOMPARE(card(12)->optionLabel()->text(), "Options: timeout  30 sec., public, with stake: 100");
        QCOMPARE(card(14)->optionLabel()->text(), "Options: timeout  15 sec., public");
        // The list: staff hidden except the user, phone clients first, then Facebook, then by code point.
        QStringList names;
        for (Player *p : d()->playerManager()->players())
            names << p->playerName();
        QCOMPARE(names, QStringList({"Eve", "alice", "bob", "Carol", "dan", "zed"}));
        // Large totals are shortened to thousands, while 99999 is still written out in full.
        QCOMPARE(d()->playerManager()->player("Carol")->pointsText(), "120k");
        QCOMPARE(d()->playerManager()->player("dan")->pointsText(), "99999");
        QCOMPARE(d()->playerManager()->getPlayerLevel("Carol"), 2);
        QCOMPARE(d()->playerManager()->getPlayerLevel("dan"), 5);

        // The user's points fall under the stake: the card offers watch instead.
        serve({"rating alice 99", "parametrii 14 1 15 t 0", "sterge 15", "sterge  13", "pleaca 12 bob"});
        // 99 points no longer reach the stake of 100, so the card changes on a rating line alone,
        // without any new line about table 12.
        QVERIFY(watchShown(12));
        // The "1" after the table number makes 14 private, and a private table is offered for
        // watching.
        QVERIFY(watchShown(14));
        // Table 15 is gone, but 13 stays: the doubled blank in "sterge  13" puts an empty word
        // where the number belongs.
        QVERIFY(!card(15) && card(13));
        QCOMPARE(card(12)->playerNames(), QStringList({"Carol"}));
        QCOMPARE(d()->playerManager()->player("alice")->pointsText(), "99");

        // The counter counts every server chat line while the panel is hidden, status lines too.
        serve(LobbyScript::chat());
        QCOMPARE(d()->unreadText(), "7");
        // Six elements against seven counted lines: a status line raises the counter and changes
        // bob's status but adds nothing to the chat.
        QCOMPARE(d()->chatManager()->elements().size(), 6);
        QCOMPARE(d()->playerManager()->player("bob")->status(), Player::STATUS_AWAY);
        // Showing the panel clears the count, and a line that arrives while it is shown is not
        // counted. Hiding it again must not bring an old count back.
        d()->toggleChat();
        QCOMPARE(d()->unreadText(), QString());
        serve({"chat bob: shown"});
        QCOMPARE(d()->unreadText(), QString());
        d()->toggleChat();
        QCOMPARE(d()->unreadText(), QString());
    }

    // Each row gives the lines that set the scene, the action and the form it must post. In
    // "creeaza 12 0 30 f 100" the words are numarJoc 12, tp 0, tm 30, the rated word and clr 100.
    // The word "f" is posted as 1, and other words as 0.
    void openGameForm_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("action");
        QTest::addColumn<Fields>("expected");
        QTest::newRow("join") << QStringList{"creeaza 12 0 30 f 100"} << "join"
                              << form("12", "0", "30", "1", "100");
        QTest::newRow("watch") << QStringList{"creeaza 13 1 20 t 50"} << "watch"
                               << form("13", "1", "20", "0", "50");
        QTest::newRow("watch, rated word other than f")
            << QStringList{"creeaza 13 1 20 F 50"} << "watch" << form("13", "1", "20", "0", "50");
        // A table still to be created has no number, so -1 is posted. The stake goes out as typed,
        // with the leading zero of "020" kept.
        QTest::newRow("create") << QStringList{} << "create" << form("-1", "1", "45", "0", "020");
        QTest::newRow("invitation") << QStringList{"creeaza 12 0 30 t 100", "invita 12 bob"} << "yes"
                                    << form("12", "0", "30", "0", "100");
        // Words reach the form as values only.
        QTest::newRow("encoded") << QStringList{"creeaza 5&camera=9+1 0 30 t 100"} << "join"
                                 << form("5&camera=9+1", "0", "30", "0", "100");
    }
    void openGameForm() {
        QFETCH(QStringList, lines);
        QFETCH(QString, action);
        QFETCH(Fields, expected);
        open();
        // With 1500 points the user can afford the stake of 100, without which the join button
        // would not be offered.
        serve(QStringList{"eAici alice 1500 x ro"} + lines);
        // The create card is always in the list, so a table exists only when there is more than
        // one card. The create row has none and leaves the pointer null, which its branch does not
        // touch.
        TableElementDisplay *c = d()->tableManager()->cards().size() > 1
                                     ? static_cast<TableElementDisplay *>(d()->tableManager()->cards().last())
                                     : nullptr;
        if (action == "join") {
            QVERIFY(c->joinButton()->isVisible());
            // Raising the signal skips the mouse and the layout, so the check before it has to
            // make sure that a user could see the button.
            emit c->joinButton()->clicked();
        } else if (action == "watch") {
            QVERIFY(c->viewButton()->isVisible());
            emit c->viewButton()->clicked();
        } else if (action == "create") {
            emit d()->createButton()->clicked();
            PokerWindow *p = d()->windowManager()->pokerWindow();
            QVERIFY(p->isVisible());
            emit p->privateBox()->toggled(true);
            p->privateBox()->setSelected(true);
            p->timeoutInput()->setText("45");
            p->openingInput()->setText("020");
            p->onCreate();
            QVERIFY(!p->isVisible());
        } else {
            InviteWindow *inv = d()->windowManager()->inviteWindow();
            QVERIFY(inv->isVisible());
            QCOMPARE(inv->message(), "bob invites you to join the game number 12 Do you accept?");
            inv->onYes();
            QVERIFY(!inv->isVisible());
        }
        // Checked before the event loop runs again: the indicator must appear with the action
        // itself, not when the request is sent or answered.
        QVERIFY(_busy->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(_web->requestsTo(OPEN_GAME).size(), 1, GENEROUS_WAIT_MS);
        QCOMPARE(_web->requestsTo(OPEN_GAME).first().fields, expected);
        QTRY_VERIFY_WITH_TIMEOUT(_bus.contains("openGame TA1 TC1"), GENEROUS_WAIT_MS);
        // Not a waiting check: once the openGame event has been seen, the hold must already have
        // been released.
        QVERIFY(!_busy->isVisible());
    }

    // "raised" is the event that the reply must lead to, and an empty value means that none may
    // follow.
    void openGameReply_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("raised");
        QTest::newRow("plain error text") << "error 3" << 200 << QString();
        // Two blanks with nothing after them: both credentials are missing, yet the event is still
        // raised with two empty words.
        QTest::newRow("no credentials") << "<r/>" << 200 << "openGame  ";
        QTest::newRow("credentials trimmed") << "<r><a> A1\n</a><c>\tC1 </c></r>" << 200 << "openGame A1 C1";
        // The event is a line of words parted by blanks, so "A1 x" would read as two credentials
        // and push C1 out of its place. Such a reply raises nothing, whereas blanks at the ends,
        // as in the row above, are trimmed.
        QTest::newRow("a credential that would split") << "<r><a>A1 x</a><c>C1</c></r>" << 200 << QString();
        QTest::newRow("a control character") << "<r><a>A1</a><c>C\t1</c></r>" << 200 << QString();
        QTest::newRow("io error") << "" << 500 << "checkConnection";
    }
    void openGameReply() {
        QFETCH(QString, reply);
        QFETCH(int, status);
        QFETCH(QString, raised);
        _web->setReply(OPEN_GAME, reply);
        // Replaces the reply and status for this row only, and has to happen before the click that
        // sends the request.
        _web->setStatus(OPEN_GAME, status);
        open();
        serve({"eAici alice 1500 x ro", "creeaza 12 0 30 t 100"});
        emit card(12)->joinButton()->clicked();
        QTRY_COMPARE_WITH_TIMEOUT(_web->requestsTo(OPEN_GAME).size(), 1, GENEROUS_WAIT_MS);
        // Whatever the end, the request's hold on the busy indicator ends with it.
        QTRY_VERIFY_WITH_TIMEOUT(!_busy->isVisible(), GENEROUS_WAIT_MS);
        // Passes at once when no event is expected. The check that _bus is empty then carries the
        // row, and it means something because the wait above has let the reply be handled first.
        QTRY_VERIFY_WITH_TIMEOUT(raised.isEmpty() || _bus.contains(raised), GENEROUS_WAIT_MS);
        if (raised.isEmpty()) QVERIFY(_bus.isEmpty());
    }

    // An empty form stands for "no request". Play-now posts the rated word as it was received,
    // here "t" or "x", where a click on a card turns it into 0 or 1.
    void playNow_data() {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("rating");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<Fields>("expected");
        const Fields none;
        // Stake 100 is not under 10 x 10; 99 is, private and full though it is.
        QTest::newRow("first under ten times the points")
            << "1"
            << "10" << QStringList{"creeaza 20 0 30 t 100", "creeaza 21 1 30 x 99"}
            << form("21", "1", "30", "x", "99");
        // Both tables qualify, since 5 is under 10 x 10, but the first uses up the chance and the
        // second is ignored.
        QTest::newRow("only one table") << "1"
                                        << "10" << QStringList{"creeaza 22 0 30 t 5", "creeaza 23 0 30 f 5"}
                                        << form("22", "0", "30", "t", "5");
        QTest::newRow("flag off") << "0"
                                  << "10" << QStringList{"creeaza 22 0 30 t 5"} << none;
        QTest::newRow("no points") << "1"
                                   << "" << QStringList{"creeaza 22 0 30 t 5"} << none;
        QTest::newRow("points not a number") << "1"
                                             << "lots" << QStringList{"creeaza 22 0 30 t 5"} << none;
        // The first table lacks the stake word and the second has one without digits. Neither may
        // be read as a stake of 0, which would qualify.
        QTest::newRow("no stake") << "1"
                                  << "10" << QStringList{"creeaza 22 0 30", "creeaza 23 0 30 t x"} << none;
    }
    void playNow() {
        QFETCH(QString, flag);
        QFETCH(QString, rating);
        QFETCH(QStringList, lines);
        QFETCH(Fields, expected);
        HeaderWindow::_userRating = rating;
        // Only the request is of interest here. With a failing reply no openGame event follows it.
        _web->setStatus(OPEN_GAME, 500);
        open(flag);
        QCOMPARE(_w->goAndPlayTimer()->interval(), LobbyWindow::PLAY_NOW_MS);
        // The header's points count, not the lobby's.
        serve(QStringList{"eAici alice 0 x ro"} + lines);
        // Where nothing qualified, the chance must still be as the flag set it: open for "1",
        // never open for "0".
        if (expected.isEmpty()) {
            // The one chance to play at once is still unused, and nothing was asked.
            QCOMPARE(_w->goAndPlay(), flag == QLatin1String("1"));
            QVERIFY(_web->requestsTo(OPEN_GAME).isEmpty());
            return;
        }
        // The chance is spent when a table is picked, not when the reply arrives, and its timer
        // stops with it.
        QVERIFY(!_w->goAndPlay() && !_w->goAndPlayTimer()->isActive());
        QTRY_COMPARE_WITH_TIMEOUT(_web->requestsTo(OPEN_GAME).size(), 1, GENEROUS_WAIT_MS);
        QCOMPARE(_web->requestsTo(OPEN_GAME).first().fields, expected);
    }

    void playNowWindowEnds() {
        HeaderWindow::_userRating = QStringLiteral("10");
        // Built without open(), so that the time can run out before the lobby is connected or sees
        // a table.
        _w = make(QStringLiteral("LA"), QStringLiteral("LC"), QStringLiteral("1"));
        QVERIFY(_w->goAndPlay() && _w->goAndPlayTimer()->isActive()); // counts from construction
        // Restarts the running timer at one millisecond, which spares the test the full
        // PLAY_NOW_MS.
        _w->goAndPlayTimer()->start(1);
        QTRY_VERIFY_WITH_TIMEOUT(!_w->goAndPlay(), GENEROUS_WAIT_MS);
        _scene->addItem(_w);
        QTRY_VERIFY_WITH_TIMEOUT(!_server->authLine().isEmpty(), GENEROUS_WAIT_MS);
        // Table 22 would qualify, as 5 is under 10 x 10, so only the expired time keeps it from
        // being opened.
        serve({LobbyScript::authOk(), "creeaza 22 0 30 t 5"});
        QVERIFY(card(22));
        QVERIFY(!_busy->isVisible());
    }

    // Points and stakes beyond 64 bits are no numbers: ten times such points
    // never qualifies a table, and a card shows no such stake. The header's
    // points and the lobby's are the same here.
    void hugeNumbers_data() {
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("stake");
        QTest::addColumn<bool>("playNow");
        QTest::addColumn<bool>("stakeShown");
        // The points fit into 64 bits, but ten times them is 10^19, above the limit of about 9.22
        // x 10^18. A product that wrapped round could compare wrongly, so the table must not
        // qualify, while its small stake is still shown.
        QTest::newRow("19-digit points") << "1000000000000000000"
                                         << "5" << false << true;
        QTest::newRow("points past 64 bits") << "99999999999999999999"
                                             << "5" << false << true;
        QTest::newRow("negative huge points") << "-9999999999999999999"
                                              << "5" << false << true;
        // Play-now reads the digits at the start: 1.
        QTest::newRow("stake 1e19") << "1500"
                                    << "1e19" << true << false;
        QTest::newRow("stake -1e19") << "1500"
                                     << "-1e19" << true << false;
        // Here the digits themselves pass the limit, so play-now finds no number either. In "1e19"
        // it stops at the letter, and 1 is under 15000.
        QTest::newRow("20-digit stake") << "1500"
                                        << "10000000000000000000" << false << false;
        QTest::newRow("negative 20-digit stake") << "1500"
                                                 << "-10000000000000000000" << false << false;
    }
    void hugeNumbers() {
        QFETCH(QString, points);
        QFETCH(QString, stake);
        QFETCH(bool, playNow);
        QFETCH(bool, stakeShown);
        HeaderWindow::_userRating = points;
        open("1");
        // Stopped so that a slow run cannot use up the chance: from here on only the lines decide
        // what goAndPlay() returns.
        _w->goAndPlayTimer()->stop();
        QVERIFY(_w->goAndPlay());
        serve({"eAici alice " + points + " x ro", "creeaza 22 0 30 t " + stake});
        // Together these allow two outcomes only: the stake shown exactly as sent, or no mention
        // of a stake at all. A converted or cut-off number fails.
        QCOMPARE(card(22)->optionsText().endsWith(", with stake: " + stake), stakeShown);
        QCOMPARE(card(22)->optionsText().contains("stake"), stakeShown);
        QCOMPARE(_w->goAndPlay(), !playNow);
        if (!playNow) return;
        QTRY_COMPARE_WITH_TIMEOUT(_web->requestsTo(OPEN_GAME).size(), 1, GENEROUS_WAIT_MS);
        QCOMPARE(_web->requestsTo(OPEN_GAME).first().fields, form("22", "0", "30", "t", stake));
    }

    // A sender named like a command only ever changes a status.
    void statusLineIsOnlyAStatus() {
        open();
        // Tables 0 and 12 exist so that a sender name wrongly taken for a command would have a
        // real table to open or an invitation to show.
        serve({"eAici openGame 5 x ro", "eAici bob 5 x ro", "creeaza 0 0 30 t 0", "creeaza 12 0 30 t 0",
               "chat openGame: /status away", "chat openCreateTableWindow: /status away",
               "chat invitePlayer: /status 12", "chat bob: hi /status away"});
        QVERIFY(!_busy->isVisible());
        QVERIFY(!d()->windowManager()->pokerWindow()->isVisible());
        QCOMPARE(d()->playerManager()->player("openGame")->status(), Player::STATUS_AWAY);
        // The text before the status word does not turn the line into chat: "hi /status away" sets
        // the status, and the check below finds no element for it.
        QCOMPARE(d()->playerManager()->player("bob")->status(), Player::STATUS_AWAY);
        QVERIFY(d()->chatManager()->elements().isEmpty());
        // Only the first line is valid. The others lack a name, a name with its colon, or the
        // exact status word. The last would put bob back to away if it were accepted, so the
        // status "here" shows that it was not.
        serve({"chat bob: /status here", "chat : /status away", "chat /status away",
               "chat bob: /statusx away"});
        QCOMPARE(d()->playerManager()->player("bob")->status(), Player::STATUS_HERE);
        QVERIFY(d()->chatManager()->elements().isEmpty());
        QVERIFY(_web->requestsTo(OPEN_GAME).isEmpty());
    }

    // An empty word where a player's name belongs names nobody.
    void emptyNameNamesNobody_data() {
        // A trailing blank ends the line in an empty word. A doubled one puts the empty word where
        // the name belongs, so "carl" in the second row comes one place too late and must not be
        // seated.
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("alatura, trailing blank") << QStringList{"alatura 12 "};
        QTest::newRow("alatura, doubled blank") << QStringList{"alatura 12  carl"};
        QTest::newRow("invita, trailing blank") << QStringList{"invita 12 "};
        QTest::newRow("invita, no name") << QStringList{"invita 12"};
        QTest::newRow("eAici, trailing blank") << QStringList{"eAici "};
        QTest::newRow("eAici, doubled blank") << QStringList{"eAici  500 x ro"};
    }
    void emptyNameNamesNobody() {
        QFETCH(QStringList, lines);
        open();
        serve({"eAici bob 250 x us", "creeaza 12 0 30 t 100", "alatura 12 bob"});
        serve(lines);
        // Bob's seat, the single player and the hidden invitation are as they were before the
        // lines: nothing nameless was added, and nobody was put in its place.
        QCOMPARE(card(12)->playerNames(), QStringList{"bob"});
        QCOMPARE(d()->playerManager()->players().size(), 1);
        QVERIFY(!d()->windowManager()->inviteWindow()->isVisible());
    }

    // Dropped before its socket connected: nothing ever goes out on that
    // connection, no signal comes after the drop, and the next lobby's
    // credentials are the only ones the server sees.
    void dropWhileConnecting() {
        // A plain server that keeps the bytes of each connection apart, so that whatever the
        // dropped lobby sends can be told from what its successor sends.
        QTcpServer raw;
        QVERIFY(raw.listen(QHostAddress::LocalHost));
        QList<QPair<QTcpSocket *, QByteArray>> seen;
        connect(&raw, &QTcpServer::newConnection, this, [&] {
            // One signal can stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket *c = raw.nextPendingConnection()) {
                seen.append(qMakePair(c, QByteArray()));
                const qsizetype i = seen.size() - 1;
                // The handler keeps the index and not a reference to the entry, because a later
                // append may move the list's contents in memory.
                connect(c, &QTcpSocket::readyRead, this, [&seen, i, c] { seen[i].second += c->readAll(); });
            }
        });
        // Starts from the settings in force, so that only the port changes and the web address
        // stays at the fake.
        BuildSettings s = BuildSettings::current();
        s.socketPort = raw.serverPort();
        BuildSettings::setForTest(s);

        auto *first = make(QStringLiteral("L1"), QStringLiteral("C1"), QStringLiteral("0"));
        _scene->addItem(first);
        // The event loop has not run since the lobby was added, so its socket exists but is still
        // connecting. That is the moment the test needs, and a wait placed here would lose it.
        QVERIFY(first->socket() && !first->socket()->isConnected());
        QSignalSpy events(first->socket(), &SocketManager::gameEvent);
        first->closeConnections();
        first->cleanUp();
        // Deletion is put off, so the dropped lobby still exists while the next one is built, and
        // a late signal from it would have a chance to show.
        first->deleteLater();

        _w = make(QStringLiteral("L2"), QStringLiteral("C2"), QStringLiteral("0"));
        _scene->addItem(_w);
        auto authLines = [&seen] {
            QList<QByteArray> lines;
            // The dropped connection may or may not have reached the server. One that sent nothing
            // is passed over, and one that sent a single byte appears in the list and fails the
            // comparison.
            for (const auto &c : seen)
                if (!c.second.isEmpty()) lines << c.second;
            return lines;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!authLines().isEmpty(), GENEROUS_WAIT_MS);
        // Ten characters and a line feed make the 11 bytes, and a zero byte ends the message.
        // Comparing the whole list also shows that just one connection sent anything.
        QCOMPARE(authLines(), QList<QByteArray>{QByteArray("auth L2 C2\n", 11) + '\0'});
        QCOMPARE(events.size(), 0);
        QVERIFY(_bus.isEmpty());
    }

    // The word after the command is a key into the language texts. A missing or empty key falls
    // back to standart_message00, and an unknown one is shown as it stands. The lookups here need
    // the language that initTestCase() has already loaded.
    void serverDisconnect_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("body");
        QTest::newRow("no key") << "deconecteaza" << Lang::getLang("standart_message00");
        QTest::newRow("empty key") << "deconecteaza " << Lang::getLang("standart_message00");
        QTest::newRow("key") << "deconecteaza standart_message07" << Lang::getLang("standart_message07");
        QTest::newRow("no out-of-points form") << "deconecteaza standart_message99"
                                               << "standart_message99";
    }
    void serverDisconnect() {
        QFETCH(QString, line);
        QFETCH(QString, body);
        open();
        // Not sent through serve(): this line ends the connection, so a pong could not be counted
        // on.
        _server->sendLine(line);
        QTRY_VERIFY_WITH_TIMEOUT(_w->errorWindow()->isVisible(), GENEROUS_WAIT_MS);
        QCOMPARE(_w->errorWindow()->bodyText(), body);
        QTRY_VERIFY_WITH_TIMEOUT(!_server->hasClient(), GENEROUS_WAIT_MS);
        emit _w->errorWindow()->closeButton()->clicked();
        // Comparing the whole list shows that the disconnection raised no event by itself: the one
        // entry comes from the Close button.
        QCOMPARE(_bus, QStringList{"closeWindow roomWindow"});
    }

    // Over a live lobby the error panel takes every tap but its own Close.
    void errorPanelTakesTheTaps() {
        open();
        _server->sendLine("deconecteaza standart_message07");
        QTRY_VERIFY_WITH_TIMEOUT(_w->errorWindow()->isVisible(), GENEROUS_WAIT_MS);
        // The lobby has to be visible behind the panel, or the taps below would have nothing to
        // hit and prove nothing.
        QVERIFY(d()->isVisible());
        auto *createCard = static_cast<CreateTableWindow *>(d()->tableManager()->cards().at(0));
        // Both buttons lead to the create dialog, so one check after the loop covers them. The
        // taps go through the scene, which lets the item on top take them as it would for a user.
        for (CustomButton *under : {d()->createButton(), createCard->createButton()})
            SceneTap::tap(*_scene, under->sceneBoundingRect().center());
        QVERIFY(!d()->windowManager()->pokerWindow()->isVisible());
        QVERIFY(_bus.isEmpty());
        SceneTap::tap(*_scene, _w->errorWindow()->closeButton()->sceneBoundingRect().center());
        QCOMPARE(_bus, QStringList{"closeWindow roomWindow"});
    }

    // A press, drag or tap on a dialog's face, away from its controls, stays
    // with the dialog: the carousel does not move and a join button beneath
    // is not pressed. The controls still take their own taps.
    void dialogFaceTakesTheTaps_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("spot");
        QTest::newRow("create, background") << "create"
                                            << "background";
        QTest::newRow("create, labels") << "create"
                                        << "labels";
        QTest::newRow("invitation, background") << "invite"
                                                << "background";
        QTest::newRow("invitation, message") << "invite"
                                             << "message";
    }
    void dialogFaceTakesTheTaps() {
        QFETCH(QString, dialog);
        QFETCH(QString, spot);
        open();
        serve({"eAici alice 1500 x ro", "creeaza 12 0 30 t 100", "creeaza 13 0 30 t 100"});
        QStringList raised;
        // Listens to the layout itself, not through the lobby and _bus, so that a join shows up
        // where it is raised.
        connect(d(), &BaseWindow::gameEvent, this, [&raised](const GameEvent &e) { raised << e.data; });
        WindowManager *dialogs = d()->windowManager();
        BaseWindow *face = nullptr;
        if (dialog == "create") {
            dialogs->showWindow();
            face = dialogs->pokerWindow();
        } else {
            serve({"invita 12 bob"});
            face = dialogs->inviteWindow();
        }
        QVERIFY(face->isVisible());

        QList<QPointF> spots;
        // Six units in from the left edge at half height, a spot on the dialog's face with no
        // control on it.
        if (spot == "background") spots << face->mapToScene(6, face->boundingRect().height() / 2);
        if (spot == "message") spots << SceneTap::centreOf(dialogs->inviteWindow()->messageBox());
        // The labels are separate text items lying on the dialog, so a tap on one could be handled
        // differently from a tap on the bare background.
        if (spot == "labels")
            for (QGraphicsItem *child : face->childItems())
                if (child->type() == QGraphicsSimpleTextItem::Type) spots << SceneTap::centreOf(child);
        // Without a spot the loop below would not run and the test would pass without checking
        // anything.
        QVERIFY(!spots.isEmpty());

        TableManager *carousel = d()->tableManager();
        CustomButton *join = card(12)->joinButton();
        // The loop moves this card about. Its resting place is kept so that each spot, and the
        // control check at the end, starts from the same layout.
        const QPointF restPos = card(12)->pos();
        for (const QPointF at : spots) {
            // A drag from the face: the carousel stays put.
            card(12)->setPos(restPos);
            SceneTap::press(*_scene, at);
            SceneTap::send(*_scene, QEvent::GraphicsSceneMouseMove, at - QPointF(0, 60), Qt::LeftButton);
            SceneTap::release(*_scene, at - QPointF(0, 60));
            // The drag went 60 units up. Had it reached the carousel, the card would have left its
            // place or the current table changed.
            QCOMPARE(card(12)->y(), TableManager::LOWER_Y);
            QCOMPARE(carousel->currentTable(), 0);
            // A tap over a join button that lies right beneath.
            card(12)->setPos(card(12)->pos() + at - join->sceneBoundingRect().center());
            // The card was just shifted by the distance from the button's centre to the spot. This
            // confirms that the button really lies under the tap, since a miss would also raise
            // nothing and look like success.
            QVERIFY(join->isVisible() && _scene->items(at).contains(join));
            SceneTap::tap(*_scene, at);
            QVERIFY2(raised.isEmpty(), qPrintable(raised.join('|')));
            QVERIFY(face->isVisible());
        }
        card(12)->setPos(restPos);
        // The cast gives both branches one pointer type, as the two dialogs close with different
        // kinds of control.
        QGraphicsObject *control =
            dialog == "create" ? static_cast<QGraphicsObject *>(dialogs->pokerWindow()->cancelButton())
                               : dialogs->inviteWindow()->noButton();
        SceneTap::tap(*_scene, SceneTap::centreOf(control));
        QVERIFY(!face->isVisible());
        // Refusing or cancelling closes the dialog without raising an event.
        QVERIFY(raised.isEmpty());
    }

    // The entry object builds the lobby, and the reply's credentials become a
    // table screen with the lobby parked behind it.
    void handOverThroughTheEntryObject() {
        // The lobby here belongs to the entry object and not to _w, so cleanup() leaves it alone
        // and the test deletes the entry object itself.
        auto *root = new quarlixPoker;
        _scene->addItem(root);
        root->onStageResize(1280, 720);
        // The same words that an openGame event carries in its own form: a command, two
        // credentials and, for the lobby, the play-now flag.
        root->handleLine("openLobby LA LC 0");
        auto *lobby = qobject_cast<LobbyWindow *>(root->screen(TabWindow::ROOM_WINDOW));
        QVERIFY(lobby);
        QCOMPARE(root->currentWindowId(), TabWindow::ROOM_WINDOW);
        QTRY_VERIFY_WITH_TIMEOUT(!_server->authLine().isEmpty(), GENEROUS_WAIT_MS);
        QCOMPARE(_server->authLine(), QStringLiteral("auth LA LC"));
        serve({LobbyScript::authOk(), "eAici alice 1500 x ro", "creeaza 12 0 30 t 100"});
        emit lobby->displayManager()->tableManager()->table(12)->joinButton()->clicked();
        QTRY_VERIFY_WITH_TIMEOUT(root->screen(TabWindow::GAME_WINDOW), GENEROUS_WAIT_MS);
        QCOMPARE(GameWindow::_a, QStringLiteral("TA1"));
        QCOMPARE(GameWindow::_c, QStringLiteral("TC1"));
        QCOMPARE(root->currentWindowId(), TabWindow::GAME_WINDOW);
        // The lobby is moved aside and not destroyed: the entry object still returns the same
        // window, and its connection is checked below to be open.
        QCOMPARE(lobby->x(), quarlixPoker::PARKED_X);
        QCOMPARE(root->screen(TabWindow::ROOM_WINDOW), lobby);
        // The table opens its own connection with the reply's credentials.
        QTRY_COMPARE_WITH_TIMEOUT(_server->authLine(), QStringLiteral("auth TA1 TC1"), GENEROUS_WAIT_MS);
        QVERIFY(lobby->socket()->isConnected());
        // Taking the item out of the scene hands its ownership back to the test, which then
        // deletes it while the server is still there.
        _scene->removeItem(root);
        delete root;
    }

    void languageChange() {
        // Left unauthenticated on purpose: the create dialog is still null, and updateLang() has
        // to cope with that.
        open("0", false);
        Lang::populateLang(Lang::RO_LANG);
        _w->updateLang(); // before the create dialog exists
        // English returns before the checks, so a failing one cannot leave later tests in
        // Romanian. The labels stay Romanian because they were written by updateLang(), not looked
        // up when read.
        Lang::populateLang(Lang::EN_LANG);
        QCOMPARE(d()->windowManager()->inviteWindow()->yesButton()->label(), QStringLiteral("Da"));
        QCOMPARE(d()->closeButton()->label(), QStringLiteral("Paraseste camera"));
    }

    // The white count stands on a dark ground wherever its line is drawn, not
    // on the icon's white dots; with no count, no ground either.
    void unreadCountReadable_data() {
        QTest::addColumn<int>("lines");
        QTest::newRow("one digit") << 1;
        QTest::newRow("two digits") << 12;
    }
    void unreadCountReadable() {
        QFETCH(int, lines);
        open();
        QStringList chat;
        for (int i = 0; i < lines; ++i)
            chat << QString("chat bob: line %1").arg(i);
        serve(chat);
        TextBox *count = d()->chatText();
        QCOMPARE(count->text(), QString::number(lines));
        const qreal w = count->contentWidth(), h = count->contentHeight();
        // The area the digits cover: centred across the box and two units down. In a box 40 wide,
        // digits 14 wide would span 13 to 27.
        const QRectF line = count->mapRectToScene(QRectF(count->width() / 2 - w / 2, 2, w, h));
        // The digits are white and would count as light pixels themselves, so only what lies
        // behind them is drawn.
        count->hide();
        // Four times the size in each direction, so that small light dots are not lost between
        // pixels.
        QImage ground(line.size().toSize() * 4, QImage::Format_RGB32);
        ground.fill(Qt::black);
        QPainter painter(&ground);
        _scene->render(&painter, QRectF(ground.rect()), line);
        // The painter has to finish before the image is read.
        painter.end();
        count->show();
        // Counts pixels with a grey value of 160 or more out of 255. Not one is tolerated behind
        // the digits.
        int light = 0;
        for (int y = 0; y < ground.height(); ++y)
            for (int x = 0; x < ground.width(); ++x)
                light += qGray(ground.pixel(x, y)) >= 160;
        QCOMPARE(light, 0);
        // Opening the panel clears the count, and the dark ground has to go with it.
        d()->toggleChat();
        QVERIFY(!d()->chatBadge()->isVisible());
    }

    // A flood of chat lines while the panel is hidden redraws the count once a
    // turn, not once a line, and the count drawn is the whole flood's.
    void unreadCountDrawnOncePerBurst() {
        open();
        TextBox *count = d()->chatText();
        // The document reports each change of its contents, so the number of signals is the number
        // of times the count was written.
        QSignalSpy redraws(count->document(), &QTextDocument::contentsChanged);
        // Called directly, not sent through the server, so that all 500 calls fall into one turn
        // of the event loop. Lines from a socket could be spread over several.
        for (int i = 0; i < 500; ++i)
            d()->showChatMessage(QString("bob: line %1").arg(i));
        QTRY_COMPARE_WITH_TIMEOUT(count->text(), QStringLiteral("500"), GENEROUS_WAIT_MS);
        // One write, and the wait above has already shown that it held the full 500 and not the
        // count at the first line.
        QCOMPARE(redraws.size(), 1);
        QVERIFY(d()->chatBadge()->isVisible());
    }

    void chatSendsThroughTheSocket() {
        open();
        ChatManager *chat = d()->chatManager();
        chat->input()->setText("hello all");
        chat->onKeyDown();
        chat->input()->setText("second one");
        chat->onMouseDown(); // within the pause: refused, shown, not sent
        // The single element is the notice about the refused line. The line that was sent adds
        // none of its own here.
        QCOMPARE(chat->elements().size(), 1);
        // The notice was made locally, and the unread count is for lines from the server.
        QCOMPARE(d()->unreadText(), QString());
        // Waiting for the first line comes before the check on the second, because an empty log
        // would pass that check without proving anything.
        QTRY_VERIFY_WITH_TIMEOUT(_server->receivedLines().contains("chat hello all"), GENEROUS_WAIT_MS);
        QVERIFY(!_server->receivedLines().contains("chat second one"));
    }

    // A server that takes the connection and never answers: the error screen.
    void silentServerTimesOut() {
        open("0", false);
        // Set when the wait for an answer is already under way, so the new limit must apply to the
        // current connection and not only to the next.
        _w->socket()->setAuthTimeout(500);
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(_w->errorWindow()->isVisible(), GENEROUS_WAIT_MS);
        // By the short time-out, well before the usual one.
        QVERIFY(clock.elapsed() < SocketManager::AUTH_TIMEOUT_MS / 2);
        // A lobby that gives up closes its own side, and the server is later seen to lose its
        // client.
        QVERIFY(!_w->socket()->isConnected());
        // Either outcome will do, art removed or only hidden, as long as it does not show beside
        // the error.
        QVERIFY(!_w->authArt() || !_w->authArt()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!_server->hasClient(), GENEROUS_WAIT_MS);
    }
};

// Supplies main() with an application object and runs the private slots. The moc file is included
// below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(tst_LobbyWindow)
#include "tst_LobbyWindow.moc"
