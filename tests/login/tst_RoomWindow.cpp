// The room list driven through the entry object: the real room list, the
// real header, and recording screens for everything it opens.
#include "BusyHolds.h"
#include "FakeAds.h"
#include "FakeDeviceControl.h"
#include "FakePictureHost.h"
#include "FakePush.h"
#include "HoldingWebService.h"
#include "RecordingScreens.h"
#include "TestCertificates.h"
#include "TestWaits.h"

#include "HeaderWindow.h"
#include "TabWindow.h"
#include "feed/FeedWindow.h"
#include "feed/RollingFeedWindow.h"
#include "login/RoomElement.h"
#include "login/RoomWindow.h"
#include "login/StatsWindow.h"
#include "platform/Platform.h"
#include "quarlixPoker.h"
#include "util/ArtPiece.h"
#include "util/BuildSettings.h"
#include "util/CustomYellowButton.h"
#include "util/GameView.h"
#include "util/HitArea.h"
#include "util/KeyValueStore.h"
#include "util/TextBox.h"
#include "util/WebClient.h"

#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>
#include <memory>

using T = TabWindow;

// A failing QVERIFY returns only from the function it stands in, here logIn(), so the macro looks
// at the result and returns from the test itself. Without it a test would go on with no room list
// and use a null pointer. The do-while makes it one statement that takes a semicolon.
#define LOG_IN(reply)                                                                                        \
    do {                                                                                                     \
        logIn(reply);                                                                                        \
        if (QTest::currentTestFailed()) return;                                                              \
    } while (false)
using Fields = QList<QPair<QString, QString>>;

namespace {
const QString ROOMS = QStringLiteral("/mobile/rooms");
const QString OPEN_ROOM = QStringLiteral("/mobile/open-room");
const QString GIFT = QStringLiteral("/mobile/generate-slot-machine-data");
// Asked after a refused rooms request. Its answer decides whether the list is wanted again after
// the pause or the no-connection overlay comes up.
const QString PROBE = QStringLiteral("/mobile/check-connection");

// A rooms reply: rooms "id:count" with the user's profile after them.
QString roomsReply(const QStringList &rooms, const QString &rating = "1500", const QString &level = "4",
                   const QString &email = "ana@example.org", const QString &chatBanned = "0") {
    // "12:97" becomes a room with id 12, the name "Room 12" and 97 players. A room's level is
    // fixed at 5, unlike the user's default of 4, so a test notices when the two are mixed up.
    QString xml = "<r>";
    for (const QString &room : rooms) {
        const QStringList parts = room.split(':');
        xml += QStringLiteral("<room><roomId>%1</roomId><name>Room %1</name><level>5</level>"
                              "<playersOnline>%2</playersOnline></room>")
                   .arg(parts.value(0), parts.value(1));
    }
    // The user's level has the same element name as the level inside a room and comes after the
    // rooms, so it can be told apart only by where it stands. The count 230 is fixed because
    // logIn() waits for it.
    return xml +
           QStringLiteral("<userName>ana</userName><rating>%1</rating><level>%2</level><country>1</country>"
                          "<email>%3</email><usersOnline>230</usersOnline><chatBanned>%4</chatBanned></r>")
               .arg(rating, level, email, chatBanned);
}

// Builds the real room list and leaves every other kind of screen to the recording factory. The
// window draws from the generator here, seeded with 7, and init() makes a new factory for each
// test, so random choices repeat from run to run.
class RoomsFactory : public RecordingFactory {
public:
    QRandomGenerator random{7};
    BaseWindow *create(const QString &kind, const QStringList &args = {}) override {
        if (kind == T::ROOM_LIST_WINDOW) return new RoomWindow(nullptr, &random);
        return RecordingFactory::create(kind, args);
    }
};
} // namespace

// Each test runs a fresh entry object in a visible view against a local web service. Input goes in
// as command lines through line() or as mouse events on the viewport; results are read from the
// room list, the header, the recorded screens and the requests the service has logged. The web
// service and the platform fakes live as long as the test object, so init() has to clear what an
// earlier test left in them.
class tst_RoomWindow : public QObject {
    Q_OBJECT
    HoldingWebService _web;
    FakeAds _ads;
    FakePush _push;
    FakeDeviceControl _device;
    // The raw pointers are set by init(). The entry object belongs to the scene and dies when
    // cleanup() resets the view, so _root must not be used after that.
    RoomsFactory *_factory = nullptr;
    quarlixPoker *_root = nullptr;
    std::unique_ptr<GameView> _view;

    void line(const QString &text) { _root->handleLine(text); }
    // Null once the list has been closed, for example by a logout. Tests that expect a logout
    // therefore call this again instead of keeping the pointer.
    RoomWindow *rooms() const { return qobject_cast<RoomWindow *>(_root->screen(T::ROOM_LIST_WINDOW)); }
    ArtPiece *busy() const { return quarlixPoker::loadAnimation; }
    // Null when no such screen is alive and also when there are several, so a check through this
    // function fails on a screen opened twice.
    RecordingScreen *only(const QString &kind) {
        const auto list = _factory->alive(kind);
        return list.size() == 1 ? list.first() : nullptr;
    }
    // Logs in and waits until the first rooms reply has been shown.
    void logIn(const QString &reply) {
        // The reply has to be in place before the lines below, as opening the room list sends the
        // request at once.
        _web.setReply(ROOMS, reply);
        line("hideFrontpage");
        line("openWindow roomListWindow c1 ana@example.org");
        QVERIFY(rooms());
        // The online count comes from the reply, so seeing 230 means the reply has been handled. A
        // reply passed to logIn() must carry that number, as those of roomsReply() do.
        QTRY_COMPARE_WITH_TIMEOUT(rooms()->onlineText()->text(), QString("230"), GENEROUS_WAIT_MS);
    }
    // Every request sent so far has been answered and its reply handled.
    void roundTrip() {
        bool done = false;
        WebClient::instance().post(_web.url() + "/marker", {}, this,
                                   [&done](bool, const QString &) { done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, GENEROUS_WAIT_MS);
    }
    // The site refuses the list and the probe answers: waits until the
    // refused request's pause runs with the list wanted again. `pause` is its length.
    void waitForPause(int &pause) {
        // The length goes out through a reference because the QTest macros leave with a bare
        // return and so need a void function. After a failure `pause` is not set, which is why
        // callers test currentTestFailed() before they use it.
        QTRY_VERIFY_WITH_TIMEOUT(rooms()->isRetryPending(), GENEROUS_WAIT_MS);
        QVERIFY(rooms()->retryTimer()->isActive());
        pause = rooms()->retryTimer()->interval();
    }
    // Ends the running pause as the clock would: the list is asked once more.
    void endPause() {
        const qsizetype sent = _web.requestsTo(ROOMS).size();
        // start(0) also overwrites the timer's interval with 0, so the length of a pause has to be
        // read before this call, as waitForPause() does. The count is taken first, so exactly one
        // more request satisfies the wait.
        rooms()->retryTimer()->start(0);
        QTRY_COMPARE_WITH_TIMEOUT(_web.requestsTo(ROOMS).size(), sent + 1, GENEROUS_WAIT_MS);
    }
    // Goes from item to scene to viewport with the positions of this moment. Once the list has
    // scrolled, the same tile gives another point.
    QPoint onView(QGraphicsItem *item, const QPointF &local) const {
        return _view->mapFromScene(item->mapToScene(local));
    }
    // Press and release fall on the same point, so the list sees no drag.
    void tap(RoomElement *tile) {
        QTest::mouseClick(_view->viewport(), Qt::LeftButton, {}, onView(tile, RoomElement::BOX.center()));
    }

private slots:
    void initTestCase() {
        // Comes first, so that locations taken from QStandardPaths are Qt's test locations and not
        // the user's own; init() deletes the stored settings file before each test.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(_web.start());
        // The settings must be in place before a room list is built, since building it already
        // registers the ad units and the push sender. The six picture names matter to the tests
        // that count different pictures.
        BuildSettings s = BuildSettings::defaults();
        s.siteUrl = _web.url();
        s.adUnitRoom = "room-unit";
        s.adUnitInterstitial = "full-unit";
        s.pushSender = "1234567890123";
        s.roomPictures = QStringList{"spade", "heart", "club", "diamond", "crown", "star"};
        BuildSettings::setForTest(s);
        Platform::setAds(&_ads);
        Platform::setPush(&_push);
        Platform::setDeviceControl(&_device);
    }
    // The fakes are members of the test object and go with it, so the platform must let go of
    // their addresses first.
    void cleanupTestCase() {
        Platform::setAds(nullptr);
        Platform::setPush(nullptr);
        Platform::setDeviceControl(nullptr);
    }
    // Puts back whatever outlives the entry object: the stored settings, static members, the
    // fakes' logs and the service's replies. All of that comes before the entry object is built,
    // because it may read them from the start.
    void init() {
        QFile::remove(KeyValueStore::instance().filePath());
        // Removing the file is not enough, as the store is a single instance that lives through
        // all tests; the reload makes it drop the values it holds in memory.
        KeyValueStore::instance().reload();
        quarlixPoker::active = true;
        HeaderWindow::_userChatBanned = false;
        _ads.calls.clear();
        _push.calls.clear();
        _web.clearRequests();
        // Undoes a status 500 or an "error 1" left by an earlier test. The empty gift reply also
        // keeps the slot machine from opening over the room list in tests that are not about it.
        for (const QString &path : {ROOMS, OPEN_ROOM, GIFT, PROBE}) {
            _web.setReply(path, QString());
            _web.setStatus(path, 200);
        }
        _web.setReply("/mobile/check-current-version", "1.8");
        _factory = new RoomsFactory;
        _root = new quarlixPoker(_factory);
        _view = std::make_unique<GameView>(_root);
        // The drag test relies on this size: it expects 60 viewport pixels of pointer travel to
        // scroll the list by 60.0.
        _view->resize(1280, 720);
        _view->show();
        QVERIFY(QTest::qWaitForWindowExposed(_view.get(), GENEROUS_WAIT_MS));
    }
    void cleanup() {
        // Cleared before letGo(), so that a request arriving afterwards is not held again and no
        // reply stays open into the next test.
        _web.heldPaths.clear();
        _web.letGo();
        _view.reset(); // the scene goes with it, and the entry object with the scene
        _root = nullptr;
        // Objects given to deleteLater() are still alive here, since no event loop has run since.
        // They are deleted now, so that what they hold is given back before the count below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A test that leaves a hold on the busy indicator behind fails here, even if its own
        // checks passed.
        QCOMPARE(BusyHolds::leftOver(), 0);
    }

    // Tiles stand 170 apart across and 130 apart down, three to a row. Up to three tiles make a
    // single row at y 60; from four on the rows start at y 0. A last row of one stands at x 185, a
    // pair at 95 and 265, so five tiles give 15, 185 and 355 above 95 and 265.
    void gridPositions_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<QPointF>>("positions");
        QTest::newRow("one") << 1 << QList<QPointF>{{185, 60}};
        QTest::newRow("two") << 2 << QList<QPointF>{{95, 60}, {265, 60}};
        QTest::newRow("three") << 3 << QList<QPointF>{{15, 60}, {185, 60}, {355, 60}};
        QTest::newRow("four") << 4 << QList<QPointF>{{15, 0}, {185, 0}, {355, 0}, {185, 130}};
        QTest::newRow("five") << 5 << QList<QPointF>{{15, 0}, {185, 0}, {355, 0}, {95, 130}, {265, 130}};
        QTest::newRow("seven") << 7 << QList<QPointF>{{15, 0},    {185, 0},   {355, 0},  {15, 130},
                                                      {185, 130}, {355, 130}, {185, 260}};
    }
    void gridPositions() {
        QFETCH(int, count);
        QFETCH(QList<QPointF>, positions);
        QCOMPARE(RoomWindow::gridPositions(count), positions);
    }

    void buildingStartsAdsPushAndGift() {
        LOG_IN(roomsReply({"1:10"}));
        // The ad log may hold other calls too, so this looks for one entry, while the push log
        // below has to hold the registration and nothing else.
        QVERIFY(_ads.calls.contains("units:room-unit,full-unit"));
        QCOMPARE(_push.calls, QStringList{"register:1234567890123"});
        QTRY_COMPARE_WITH_TIMEOUT(_web.requestsTo(GIFT).size(), 1, GENEROUS_WAIT_MS);
        // The fields are compared as a list, so their order counts as well. The value c1 is the
        // session word of the line sent by logIn().
        QCOMPARE(_web.requestsTo(GIFT).first().fields, (Fields{{"appType", "0"}, {"cid", "c1"}}));
        QCOMPARE(_web.requestsTo(ROOMS).first().fields, (Fields{{"cid", "c1"}, {"gameName", "poker"}}));
    }

    void roomsReplyUpdatesHeader_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("userLine");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("banned");
        // The header holds "ana", 1500 points, level 4, country 1, old@example.org.
        QTest::newRow("user level beside a room level")
            << roomsReply({"1:10"}, "1500", "2", "new@example.org") << "ana - 1500 points"
            << "2"
            << "new@example.org" << false;
        // New points make the header take the whole profile, so the new address comes along with
        // them.
        QTest::newRow("new points, chat banned")
            << roomsReply({"1:10"}, "1600", "4", "new@example.org", "1") << "ana - 1600 points"
            << "4"
            << "new@example.org" << true;
        // A changed address alone does not update the header: name, points, level and country are
        // as before, so the old address stays.
        QTest::newRow("only the e-mail differs")
            << roomsReply({"1:10"}, "1500", "4", "new@example.org") << "ana - 1500 points"
            << "4"
            << "old@example.org" << false;
    }
    void roomsReplyUpdatesHeader() {
        QFETCH(QString, reply);
        QFETCH(QString, userLine);
        QFETCH(QString, level);
        QFETCH(QString, email);
        QFETCH(bool, banned);
        // Gives the header a profile before the first reply arrives, so that there is something
        // for the reply to differ from.
        line("userDataChanged ana 1500 4 1 old@example.org");
        LOG_IN(reply);
        QCOMPARE(_root->header()->userLine(), userLine);
        QCOMPARE(HeaderWindow::_userLevel, level);
        QCOMPARE(HeaderWindow::_userEmail, email);
        QCOMPARE(HeaderWindow::_userChatBanned, banned);
        // The badge shows the user's level, not the room's.
        QCOMPARE(rooms()->levelBadge()->currentFrame(), level.toInt());
        QCOMPARE(rooms()->levelText()->text(), level);
    }

    void profileWordsThatWouldSplit_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("rating");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("userLine"); // empty: the reply is unusable
        QTest::newRow("blank in the name") << "bob x"
                                           << "2" << "9" << "1"
                                           << "b@x.org" << "";
        QTest::newRow("blank in the points") << "ana"
                                             << "1 600" << "4" << "1"
                                             << "a@x.org" << "";
        QTest::newRow("tab in the level") << "ana"
                                          << "1600" << "4\t5" << "1"
                                          << "a@x.org" << "";
        QTest::newRow("line feed in the country") << "ana"
                                                  << "1600" << "4" << "1\n2"
                                                  << "a@x.org" << "";
        QTest::newRow("blank in the e-mail") << "ana"
                                             << "1600" << "4" << "1"
                                             << "a b@x.org" << "";
        // Blanks and line ends around a value are cut off before the check, so " ana\n" counts as
        // ana and the reply is used.
        QTest::newRow("blanks around are no part") << " ana\n"
                                                   << " 1600 " << "4" << "1"
                                                   << " a@x.org " << "ana - 1600 points";
    }
    void profileWordsThatWouldSplit() {
        QFETCH(QString, name);
        QFETCH(QString, rating);
        QFETCH(QString, level);
        QFETCH(QString, country);
        QFETCH(QString, email);
        QFETCH(QString, userLine);
        LOG_IN(roomsReply({"1:10"}));
        QCOMPARE(_root->header()->userLine(), QString("ana - 1500 points"));
        // Differs from the login reply in the player count, 50 against 10, and in the online
        // count, 231 against 230, so even a partly used reply shows in the checks below.
        _web.setReply(ROOMS, QStringLiteral("<r><room><roomId>1</roomId><name>Room 1</name><level>5</level>"
                                            "<playersOnline>50</playersOnline></room><userName>%1</userName>"
                                            "<rating>%2</rating><level>%3</level><country>%4</country>"
                                            "<email>%5</email><usersOnline>231</usersOnline></r>")
                                 .arg(name, rating, level, country, email));
        rooms()->loadRooms();
        // Shown until the reply has been handled (a later request's reply may come first).
        QVERIFY(busy()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!busy()->isVisible(), GENEROUS_WAIT_MS);
        if (userLine.isEmpty()) {
            // Nothing of the reply is taken: the profile, the tiles and the count stay.
            QCOMPARE(_root->header()->userLine(), QString("ana - 1500 points"));
            QCOMPARE(HeaderWindow::_userLevel, QString("4"));
            QCOMPARE(HeaderWindow::_userEmail, QString("ana@example.org"));
            QCOMPARE(rooms()->tile(1)->getUersOnline(), 10);
            QCOMPARE(rooms()->onlineText()->text(), QString("230"));
            return;
        }
        QCOMPARE(_root->header()->userLine(), userLine);
        QCOMPARE(HeaderWindow::_userEmail, QString("a@x.org"));
        QCOMPARE(rooms()->tile(1)->getUersOnline(), 50);
    }

    // The reply has to equal "error 1" as it stands. It is not trimmed, unlike the profile words,
    // nor matched by its beginning or without regard to case; the other three rows leave the user
    // logged in.
    void logoutOnExactlyError1_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("logout");
        QTest::newRow("error 1") << "error 1" << true;
        QTest::newRow("with a line end") << "error 1\n" << false;
        QTest::newRow("error 12") << "error 12" << false;
        QTest::newRow("other case") << "Error 1" << false;
    }
    void logoutOnExactlyError1() {
        QFETCH(QString, reply);
        QFETCH(bool, logout);
        LOG_IN(roomsReply({"1:10"}));
        QCOMPARE(_root->currentWindowId(), T::ROOM_LIST_WINDOW);
        _web.setReply(ROOMS, reply);
        line("updateUserData");
        // Sent while the room list is current: the busy indicator shows until the reply.
        QVERIFY(busy()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!busy()->isVisible(), GENEROUS_WAIT_MS);
        QCOMPARE(_root->currentWindowId(), logout ? T::LOGIN_WINDOW : T::ROOM_LIST_WINDOW);
        QCOMPARE(rooms() == nullptr, logout);
        // A logout also empties the static session id, while a reply that is merely unusable
        // leaves it as it was.
        QCOMPARE(quarlixPoker::cid.isEmpty(), logout);
    }

    void refreshRunsWhileParked() {
        LOG_IN(roomsReply({"1:10"}));
        line("openWindow helpWindow");
        QCOMPARE(_root->currentWindowId(), T::HELP_WINDOW);
        // Opening another screen moves the room list aside instead of destroying it, which is why
        // its timer can go on running.
        QCOMPARE(rooms()->x(), quarlixPoker::PARKED_X);
        QTimer *timer = rooms()->refreshTimer();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), RoomWindow::REFRESH_MS);

        // Let the help screen's own requests settle, then let it show the
        // busy indicator: the parked refresh neither shows nor hides it.
        QTest::qWait(200);
        // Shown here and hidden further down, so that both directions are tested: a refresh must
        // not hide what another screen shows, nor show the indicator over that screen.
        busy()->setVisible(true);
        // Shortened after the real interval has been checked, so that several refreshes fall
        // within the waits below.
        timer->setInterval(40);
        timer->start();
        _web.setReply(ROOMS, roomsReply({"1:10", "2:20"}, "1700"));
        QTRY_COMPARE_WITH_TIMEOUT(_root->header()->userLine(), QString("ana - 1700 points"),
                                  GENEROUS_WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(rooms()->tiles().size(), qsizetype(2), GENEROUS_WAIT_MS);
        QVERIFY(busy()->isVisible());
        busy()->setVisible(false);
        // At 40 ms a tick, this wait leaves room for two refreshes, neither of which may bring the
        // indicator back.
        QTest::qWait(100);
        QVERIFY(!busy()->isVisible());
        QCOMPARE(_root->currentWindowId(), T::HELP_WINDOW);

        // In the background the refresh stops; back in front it runs again.
        _root->onApplicationDeactive();
        QVERIFY(!timer->isActive());
        _root->onApplicationActive();
        QVERIFY(timer->isActive());

        // "error 1" logs out whatever screen is current.
        _web.setReply(ROOMS, "error 1");
        // No request is sent by hand: the timer still ticks every 40 ms, and its next refresh
        // fetches the reply that logs out.
        QTRY_COMPARE_WITH_TIMEOUT(_root->currentWindowId(), T::LOGIN_WINDOW, GENEROUS_WAIT_MS);
        QVERIFY(!rooms());
    }

    void refreshWaitsForTheRequestOut() {
        LOG_IN(roomsReply({"1:10"}));
        // The service keeps back its answers to rooms requests from here on, so the first refresh
        // stays unanswered for as long as the test wants.
        _web.heldPaths = QStringList{ROOMS};
        QTimer *timer = rooms()->refreshTimer();
        int ticks = 0;
        connect(timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
        timer->setInterval(20);
        timer->start();
        QTRY_COMPARE_WITH_TIMEOUT(_web.held(), 1, GENEROUS_WAIT_MS);
        const int first = ticks;
        // Five more ticks have to pass while the first request is out. Without this wait the count
        // of one would prove nothing, as no later tick might have come yet.
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= first + 5, GENEROUS_WAIT_MS);
        QCOMPARE(_web.held(), 1);
        roundTrip(); // nothing more on its way
        QCOMPARE(_web.held(), 1);
        // Once it ends, the ticks ask again.
        _web.letGo();
        // The path is still among the held ones, so the request of a later tick is kept back in
        // its turn and the count comes to 1 again.
        QTRY_COMPARE_WITH_TIMEOUT(_web.held(), 1, GENEROUS_WAIT_MS);
    }

    void refusedListWaitsGrowingPauses() {
        LOG_IN(roomsReply({"1:10"}));
        RoomWindow *list = rooms();
        // The refresh ticks are played by hand in the loop below, so the real timer must not add
        // requests to the counts.
        list->refreshTimer()->stop();
        _web.setStatus(ROOMS, 500);
        // Drops the login's request, so the counts at the end start with the loadRooms() call
        // below.
        _web.clearRequests();
        list->loadRooms();
        // Half an hour of refusals, the clock moved on by each pause; the
        // refresh ticks that fall in a pause ask for the list as well.
        const qint64 halfHour = 30 * 60 * 1000;
        QList<int> pauses;
        // The time the loop pretends has passed. It grows by the length of each pause, while
        // endPause() cuts the real waiting short.
        qint64 now = 0;
        while (now < halfHour) {
            int pause = 0;
            waitForPause(pause);
            if (QTest::currentTestFailed()) return;
            // Starts at the first multiple of REFRESH_MS after `now` and runs to the end of the
            // pause. Were REFRESH_MS 30000, then with `now` at 15000 and a pause of 20000 the one
            // tick would be at 30000. These calls fall within the pause and must send nothing,
            // which the request counts at the end confirm.
            for (qint64 tick = (now / RoomWindow::REFRESH_MS + 1) * RoomWindow::REFRESH_MS;
                 tick <= now + pause; tick += RoomWindow::REFRESH_MS)
                list->loadRooms();
            endPause();
            if (QTest::currentTestFailed()) return;
            pauses << pause;
            now += pause;
        }
        // The pause doubles from 5000 up to 40000; the next doubling would give 80000 and is cut
        // to 60000, where it stays.
        QCOMPARE(pauses.mid(0, 5), (QList<int>{5000, 10000, 20000, 40000, 60000}));
        // The first four pauses add up to 75000 ms, which leaves 1725000 of the half hour. That
        // takes 29 pauses of 60000, so the loop makes 33 pauses in all and the counts below come
        // to 34.
        QCOMPARE(pauses.count(60000), pauses.size() - 4);
        // One list request and one probe for each pause, and the first request.
        QTRY_VERIFY_WITH_TIMEOUT(list->isRetryPending(), GENEROUS_WAIT_MS);
        QCOMPARE(_web.requestsTo(ROOMS).size(), pauses.size() + 1);
        QCOMPARE(_web.requestsTo(PROBE).size(), pauses.size() + 1);
    }

    void replyEndsThePauses() {
        LOG_IN(roomsReply({"1:10"}));
        RoomWindow *list = rooms();
        list->refreshTimer()->stop();
        _web.setStatus(ROOMS, 500);
        list->loadRooms();
        int pause = 0;
        for (int expected : {5000, 10000, 20000}) {
            waitForPause(pause);
            if (QTest::currentTestFailed()) return;
            QCOMPARE(pause, expected);
            // The first two pauses are ended here; the third is left running, so that the good
            // reply arrives at its end.
            if (expected < 20000) endPause();
        }

        _web.setStatus(ROOMS, 200);
        _web.setReply(ROOMS, roomsReply({"1:33"}));
        list->retryTimer()->start(0);
        QTRY_COMPARE_WITH_TIMEOUT(list->tile(1)->getUersOnline(), 33, GENEROUS_WAIT_MS);
        // A good reply leaves no pause running and forgets the length reached. Otherwise the next
        // refusal would wait 40000 instead of RETRY_FIRST_MS.
        QVERIFY(!list->retryTimer()->isActive());
        QVERIFY(!list->isRetryPending());

        // Asked at once again; the next refusal pauses for the first length.
        _web.setStatus(ROOMS, 500);
        // Counted before loadRooms(), so that the wait below proves the request went out directly
        // and not at the end of some pause.
        const qsizetype sent = _web.requestsTo(ROOMS).size();
        list->loadRooms();
        QVERIFY(!list->isRetryPending());
        QTRY_COMPARE_WITH_TIMEOUT(_web.requestsTo(ROOMS).size(), sent + 1, GENEROUS_WAIT_MS);
        waitForPause(pause);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(pause, RoomWindow::RETRY_FIRST_MS);

        // A probe that fails shows the no-connection overlay and asks for nothing.
        _web.setStatus(PROBE, 500);
        endPause();
        QTRY_VERIFY_WITH_TIMEOUT(_root->noConnectionOverlay()->isVisible(), GENEROUS_WAIT_MS);
        // endPause() had set the interval to 0, so 10000 shows that the refusal set the next,
        // doubled length although the probe failed. What the failed probe takes away is the wish
        // to ask again, hence no retry is pending.
        QCOMPARE(list->retryTimer()->interval(), 10000);
        QVERIFY(!list->isRetryPending());
    }

    void oneRetryChainAtATime() {
        LOG_IN(roomsReply({"1:10"}));
        RoomWindow *list = rooms();
        // Two requests out at once both fail: one pause of the first length.
        _web.setStatus(ROOMS, 500);
        // loadRooms() sends even while another request is out, unlike the refresh ticks, so these
        // two calls give two refusals and two probes.
        list->loadRooms();
        list->loadRooms();
        // Waits until the probes of both refusals have been sent. Were each refusal to lengthen
        // the pause, the second would make it 10000.
        QTRY_COMPARE_WITH_TIMEOUT(_web.requestsTo(PROBE).size(), 2, GENEROUS_WAIT_MS);
        int pause = 0;
        waitForPause(pause);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(pause, RoomWindow::RETRY_FIRST_MS);

        // Refresh ticks while the pause runs send nothing.
        const qsizetype sent = _web.requestsTo(ROOMS).size();
        int ticks = 0;
        connect(list->refreshTimer(), &QTimer::timeout, this, [&ticks] { ++ticks; });
        list->refreshTimer()->start(20);
        // Ten ticks of 20 ms take about 200 ms, well within the pause of 5000, so all of them fall
        // inside it.
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 10, GENEROUS_WAIT_MS);
        roundTrip();
        QCOMPARE(_web.requestsTo(ROOMS).size(), sent);
        QCOMPARE(_web.requestsTo(PROBE).size(), 2);
        // The pause's end sends one request, whose refusal starts the next pause.
        endPause();
        waitForPause(pause);
        if (QTest::currentTestFailed()) return;
        // Counts from the ticks seen so far, so that ten fresh ones fall into the second pause
        // too.
        const int ticksThen = ticks;
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= ticksThen + 10, GENEROUS_WAIT_MS);
        roundTrip();
        QCOMPARE(_web.requestsTo(ROOMS).size(), sent + 1);
        // Two probes for the first two refusals and one for the refusal at the end of the pause. A
        // second chain of retries would show here and in the count above.
        QCOMPARE(_web.requestsTo(PROBE).size(), 3);
        QCOMPARE(list->retryTimer()->interval(), 10000);
    }

    void roomsFoundByIdWithoutAWalk() {
        // A full list, its ids out of order and one of them twice.
        QStringList list;
        // Listed from the highest id down, so a tile's place in the list says nothing about its
        // id, and rooms 1 and 2 come near the end.
        for (int i = RoomWindow::MAX_ROOMS; i >= 1; --i)
            list << QString("%1:%2").arg(i).arg(i % 90);
        // Room 150 is listed before with 150 % 90 = 60 players. The repeated entry must add no
        // tile, and its count of 7 has to win because it comes later.
        list << "150:7";
        LOG_IN(roomsReply(list));
        RoomWindow *w = rooms();
        QCOMPARE(w->tiles().size(), qsizetype(RoomWindow::MAX_ROOMS));
        QCOMPARE(w->tile(150)->getUersOnline(), 7);
        QCOMPARE(w->tile(1)->getRoomId(), 1);
        QVERIFY(!w->tile(RoomWindow::MAX_ROOMS + 1));
        // Finding a room by its id does not walk the list: a million look-ups
        // of the rooms listed last take a moment, not seconds.
        QElapsedTimer clock;
        clock.start();
        qsizetype found = 0;
        for (int k = 0; k < 1000000; ++k)
            found += w->tile(1 + k % 2) != nullptr;
        QCOMPARE(found, qsizetype(1000000));
        // One second for a million look-ups allows a microsecond each. Rooms 1 and 2 are near the
        // end of the list, so a walk would have to pass almost all tiles every time.
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed()) + " ms"));
    }

    void roomsPastTheCapGetNoTile() {
        // A list far longer than any site's: only the first rooms get tiles.
        const int listed = 20 * RoomWindow::MAX_ROOMS;
        QStringList list;
        // The ids rise here, so the tiles made are those of rooms 1 to MAX_ROOMS, and the last
        // tile has the id MAX_ROOMS.
        for (int id = 1; id <= listed; ++id)
            list << QString("%1:%2").arg(id).arg(id % 90);
        LOG_IN(roomsReply(list));
        RoomWindow *w = rooms();
        QCOMPARE(w->tiles().size(), qsizetype(RoomWindow::MAX_ROOMS));
        QCOMPARE(w->tiles().last()->getRoomId(), RoomWindow::MAX_ROOMS);
        QVERIFY(!w->tile(RoomWindow::MAX_ROOMS + 1));

        // Shown rooms still take their new counts, wherever the reply lists them.
        list.prepend(QString("%1:3").arg(listed + 1));
        // Both rooms are now listed twice, with the second entry far behind the cap. Their tiles
        // must take these later counts, which means that the whole reply is read, while the
        // unknown room put in front gets no tile.
        list << QString("%1:42").arg(RoomWindow::MAX_ROOMS) << "1:77";
        _web.setReply(ROOMS, roomsReply(list, "1600"));
        rooms()->loadRooms();
        // The online count is 230 in both replies, so the changed points are what shows that the
        // second one has been handled.
        QTRY_COMPARE_WITH_TIMEOUT(_root->header()->userLine(), QString("ana - 1600 points"),
                                  GENEROUS_WAIT_MS);
        QCOMPARE(w->tiles().size(), qsizetype(RoomWindow::MAX_ROOMS));
        QVERIFY(!w->tile(listed + 1));
        QCOMPARE(w->tile(RoomWindow::MAX_ROOMS)->getUersOnline(), 42);
        QCOMPARE(w->tile(1)->getUersOnline(), 77);
    }

    void tilesShareOneLoadOfEachPicture() {
        TestCertificates certificates;
        QVERIFY2(certificates.make(), qPrintable(certificates.error()));
        FakePictureHost host;
        QVERIFY(host.start(certificates.serverCertificate(), certificates.serverKey()));
        for (const QString &name : RoomElement::picArray())
            host.setPicture("/static/images/gifts/" + name + ".png", FakePictureHost::pngOf(40, 30, Qt::red));
        const BuildSettings before = BuildSettings::current();
        BuildSettings s = before;
        s.paymentUrl = host.url();
        s.extraCaFile = certificates.caFile();
        BuildSettings::setForTest(s);
        // Restores the settings on every way out, including the early return of a failed check;
        // otherwise later tests would go on using a host that no longer exists.
        const auto restore = qScopeGuard([&before] { BuildSettings::setForTest(before); });

        // Six different pictures, then three more tiles of the first.
        LOG_IN(roomsReply({"1:1", "2:2", "3:3", "4:4", "5:5", "6:6", "7:7", "8:8", "9:9"}));
        const QList<RoomElement *> tiles = rooms()->tiles();
        QTRY_VERIFY_WITH_TIMEOUT(
            std::all_of(tiles.begin(), tiles.end(), [](RoomElement *t) { return t->picture(); }),
            GENEROUS_WAIT_MS);
        QCOMPARE(tiles.last()->picture()->pixmap().size(), QSize(40, 30));
        // The order in which the pictures are asked for does not matter, so both lists are sorted.
        // Nine tiles must give exactly six requests; a picture loaded twice would make the list
        // longer.
        QStringList requested = host.requested();
        std::sort(requested.begin(), requested.end());
        QStringList expected;
        for (const QString &name : RoomElement::picArray())
            expected << "/static/images/gifts/" + name + ".png";
        std::sort(expected.begin(), expected.end());
        QCOMPARE(requested, expected);
    }

    void goPlayChoosesRoom_data() {
        QTest::addColumn<QStringList>("roomList");
        QTest::addColumn<QString>("chosen");
        // Rooms 11 and 12 are over the limit, and of the remaining two 13 has more players than
        // 14.
        QTest::newRow("fullest below 95") << QStringList{"11:120", "12:97", "13:94", "14:0"} << "13";
        QTest::newRow("an empty room qualifies") << QStringList{"11:100", "12:0"} << "12";
        // The limit itself is excluded: 95 players are too many, while 94 in the first row are
        // not.
        QTest::newRow("all at 95 or more") << QStringList{"11:96", "12:95"} << "";
        QTest::newRow("no rooms") << QStringList{} << "";
    }
    void goPlayChoosesRoom() {
        QFETCH(QStringList, roomList);
        QFETCH(QString, chosen);
        LOG_IN(roomsReply(roomList));
        _web.setReply(OPEN_ROOM, "<r><a>A1</a><c>C1</c></r>");
        line("goPlay");
        if (chosen.isEmpty()) {
            // Opening a room shows the busy indicator at once: nothing was opened.
            QVERIFY(!busy()->isVisible());
            // Lets a request that was sent by mistake reach the log before the check that there is
            // none.
            roundTrip();
            QVERIFY(_web.requestsTo(OPEN_ROOM).isEmpty());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(only(T::ROOM_WINDOW), GENEROUS_WAIT_MS);
        // The two words of the reply come first. The last argument is 1 for a room chosen by
        // goPlay and 0 for one opened by tapping its tile.
        QCOMPARE(only(T::ROOM_WINDOW)->args, (QStringList{"A1", "C1", "1"}));
        QCOMPARE(_web.requestsTo(OPEN_ROOM).first().fields,
                 (Fields{{"cid", "c1"}, {"param", chosen}, {"gameName", "poker"}}));
        QVERIFY(!busy()->isVisible());
    }

    void tileTapOpensLobby() {
        LOG_IN(roomsReply({"10:40", "11:100"}));
        RoomWindow *list = rooms();
        RoomElement *full = list->tile(11);
        QCOMPARE(full->nameLine()->text(), QString("Room 11 (full)"));
        tap(full);
        QVERIFY(!busy()->isVisible());

        _web.setReply(OPEN_ROOM, "<r><a>A1</a><c>C1</c></r>");
        tap(list->tile(10));
        QVERIFY(busy()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(only(T::ROOM_WINDOW), GENEROUS_WAIT_MS);
        QCOMPARE(only(T::ROOM_WINDOW)->args, (QStringList{"A1", "C1", "0"}));
        // A single request in all also proves that the earlier tap on the full room sent nothing.
        QCOMPARE(_web.requestsTo(OPEN_ROOM).size(), 1);
        QCOMPARE(_web.requestsTo(OPEN_ROOM).first().field("param"), QString("10"));
        QCOMPARE(_root->currentWindowId(), T::ROOM_WINDOW);
    }

    void openRoomCredentialWords_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("args"); // empty: no lobby
        QTest::newRow("as sent") << "<r><a>A1</a><c>C1</c></r>" << QStringList{"A1", "C1", "0"};
        QTest::newRow("blanks around are no part")
            << "<r><a>\n  A1\n</a><c> C1 </c></r>" << QStringList{"A1", "C1", "0"};
        // Both values become words of the line that opens the lobby, so "A 1" would split in two
        // and give the lobby the arguments A, 1, C1 and 0. Such a reply opens nothing.
        QTest::newRow("a blank inside") << "<r><a>A 1</a><c>C1</c></r>" << QStringList{};
        QTest::newRow("a tab inside") << "<r><a>A1</a><c>C\t1</c></r>" << QStringList{};
    }
    void openRoomCredentialWords() {
        QFETCH(QString, reply);
        QFETCH(QStringList, args);
        LOG_IN(roomsReply({"10:40"}));
        _web.setReply(OPEN_ROOM, reply);
        tap(rooms()->tile(10));
        QTRY_COMPARE_WITH_TIMEOUT(_web.requestsTo(OPEN_ROOM).size(), 1, GENEROUS_WAIT_MS);
        // The indicator has to go for a refused reply too, and is the sign to wait for there,
        // since no lobby appears.
        QTRY_VERIFY_WITH_TIMEOUT(!busy()->isVisible(), GENEROUS_WAIT_MS);
        if (args.isEmpty()) {
            QVERIFY(!only(T::ROOM_WINDOW));
            QCOMPARE(_root->currentWindowId(), T::ROOM_LIST_WINDOW);
            return;
        }
        QVERIFY(only(T::ROOM_WINDOW));
        QCOMPARE(only(T::ROOM_WINDOW)->args, args);
    }

    void fullRoomTogglesWithItsCount() {
        // Room 10 is one player short of the 100 at which a room counts as full, so each later
        // reply moves it across that border.
        LOG_IN(roomsReply({"10:99", "11:5"}));
        RoomElement *tile = rooms()->tile(10);
        QVERIFY(tile->takesTaps());
        // The new counts arrive through refreshes, with no call to loadRooms() from here.
        rooms()->refreshTimer()->setInterval(40);
        rooms()->refreshTimer()->start();
        // The second room is missing from the later reply: it keeps its tile and count.
        _web.setReply(ROOMS, roomsReply({"10:100"}));
        QTRY_COMPARE_WITH_TIMEOUT(tile->countLine()->text(), QString("100/100"), GENEROUS_WAIT_MS);
        QCOMPARE(tile->nameLine()->text(), QString("Room 10 (full)"));
        QVERIFY(!tile->takesTaps());
        QCOMPARE(rooms()->tiles().size(), qsizetype(2));
        QCOMPARE(rooms()->tile(11)->getUersOnline(), 5);
        _web.setReply(ROOMS, roomsReply({"10:99"}));
        QTRY_COMPARE_WITH_TIMEOUT(tile->nameLine()->text(), QString("Room 10"), GENEROUS_WAIT_MS);
        QVERIFY(tile->takesTaps());
    }

    void sixRoomsStayStill() {
        LOG_IN(roomsReply({"1:1", "2:2", "3:3", "4:4", "5:5", "6:6"}));
        // Six tiles fill two rows, at y 0 and 130, which fit the view. A seventh starts a third
        // row at 260 and makes the list draggable.
        QVERIFY(!rooms()->isDraggable());
    }

    void hoverGreysTheTexts() {
        LOG_IN(roomsReply({"10:100"}));
        RoomElement *tile = rooms()->tile(10);
        // A cursor at the end of a document gives the format of the character before it, here the
        // last one of " (full)". It is made anew on each call, so it reads the text as it then
        // stands.
        const auto suffixIsBold = [tile] {
            QTextCursor end(tile->nameLine()->document());
            end.movePosition(QTextCursor::End);
            return end.charFormat().font().bold();
        };
        QVERIFY(!suffixIsBold());
        QTest::mouseMove(_view->viewport(), onView(tile, RoomElement::BOX.center()));
        QTRY_COMPARE_WITH_TIMEOUT(tile->nameLine()->defaultTextColor(), QColor(0x99, 0x99, 0x99),
                                  GENEROUS_WAIT_MS);
        QCOMPARE(tile->countLine()->defaultTextColor(), QColor(0x99, 0x99, 0x99));
        // A point beyond the tile's box, so the view reports to the tile that the pointer has
        // left.
        QTest::mouseMove(_view->viewport(), onView(tile, QPointF(100, 200)));
        QTRY_COMPARE_WITH_TIMEOUT(tile->nameLine()->defaultTextColor(), QColor(0x66, 0x00, 0x1A),
                                  GENEROUS_WAIT_MS);
        QCOMPARE(tile->countLine()->defaultTextColor(), QColor(Qt::black));
        // Leaving, the full text takes the name's format with the rest of the line.
        QCOMPARE(tile->nameLine()->text(), QString("Room 10 (full)"));
        QVERIFY(suffixIsBold());
    }

    void dragScrollsWithoutATap() {
        QStringList seven;
        for (int id = 1; id <= 7; ++id)
            seven << QStringLiteral("%1:10").arg(id);
        LOG_IN(roomsReply(seven));
        RoomWindow *list = rooms();
        QVERIFY(list->isDraggable());
        QCOMPARE(list->maxScrollOffset(), 140.0);
        // The first six tiles get six different pictures, the seventh the first one.
        QStringList pictures;
        for (RoomElement *tile : list->tiles())
            pictures << tile->getElementPicture();
        QCOMPARE(QSet<QString>(pictures.begin(), pictures.begin() + 6).size(), 6);
        QCOMPARE(pictures.last(), RoomElement::picArray().first());

        // Worked out once and kept: the tile moves along with the list, so mapping it again in the
        // middle of the drag would give another point than the one pressed.
        const QPoint press = onView(list->tile(5), RoomElement::BOX.center());
        QTest::mousePress(_view->viewport(), Qt::LeftButton, {}, press);
        QTest::mouseMove(_view->viewport(), press - QPoint(0, 60));
        QCOMPARE(list->scrollOffset(), 60.0);
        QTest::mouseMove(_view->viewport(), press - QPoint(0, 400));
        // 400 pixels of travel ask for more than there is to scroll, so the offset stops at the
        // maximum of 140.
        QCOMPARE(list->scrollOffset(), 140.0);
        QTest::mouseRelease(_view->viewport(), Qt::LeftButton, {}, press - QPoint(0, 400));
        // A drag never counts as a tap.
        QVERIFY(!busy()->isVisible());
        QCOMPARE(list->tile(7)->mapToItem(list->tileView(), QPointF(0, 0)), QPointF(185, 260 - 140));

        // A drag from a tile that leaves the window keeps going until the release.
        const QPoint last = onView(list->tile(7), RoomElement::BOX.center());
        QTest::mousePress(_view->viewport(), Qt::LeftButton, {}, last);
        QTest::mouseMove(_view->viewport(), last + QPoint(0, 300));
        // The press came at offset 140, so moving down by 300 would give -160, which is held at 0.
        QCOMPARE(list->scrollOffset(), 0.0);
        QTest::mouseMove(_view->viewport(), last + QPoint(0, 40));
        // The offset is reckoned from the press and not from the last position: 140 - 40 = 100,
        // although the list had already stopped at 0 in between.
        QCOMPARE(list->scrollOffset(), 100.0);
        QTest::mouseMove(_view->viewport(), last + QPoint(0, 200));
        QTest::mouseRelease(_view->viewport(), Qt::LeftButton, {}, last + QPoint(0, 200));
        QCOMPARE(list->scrollOffset(), 0.0);
        QVERIFY(!busy()->isVisible());
        // Out of the window, the last row is hidden once the pointer is let go.
        QTRY_VERIFY_WITH_TIMEOUT(!list->tile(7)->isVisible(), GENEROUS_WAIT_MS);

        // A plain click after the drags opens its room, so nothing of a drag is left that would
        // swallow the next tap.
        tap(list->tile(1));
        QVERIFY(busy()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(_web.requestsTo(OPEN_ROOM).size(), 1, GENEROUS_WAIT_MS);
        QCOMPARE(_web.requestsTo(OPEN_ROOM).first().field("param"), QString("1"));
    }

    void giftHandOver_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("opens");
        QTest::newRow("four parts") << "3_1_500_1200" << true;
        QTest::newRow("three parts") << "3_1_500" << false;
        QTest::newRow("five parts") << "1_2_3_4_5" << false;
        // Has four parts as well, so counting the parts is not enough to recognise a gift.
        QTest::newRow("an error") << "error_1_2_3" << false;
        // One word of the command line, or nothing.
        QTest::newRow("a blank inside") << "3_1_500 7_1200" << false;
        QTest::newRow("a line feed inside") << "3_1_500\n7_1200" << false;
    }
    void giftHandOver() {
        QFETCH(QString, reply);
        QFETCH(bool, opens);
        // Set before the login, because building the room list already asks for the gift.
        _web.setReply(GIFT, reply);
        LOG_IN(roomsReply({"1:10"}));
        if (opens) {
            QTRY_VERIFY_WITH_TIMEOUT(only(T::SLOT_MACHINE_WINDOW), GENEROUS_WAIT_MS);
            QCOMPARE(only(T::SLOT_MACHINE_WINDOW)->args, QStringList{reply});
            QCOMPARE(_root->currentWindowId(), T::SLOT_MACHINE_WINDOW);
            QCOMPARE(_ads.calls.last(), QString("hideBanner"));
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(_web.requestsTo(GIFT).size(), 1, GENEROUS_WAIT_MS);
        // Makes sure there was time for the gift reply to be handled; checked earlier, the missing
        // screen would prove nothing.
        roundTrip();
        QVERIFY(!only(T::SLOT_MACHINE_WINDOW));
        QCOMPARE(_root->currentWindowId(), T::ROOM_LIST_WINDOW);
    }

    void levelBoxTogglesStats() {
        // The third word, 4, is the level, which the stats window shows as the 4 in "4/7".
        _web.setReply("/mobile/get-profile-info", "ana 1500 4 10 12 3 01-01-1970 Romania 5");
        LOG_IN(roomsReply({"1:10"}));
        RoomWindow *list = rooms();
        // Used for both clicks: the box stays where it is while the stats window takes the place
        // of the tiles.
        const QPoint box = onView(list->levelBox(), QPointF(70, 45));
        QTest::mouseClick(_view->viewport(), Qt::LeftButton, {}, box);
        QVERIFY(list->statsWindow());
        QCOMPARE(list->statsWindow()->pos(), QPointF(40, 70));
        QVERIFY(!list->tileView()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(list->statsWindow()->valueText(2)->text(), QString("4/7"),
                                  GENEROUS_WAIT_MS);
        QTest::mouseClick(_view->viewport(), Qt::LeftButton, {}, box);
        QVERIFY(!list->statsWindow());
        QVERIFY(list->tileView()->isVisible());
    }

    void buyChipsHidesTheBannerFirst() {
        LOG_IN(roomsReply({"1:10"}));
        // Drops the calls made while the list was built, so that entry 0 below is the first call
        // caused by the click. value(0) gives an empty string when there is none, so the check
        // fails instead of crashing.
        _ads.calls.clear();
        QTest::mouseClick(_view->viewport(), Qt::LeftButton, {},
                          onView(rooms()->buyButton(), QPointF(70, 45)));
        QCOMPARE(_ads.calls.value(0), QString("hideBanner"));
        QVERIFY(_root->paymentWindow());
    }

    void newsLines() {
        LOG_IN(roomsReply({"1:10"}));
        // News lines pass through a filter in the room list before they can act as commands. The
        // title line is used by the list itself.
        rooms()->relayFeedLine("feedWindowTitle Weekly news");
        QCOMPARE(rooms()->newsTabTitle()->text(), QString("Weekly news"));
        // Lines that would log out, replace the stored login or open account
        // screens never pass; a screen switch does.
        const QString user = quarlixPoker::userName;
        rooms()->relayFeedLine("logout");
        rooms()->relayFeedLine("openWindow roomListWindow evil-cid mallory");
        rooms()->relayFeedLine("openWindow registrationWindow 1 a@b");
        // The second line carries another session and user, so an unchanged name shows that it was
        // dropped and not run as a fresh login.
        QCOMPARE(quarlixPoker::userName, user);
        QVERIFY(!_root->screen(TabWindow::REGISTRATION_WINDOW));
        QVERIFY(_root->screen(TabWindow::ROOM_LIST_WINDOW));
        rooms()->relayFeedLine("openWindow helpWindow");
        QCOMPARE(_root->currentWindowId(), TabWindow::HELP_WINDOW);
        rooms()->relayFeedLine("openPaymentWindow");
        QVERIFY(_root->paymentWindow());
    }

    void newsViewsSitOnTheRoomList() {
        LOG_IN(roomsReply({"1:10"}));
        RollingFeedWindow *ticker = nullptr;
        FeedWindow *panel = nullptr;
        // Walks the whole item tree from the room list down, adding the children of each item
        // taken out, so the views are found however deeply they are nested.
        QList<QGraphicsItem *> items = rooms()->childItems();
        while (!items.isEmpty()) {
            QGraphicsItem *item = items.takeFirst();
            items += item->childItems();
            // Graphics items in general are not QObjects, so qobject_cast cannot be used on them.
            if (auto *t = dynamic_cast<RollingFeedWindow *>(item)) ticker = t;
            if (auto *p = dynamic_cast<FeedWindow *>(item)) panel = p;
        }
        QVERIFY(ticker);
        // Mapped to the room list, so the check holds whatever items lie between the ticker and
        // the list.
        QCOMPARE(rooms()->mapFromItem(ticker, QPointF(0, 0)), RoomWindow::TICKER_POS);
        QVERIFY(panel);
        QCOMPARE(panel->x(), RoomWindow::FEED_PARKED_X);
    }
};

QTEST_MAIN(tst_RoomWindow)
#include "tst_RoomWindow.moc"
