/*
 * Runs the whole quarlixPoker root against a local web service and fake platform parts, and checks
 * how it scales, starts, changes screens and reacts to keys, lifecycle changes and command lines.
 * A test prepares replies and stored values, calls start(), feeds commands through line(), and
 * then reads the root's state or the calls that the recording screens and fakes noted. Some tests
 * ask start() for real screens, where drawing or real requests matter. Much of the root's state is
 * static and outlives it, so init() resets it before a run, while cleanup() releases held replies,
 * deletes the root and checks that no busy hold is left.
 */
#include "BusyHolds.h"
#include "FakeAnalytics.h"
#include "FakeDeviceControl.h"
#include "FakeDeviceId.h"
#include "FakeFacebook.h"
#include "HoldingWebService.h"
#include "RecordingScreens.h"
#include "RenderToPng.h"
#include "TestWaits.h"

#include "HeaderWindow.h"
#include "TabWindow.h"
#include "lobby/LobbyWindow.h"
#include "login/LoginWindow.h"
#include "login/RoomWindow.h"
#include "platform/Platform.h"
#include "quarlixPoker.h"
#include "util/ArtPiece.h"
#include "util/AssetClasses.h"
#include "util/BuildSettings.h"
#include "util/CustomButton.h"
#include "util/KeyValueStore.h"
#include "util/Lang.h"
#include "util/TextInput.h"

#include <QFile>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QtTest>

using T = TabWindow;

namespace {
const QString ROOMS = QStringLiteral("/mobile/rooms");
const QString OPEN_ROOM = QStringLiteral("/mobile/open-room");
const QString OPEN_GAME = QStringLiteral("/mobile/open-game");
const QString LOGIN = QStringLiteral("/mobile/login");
const QString HELP_EN = QStringLiteral("/swf/help_poker_en.xml");
// The help screen also asks for this file when the English one fails; the "help" road of the busy
// indicator test counts on it.
const QString HELP_RO = QStringLiteral("/swf/help_poker.xml");
const QString PROBE = QStringLiteral("/mobile/check-connection");

// One room, so a loaded room list ends up with one tile. The rating is the part that varies: a
// test changes it between two replies and sees from the header when the second has been taken in.
QString roomsReply(const QString &rating) {
    return QStringLiteral("<r><userName>bob</userName><rating>%1</rating><level>1</level><country>1</country>"
                          "<room><roomId>3</roomId><name>A</name><level>1</level>"
                          "<playersOnline>5</playersOnline></room></r>")
        .arg(rating);
}
} // namespace

// Qt Test runs initTestCase() once, then init(), the test and cleanup() for each test function or
// data row. The web service, the fakes and the scene are shared by all of them; the root and its
// factory are made anew by start().
class tst_quarlixPoker : public QObject {
    Q_OBJECT

    HoldingWebService *_web = nullptr;
    FakeAnalytics _analytics;
    FakeDeviceControl _device;
    FakeDeviceId _deviceId;
    FakeFacebook _facebook;
    QGraphicsScene *_scene = nullptr;
    // Set for recording screens and null for real ones, so only() and the journal can be used just
    // after a start() without realScreens.
    RecordingFactory *_factory = nullptr;
    quarlixPoker *_root = nullptr;

    // Anything the root reads while starting, such as stored values, replies or status codes, must
    // be in place before this call. The root joins the scene first and then gets its size; the
    // default 1280 x 720 gives a surface scale of 1.5.
    void start(int w = 1280, int h = 720, bool realScreens = false) {
        _factory = realScreens ? nullptr : new RecordingFactory;
        _root = new quarlixPoker(realScreens ? new ScreenFactory : _factory);
        _scene->addItem(_root);
        _root->onStageResize(w, h);
    }
    // The root leaves the scene before it is deleted, and the pointer is cleared, so a test that
    // made no root can pass through here too. Objects given to deleteLater() wait for an event
    // loop that may not run again in this test, so their deletion is forced at the end.
    void stop() {
        if (_root) {
            _scene->removeItem(_root);
            delete _root;
            _root = nullptr;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void line(const QString &text) { _root->handleLine(text); }
    // Gives null for no screen and also for two or more, so a non-null result proves that exactly
    // one of this kind is alive.
    RecordingScreen *only(const QString &kind) {
        const auto list = _factory->alive(kind);
        return list.size() == 1 ? list.first() : nullptr;
    }
    QString current() const { return _root->currentWindowId(); }
    // Counts the screens that hang on a parent at x = 0, the place of the one being shown; the
    // others are parked aside. After any command the answer should be 1: 0 would be an empty
    // surface, 2 a screen that was not parked. The chip store and the overlays are not in the
    // list, as they lie on top of a screen.
    int screensAtZero() const {
        int n = 0;
        for (const QString &id : {T::LOGIN_WINDOW, T::ROOM_LIST_WINDOW, T::ROOM_WINDOW, T::SETTINGS_WINDOW,
                                  T::HELP_WINDOW, T::GAME_WINDOW, T::REGISTRATION_WINDOW, T::OTHERGAMES_WINDOW,
                                  T::SLOT_MACHINE_WINDOW, T::GUEST_TO_FACEBOOK_WINDOW}) {
            BaseWindow *s = _root->screen(id);
            if (s && s->parentItem() && s->x() == 0) ++n;
        }
        return n;
    }
    // Takes the splash away and opens the room list with cid "c1" and user "bob". Most tests begin
    // here, as a second "hideFrontpage" or the login screen would only be in their way.
    void loggedIn() {
        line(QStringLiteral("hideFrontpage"));
        line(QStringLiteral("openWindow roomListWindow c1 bob"));
    }
    // To be called before start(), because the root looks for a stored login while it starts. The
    // flush puts the values in the file as well.
    void storeLogin(const QString &cid, const QString &user) {
        KeyValueStore &store = KeyValueStore::instance();
        store.setValue(QStringLiteral("cid"), cid);
        store.setValue(QStringLiteral("user_name"), user);
        store.flush();
    }

private slots:
    void initTestCase() {
        // Comes before the first use of the store, whose file init() deletes: in test mode
        // QStandardPaths gives locations apart from the user's real ones.
        QStandardPaths::setTestModeEnabled(true);
        _web = new HoldingWebService(this);
        QVERIFY(_web->start());
        _web->installAsSite();
        // A lobby built here finds no server: nothing listens on port 1.
        BuildSettings settings = BuildSettings::current();
        settings.socketHost = QStringLiteral("127.0.0.1");
        settings.socketPort = 1;
        BuildSettings::setForTest(settings);
        // Platform gets plain addresses of members, which stay valid for the whole run because
        // this object outlives every root.
        Platform::setAnalytics(&_analytics);
        Platform::setDeviceControl(&_device);
        Platform::setDeviceId(&_deviceId);
        Platform::setFacebook(&_facebook);
        _scene = new QGraphicsScene(this);
    }

    void init() {
        // Both steps are needed: reload() alone would read the previous test's file back, and
        // removing the file alone would leave the old values in memory.
        QFile::remove(KeyValueStore::instance().filePath());
        KeyValueStore::instance().reload();
        // These are static members, so deleting the root does not reset them. A facebookLogin left
        // true, for example, would make the next test's root ignore going to the background.
        quarlixPoker::cid.clear();
        quarlixPoker::userName.clear();
        quarlixPoker::facebook_user = QVariant();
        quarlixPoker::facebookLogin = false;
        quarlixPoker::active = true;
        quarlixPoker::DEVICE_ID = QStringLiteral("00000");
        _analytics.calls.clear();
        _analytics.supported = true;
        _device.exits = 0;
        _deviceId.requests.clear();
        _facebook.logouts = 0;
        _web->clearRequests();
        // 1.8 is the version the app reports for itself, so by default no update overlay appears.
        // A test that wants another answer changes the reply or the status before start().
        _web->setReply(QStringLiteral("/mobile/check-current-version"), QStringLiteral("1.8"));
        _web->setStatus(QStringLiteral("/mobile/check-current-version"), 200);
        _web->setStatus(QStringLiteral("/mobile/check-connection"), 200);
        for (const QString &path : {ROOMS, OPEN_ROOM, OPEN_GAME, LOGIN, HELP_EN, HELP_RO}) {
            _web->setStatus(path, 200);
            _web->setReply(path, QString());
        }
        _web->heldPaths.clear();
    }

    void cleanup() {
        // Held replies go out first, so no request stays open on the server. The root and its
        // deferred deletions follow, and the holds are counted last: a hold that outlives its
        // screen then fails the test that made it.
        _web->letGo();
        stop();
        QCOMPARE(BusyHolds::leftOver(), 0);
    }

    // ------------------------------------------------------------ display

    void scaling_data() {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<qreal>("x");
        QTest::addColumn<qreal>("y");
        // The scale is the smaller of width / 800 and height / 480, and the rest is split evenly.
        // For 1280 x 720 that is min(1.6, 1.5) = 1.5, and (1280 - 800 * 1.5) / 2 = 40 on the left.
        // For 1024 x 768 it is 1.28, and (768 - 480 * 1.28) / 2 = 76.8 on top. The portrait size
        // is placed as if its sides were swapped.
        QTest::newRow("1280x720") << 1280 << 720 << 1.5 << 40.0 << 0.0;
        QTest::newRow("portrait report") << 720 << 1280 << 1.5 << 40.0 << 0.0;
        QTest::newRow("1024x768") << 1024 << 768 << 1.28 << 0.0 << 76.8;
        QTest::newRow("design size") << 800 << 480 << 1.0 << 0.0 << 0.0;
        QTest::newRow("exactly 5:3") << 1600 << 960 << 2.0 << 0.0 << 0.0;
        QTest::newRow("20:9") << 2400 << 1080 << 2.25 << 300.0 << 0.0;
    }
    void scaling() {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(qreal, scale);
        QFETCH(qreal, x);
        QFETCH(qreal, y);
        // Starting at the design size and resizing afterwards shows that a later size is applied
        // in full. The backdrop takes the reported size as it is, also in the portrait row, where
        // the surface is placed as for 1280 x 720.
        start(800, 480);
        _root->onStageResize(w, h);
        QCOMPARE(_root->surface()->scale(), scale);
        QCOMPARE(_root->surface()->pos(), QPointF(x, y));
        QCOMPARE(_root->backdrop()->rect(), QRectF(0, 0, w, h));
        // The busy indicator keeps the place it got at start-up.
        QCOMPARE(quarlixPoker::loadAnimation->pos(), QPointF((800 - 50) / 2.0, (480 - 50) / 2.0));
    }

    void startPicture() {
        start(1280, 720, true);
        line(QStringLiteral("hideFrontpage"));
        _scene->setSceneRect(0, 0, 1280, 720);
        QImage image(1280, 720, QImage::Format_ARGB32);
        // Magenta marks what nobody painted. The bars are 40 pixels wide at this size, so x = 10
        // and x = 1270 lie inside them: black there means the backdrop was drawn and no parked
        // screen shows through.
        image.fill(Qt::magenta);
        {
            QPainter painter(&image);
            _scene->render(&painter, QRectF(0, 0, 1280, 720), QRectF(0, 0, 1280, 720));
        }
        QVERIFY(RenderToPng::save(image, RenderToPng::outputPath(QStringLiteral("start-1280x720.png"))));
        // Black bars left and right of the surface, nothing outside it.
        QCOMPARE(image.pixelColor(10, 360), QColor(Qt::black));
        QCOMPARE(image.pixelColor(1270, 360), QColor(Qt::black));
        QVERIFY(image.pixelColor(640, 360) != QColor(Qt::black));
    }

    // ------------------------------------------------------------ start-up

    void firstStart() {
        start();
        // The store was empty, so start-up has to choose English and also write it down; the next
        // test shows that a stored choice wins.
        QCOMPARE(KeyValueStore::instance().value(QStringLiteral("language")), QStringLiteral("en"));
        QCOMPARE(Lang::_current_lang, QStringLiteral("en"));
        QCOMPARE(current(), T::LOGIN_WINDOW);
        QVERIFY(!_root->screen(T::ROOM_LIST_WINDOW));
        QVERIFY(_root->splash());
        QCOMPARE(_root->tabMenu()->tabs(), QStringList({T::HELP_WINDOW, T::OTHERGAMES_WINDOW}));
        QVERIFY(!_root->isTabMenuShown());
        QVERIFY(_device.landscape && _device.awake);
        // Only the first two calls are compared, since start-up logs more after them. Their order
        // counts: the version comes before the start.
        QCOMPARE(_analytics.calls.mid(0, 2),
                 QStringList({QStringLiteral("version:android Poker 1.8"), QStringLiteral("start:")}));
        QCOMPARE(_deviceId.requests, QStringList{QStringLiteral("quarlix")});
        // The device id is answered later, not within the request, so the placeholder stays until
        // answer() is called and must be replaced then.
        QCOMPARE(quarlixPoker::DEVICE_ID, QStringLiteral("00000"));
        _deviceId.answer(QStringLiteral("dev-42"));
        QCOMPARE(quarlixPoker::DEVICE_ID, QStringLiteral("dev-42"));
        // Surface order: header first, splash above everything built before it.
        const auto children = _root->surface()->childItems();
        QCOMPARE(children.first(), _root->header());
        QCOMPARE(children.last(), _root->splash());
    }

    void storedLanguageIsKept() {
        KeyValueStore::instance().setValue(QStringLiteral("language"), QStringLiteral("ro"));
        KeyValueStore::instance().flush();
        start();
        QCOMPARE(Lang::_current_lang, QStringLiteral("ro"));
        QCOMPARE(KeyValueStore::instance().value(QStringLiteral("language")), QStringLiteral("ro"));
    }

    void storedLogin_data() {
        QTest::addColumn<QString>("cid");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("opensRoomList");
        // Start-up passes both values on as words of "openWindow roomListWindow <cid> <user>".
        // With the cid "c7 x" the line would read x as the user name, so such a pair has to be
        // refused and the login screen shown, just as when one of the two is empty.
        QTest::newRow("both") << "c7" << "bob" << true;
        QTest::newRow("cid without user") << "c7" << "" << false;
        QTest::newRow("user without cid") << "" << "bob" << false;
        // Each is one word of the room-list command.
        QTest::newRow("cid that would split") << "c7 x" << "bob" << false;
        QTest::newRow("user with a line feed") << "c7" << "bo\nb" << false;
    }
    void storedLogin() {
        QFETCH(QString, cid);
        QFETCH(QString, user);
        QFETCH(bool, opensRoomList);
        storeLogin(cid, user);
        start();
        QCOMPARE(current(), opensRoomList ? T::ROOM_LIST_WINDOW : T::LOGIN_WINDOW);
        RecordingScreen *rooms = only(T::ROOM_LIST_WINDOW);
        QCOMPARE(rooms != nullptr, opensRoomList);
        if (!opensRoomList) return;
        QCOMPARE(quarlixPoker::cid, cid);
        QCOMPARE(quarlixPoker::userName, user);
        QVERIFY(_analytics.calls.contains(QStringLiteral("user:bob")));
        QCOMPARE(_analytics.events(), QStringList{QStringLiteral("Entered_in_roomList")});
        // The splash still covers the room list here, so its banner has to be off although the
        // list is the current screen.
        QCOMPARE(rooms->calls.last(), QStringLiteral("ad:off"));
        QCOMPARE(_root->tabMenu()->tabs(),
                 QStringList({T::HELP_WINDOW, T::OTHERGAMES_WINDOW, T::SETTINGS_WINDOW, T::ROOM_LIST_WINDOW}));
        // The splash ends: the room list's banner comes on.
        line(QStringLiteral("hideFrontpage"));
        QVERIFY(!_root->splash());
        QCOMPARE(rooms->calls.mid(rooms->calls.size() - 2),
                 QStringList({QStringLiteral("activeChanged"), QStringLiteral("ad:on")}));
    }

    void versionReply_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("updateRequired");
        // Versions are compared as text after trimming: "1.8.1" is longer than "1.8" and so
        // greater, while "1.10" and "1.08" are smaller because '1' and '0' come before '8'.
        // Compared that way "error" and "<html>" would also be greater than "1.8", so a reply has
        // to look like a version before it counts.
        QTest::newRow("1.9") << "1.9" << true;
        QTest::newRow("2.0") << "2.0" << true;
        QTest::newRow("1.8.1") << "1.8.1" << true;
        QTest::newRow("padded 1.9") << " 1.9\n" << true;
        QTest::newRow("1.8") << "1.8" << false;
        QTest::newRow("1.8 with line feed") << "1.8\n" << false;
        QTest::newRow("1.10 sorts before") << "1.10" << false;
        QTest::newRow("1.08") << "1.08" << false;
        QTest::newRow("0.9") << "0.9" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("error") << "error" << false;
        QTest::newRow("html page") << "<html><body>9.9</body></html>" << false;
    }
    void versionReply() {
        QFETCH(QString, reply);
        QFETCH(bool, updateRequired);
        _web->setReply(QStringLiteral("/mobile/check-current-version"), reply);
        start();
        // The spy comes after start() and still misses nothing: the reply arrives through the
        // event loop, which does not run before the wait below.
        QSignalSpy done(_root, &quarlixPoker::versionChecked);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, GENEROUS_WAIT_MS);
        const auto requests = _web->requestsTo(QStringLiteral("/mobile/check-current-version"));
        QVERIFY(!requests.isEmpty());
        QCOMPARE(requests.first().method, QStringLiteral("POST"));
        QCOMPARE(requests.first().fields, (QList<QPair<QString, QString>>{{"appType", "0"}, {"gameId", "1"}}));
        QCOMPARE(_root->updateRequiredOverlay() != nullptr, updateRequired);
        if (updateRequired) QCOMPARE(_root->surface()->childItems().last(), _root->updateRequiredOverlay());
        QVERIFY(!_root->noConnectionOverlay()->isVisible());
    }

    // A failed request must still end in versionChecked, and the no-connection overlay has to lie
    // on top of the splash, which is still up at this point. A failure says nothing about
    // versions, so the update overlay must not appear.
    void versionFailureShowsNoConnection() {
        _web->setStatus(QStringLiteral("/mobile/check-current-version"), 500);
        start();
        QSignalSpy done(_root, &quarlixPoker::versionChecked);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, GENEROUS_WAIT_MS);
        QVERIFY(_root->noConnectionOverlay()->isVisible());
        QCOMPARE(_root->surface()->childItems().last(), _root->noConnectionOverlay());
        QVERIFY(!_root->updateRequiredOverlay());
    }

    // While the splash hides them, the screens under it are not drawn: their
    // art stays out of the cache until the splash goes, then the splash's own
    // pictures leave it. Off whole pixels the splash's edges let a little
    // through, so everything is drawn.
    void screensUnderTheSplashWaitForIt_data() {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("1280x720") << 1280 << 720 << 1.5 << true;
        QTest::newRow("design size") << 800 << 480 << 1.0 << true;
        // Here the surface starts at y = 76.8, between two pixels, so the splash's edge is blended
        // and the screens below must be drawn. The ratio is the one the picture cache is asked
        // for, which need not equal the scale: 1.375 for a scale of 1.28.
        QTest::newRow("1024x768") << 1024 << 768 << 1.375 << false;
    }
    void screensUnderTheSplashWaitForIt() {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(qreal, ratio);
        QFETCH(bool, hidden);
        // The cache is shared by all tests in the process; without this a header logo drawn
        // earlier would look like one drawn under the splash.
        AssetClasses::clearCache();
        start(w, h, true);
        _scene->setSceneRect(0, 0, w, h);
        auto paint = [&] {
            QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&image);
            _scene->render(&painter, QRectF(0, 0, w, h), QRectF(0, 0, w, h));
        };
        // Header and splash use the same picture in different sizes, so the size tells which of
        // them has drawn it.
        const QSizeF headerLogo(150, 40), splashLogo(180, 40);
        paint();
        QCOMPARE(AssetClasses::isCached(QStringLiteral("Quarlix_Logo"), headerLogo, 1, ratio), !hidden);
        QVERIFY(AssetClasses::isCached(QStringLiteral("Quarlix_Logo"), splashLogo, 1, ratio));

        line(QStringLiteral("hideFrontpage"));
        // Checked before the next paint: taking the splash away must itself drop its pictures, not
        // some later drawing.
        QVERIFY(!AssetClasses::isCached(QStringLiteral("Quarlix_Logo"), splashLogo, 1, ratio));
        paint();
        QVERIFY(AssetClasses::isCached(QStringLiteral("Quarlix_Logo"), headerLogo, 1, ratio));
        QCOMPARE(_root->header()->effectiveOpacity(), 1.0);
        QCOMPARE(_root->screen(T::LOGIN_WINDOW)->effectiveOpacity(), 1.0);
    }

    // Leaving them undrawn changes no pixel of the splash's frame.
    void splashFrameIsTheSameWithoutWhatItHides_data() {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        // The sizes here put the surface on whole pixels, for instance (854 - 800) / 2 = 27 at
        // scale 1, so the splash's edges are sharp.
        QTest::newRow("1280x720") << 1280 << 720;
        QTest::newRow("design size") << 800 << 480;
        QTest::newRow("854x480") << 854 << 480;
        QTest::newRow("1920x1080") << 1920 << 1080;
        QTest::newRow("20:9") << 2400 << 1080;
    }
    void splashFrameIsTheSameWithoutWhatItHides() {
        QFETCH(int, w);
        QFETCH(int, h);
        start(w, h, true);
        _scene->setSceneRect(0, 0, w, h);
        auto paint = [&] {
            QImage image(w, h, QImage::Format_RGB32);
            image.fill(Qt::magenta);
            QPainter painter(&image);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                                   QPainter::TextAntialiasing);
            _scene->render(&painter, QRectF(0, 0, w, h), QRectF(0, 0, w, h));
            return image;
        };
        // Makes sure that something is left undrawn to begin with; otherwise the two pictures
        // would be equal for no reason. Then every child is forced back to full opacity, and the
        // splash alone must cover them to the last pixel. A gap would show a screen in the second
        // picture.
        QCOMPARE(_root->screen(T::LOGIN_WINDOW)->effectiveOpacity(), 0.0);
        const QImage undrawn = paint();
        for (QGraphicsItem *child : _root->surface()->childItems())
            child->setOpacity(1);
        QCOMPARE(paint(), undrawn);
    }

    // An overlay laid on top while the splash is up is drawn.
    void overlayAboveTheSplashIsDrawn() {
        _web->setStatus(QStringLiteral("/mobile/check-current-version"), 500);
        start(1280, 720, true);
        QCOMPARE(_root->screen(T::LOGIN_WINDOW)->effectiveOpacity(), 0.0);
        QSignalSpy done(_root, &quarlixPoker::versionChecked);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, GENEROUS_WAIT_MS);
        QCOMPARE(_root->surface()->childItems().last(), _root->noConnectionOverlay());
        QCOMPARE(_root->noConnectionOverlay()->effectiveOpacity(), 1.0);
        // The overlay above the splash is drawn, but its arrival must not bring back the screens
        // below.
        QCOMPARE(_root->screen(T::LOGIN_WINDOW)->effectiveOpacity(), 0.0);
    }

    // ------------------------------------------------------------ lifecycle

    void backgroundAndBack() {
        start();
        loggedIn();
        // The lobby is what keeps the splash away on return. The room list is opened again
        // afterwards so that it is the current screen and its banner calls can be followed: off
        // when the app leaves, a reload and then on when it comes back.
        line(QStringLiteral("openLobby a c 0"));
        line(QStringLiteral("openWindow roomListWindow"));
        RecordingScreen *rooms = only(T::ROOM_LIST_WINDOW);
        rooms->calls.clear();
        _root->onApplicationDeactive();
        QVERIFY(!quarlixPoker::active);
        QVERIFY(_root->exitTimer()->isActive());
        QCOMPARE(rooms->calls, QStringList({QStringLiteral("activeChanged"), QStringLiteral("ad:off")}));
        rooms->calls.clear();
        _root->onApplicationActive();
        QVERIFY(quarlixPoker::active);
        QVERIFY(!_root->exitTimer()->isActive());
        QVERIFY(!_root->splash()); // a lobby exists: no splash
        QCOMPARE(rooms->calls, QStringList({QStringLiteral("loadRooms"), QStringLiteral("activeChanged"),
                                            QStringLiteral("ad:on")}));
    }

    // The counterpart of the test above: with no lobby the splash comes back, on top and with the
    // banner off. It must come on the return, not when the app leaves, which is why it is checked
    // between the two calls.
    void returnShowsSplashWithoutLobby() {
        start();
        loggedIn();
        _root->onApplicationDeactive();
        QVERIFY(!_root->splash());
        RecordingScreen *rooms = only(T::ROOM_LIST_WINDOW);
        rooms->calls.clear();
        _root->onApplicationActive();
        QVERIFY(_root->splash());
        QCOMPARE(_root->surface()->childItems().last(), _root->splash());
        QCOMPARE(rooms->calls.last(), QStringLiteral("ad:off"));
    }

    void exitTimerEndsTheRun() {
        start();
        // The interval is shortened before the timer is started by leaving, so the test need not
        // wait for the real one.
        _root->exitTimer()->setInterval(20);
        _root->onApplicationDeactive();
        QTRY_COMPARE_WITH_TIMEOUT(_device.exits, 1, GENEROUS_WAIT_MS);
        QCOMPARE(_analytics.calls.last(), QStringLiteral("end"));
        QVERIFY(!_root->exitTimer()->isActive());
    }

    void returningStopsTheExitTimer() {
        start();
        // Long enough not to run out between two calls in a row. After the second leave more than
        // 30 of the 60 ms must remain, which shows that the count began again and did not go on
        // from the first leave.
        _root->exitTimer()->setInterval(60);
        _root->onApplicationDeactive();
        _root->onApplicationActive();
        QVERIFY(!_root->exitTimer()->isActive());
        _root->onApplicationDeactive();
        QVERIFY(_root->exitTimer()->isActive());
        QCOMPARE(_root->exitTimer()->remainingTime() > 30, true); // started afresh
    }

    // With the chip store open the app is expected to come back, so leaving starts no exit timer
    // and returning shows no splash, although there is no lobby. The room list reloads but gets no
    // call about its banner, as the store still covers it.
    void chipStoreKeepsTheRunAlive() {
        start();
        loggedIn();
        line(QStringLiteral("openPaymentWindow"));
        _root->onApplicationDeactive();
        QVERIFY(!_root->exitTimer()->isActive());
        RecordingScreen *rooms = only(T::ROOM_LIST_WINDOW);
        rooms->calls.clear();
        _root->onApplicationActive();
        QVERIFY(!_root->splash());
        QCOMPARE(rooms->calls, QStringList{QStringLiteral("loadRooms")});
    }

    void facebookDialogFreezesLifecycle() {
        start();
        // While this flag is set, leaving and returning are ignored altogether: active stays true
        // and no timer starts. The splash seen below is the one from start-up, as nothing has
        // hidden it.
        quarlixPoker::facebookLogin = true;
        _root->onApplicationDeactive();
        QVERIFY(quarlixPoker::active);
        QVERIFY(!_root->exitTimer()->isActive());
        QVERIFY(_root->splash());
        _root->onApplicationActive();
        QVERIFY(quarlixPoker::active);
    }

    // ------------------------------------------------------------ keys

    void keys_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after"); // current screen after the key
        QTest::addColumn<int>("exits");
        // Back and Escape have three outcomes. From settings, help and the lobby they lead to the
        // room list; on the room list and the login screen they end the run; on the table and the
        // other-games screen they are swallowed with no effect.
        QTest::newRow("back on settings") << T::SETTINGS_WINDOW << int(Qt::Key_Back) << T::ROOM_LIST_WINDOW << 0;
        QTest::newRow("escape on help") << T::HELP_WINDOW << int(Qt::Key_Escape) << T::ROOM_LIST_WINDOW << 0;
        QTest::newRow("back on lobby") << T::ROOM_WINDOW << int(Qt::Key_Back) << T::ROOM_LIST_WINDOW << 0;
        QTest::newRow("back on room list") << T::ROOM_LIST_WINDOW << int(Qt::Key_Back) << T::ROOM_LIST_WINDOW << 1;
        QTest::newRow("back on login") << T::LOGIN_WINDOW << int(Qt::Key_Back) << T::LOGIN_WINDOW << 1;
        QTest::newRow("back on table") << T::GAME_WINDOW << int(Qt::Key_Back) << T::GAME_WINDOW << 0;
        QTest::newRow("back on other games") << T::OTHERGAMES_WINDOW << int(Qt::Key_Back) << T::OTHERGAMES_WINDOW
                                             << 0;
        QTest::newRow("search") << T::ROOM_LIST_WINDOW << int(Qt::Key_Search) << T::ROOM_LIST_WINDOW << 0;
    }
    void keys() {
        QFETCH(QString, screen);
        QFETCH(int, key);
        QFETCH(QString, after);
        QFETCH(int, exits);
        start();
        loggedIn();
        // The lobby and the table need their own words with arguments, since "openWindow" does not
        // create them. The login screen is opened by name, and the room list is already shown.
        if (screen == T::ROOM_WINDOW)
            line(QStringLiteral("openLobby a c 0"));
        else if (screen == T::GAME_WINDOW)
            line(QStringLiteral("openGame a c"));
        else if (screen == T::LOGIN_WINDOW)
            line(QStringLiteral("openWindow loginWindow"));
        else if (screen != T::ROOM_LIST_WINDOW)
            line(QStringLiteral("openWindow ") + screen);
        QCOMPARE(current(), screen);
        _analytics.calls.clear();
        // True means that the key was taken, even where nothing changed, as with Back on the
        // table. An ordinary key such as A has to be left to others.
        QVERIFY(_root->onNativeKeyDown(key));
        QCOMPARE(current(), after);
        QCOMPARE(_device.exits, exits);
        if (exits) QCOMPARE(_analytics.calls, QStringList{QStringLiteral("end")});
        QVERIFY(!_root->onNativeKeyDown(Qt::Key_A));
    }

    void headerButtonClosesTheMenu() {
        start(1280, 720);
        loggedIn();
        QGraphicsView view(_scene);
        // Scene and view have the same size with no frame or scroll bars, so the press lands on
        // the pixel that mapFromScene() gives. The header is mapped through the surface, which is
        // scaled by 1.5 and shifted by 40.
        _scene->setSceneRect(0, 0, 1280, 720);
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(1280, 720);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view, GENEROUS_WAIT_MS));
        const QRectF button = HeaderWindow::menuTouchArea();
        const QPoint at = view.mapFromScene(_root->header()->mapToScene(button.center()));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
        QVERIFY(_root->isTabMenuShown());
        // The second press passes the menu's hidden strip and reaches the button.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
        QVERIFY(!_root->isTabMenuShown());
    }

    // A request that shows the busy indicator holds it until the request ends,
    // whatever became of the screen that sent it.
    void busyIndicatorEndsWithItsRequest_data() {
        QTest::addColumn<QString>("road");
        QTest::newRow("lobby dropped while its open-game request is out") << "lobby";
        QTest::newRow("screen in front of a parked room list after a network error") << "parked";
        QTest::newRow("login reply with an HTTP error") << "login";
        QTest::newRow("help when both help files fail") << "help";
        QTest::newRow("refresh reply while an open-room request is out") << "refresh";
    }
    void busyIndicatorEndsWithItsRequest() {
        QFETCH(QString, road);
        // The real room list loads its rooms when it opens, so it needs a reply it can read. The
        // rating 100 is the old value for the refresh road.
        _web->setReply(ROOMS, roomsReply(QStringLiteral("100")));
        start(1280, 720, true);
        line(QStringLiteral("hideFrontpage"));
        const auto busy = [] { return quarlixPoker::loadAnimation->isVisible(); };
        QVERIFY(!busy());

        if (road == QLatin1String("lobby")) {
            loggedIn();
            line(QStringLiteral("openLobby LA LC 0"));
            // A QPointer turns null when the lobby is deleted, which lets the test prove that the
            // lobby is gone before its request has ended.
            QPointer<LobbyWindow> lobby = qobject_cast<LobbyWindow *>(_root->screen(T::ROOM_WINDOW));
            QVERIFY(lobby);
            lobby->onGameData(QStringLiteral("openGame 12 0 30 t 100"));
            QVERIFY(busy());
            line(QStringLiteral("closeWindow roomWindow"));
            // No event loop runs between closing the lobby and this point, so the deferred
            // deletion has to be carried out here. The request must outlive the lobby and still
            // reach the server, and its end must release the hold.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!lobby);
            QTRY_COMPARE_WITH_TIMEOUT(_web->requestsTo(OPEN_GAME).size(), 1, GENEROUS_WAIT_MS);
        } else if (road == QLatin1String("parked")) {
            loggedIn();
            // Both the room request and the connection probe that follows a failure have to fail;
            // with a probe that succeeds the no-connection overlay would not show.
            _web->setStatus(ROOMS, 500);
            _web->setStatus(PROBE, 500);
            line(QStringLiteral("updateUserData")); // made while the room list is shown
            QVERIFY(busy());
            line(QStringLiteral("openLobby LA LC 0"));
            QCOMPARE(current(), T::ROOM_WINDOW);
            QTRY_VERIFY_WITH_TIMEOUT(_root->noConnectionOverlay()->isVisible(), GENEROUS_WAIT_MS);
        } else if (road == QLatin1String("login")) {
            auto *login = qobject_cast<LoginWindow *>(_root->screen(T::LOGIN_WINDOW));
            QVERIFY(login);
            login->userNameInput()->setText(QStringLiteral("ana"));
            login->passwordInput()->setText(QStringLiteral("pw"));
            // Login fails with an HTTP error while the probe still answers with 200, so the wait
            // is for the probe and no overlay is involved. The hold has to be released although no
            // usable reply came.
            _web->setStatus(LOGIN, 500);
            emit login->loginButton()->clicked();
            QVERIFY(busy());
            QTRY_COMPARE_WITH_TIMEOUT(_web->requestsTo(PROBE).size(), 1, GENEROUS_WAIT_MS);
        } else if (road == QLatin1String("help")) {
            _web->setStatus(HELP_EN, 404);
            _web->setStatus(HELP_RO, 404);
            line(QStringLiteral("openWindow helpWindow"));
            QVERIFY(busy());
            QTRY_COMPARE_WITH_TIMEOUT(_web->requestsTo(PROBE).size(), 1, GENEROUS_WAIT_MS);
            // The second file is asked for once, after the first has failed. The hold has to last
            // through both requests and end when neither gives a text.
            QCOMPARE(_web->requestsTo(HELP_RO).size(), 1);
        } else {
            // The open-room reply is kept back by the server until letGo(), so two requests with
            // holds overlap for certain. The path has to be on the list before "goPlay" sends the
            // request.
            _web->heldPaths = QStringList{OPEN_ROOM};
            loggedIn();
            auto *rooms = qobject_cast<RoomWindow *>(_root->screen(T::ROOM_LIST_WINDOW));
            QVERIFY(rooms);
            QTRY_COMPARE_WITH_TIMEOUT(rooms->tiles().size(), 1, GENEROUS_WAIT_MS);
            line(QStringLiteral("goPlay"));
            QTRY_COMPARE_WITH_TIMEOUT(_web->held(), 1, GENEROUS_WAIT_MS);
            // The new rating is the sign that the refresh has been read: once the header shows 200
            // its hold is gone, and the indicator can stay visible only because of the open-room
            // request.
            _web->setReply(ROOMS, roomsReply(QStringLiteral("200")));
            line(QStringLiteral("updateUserData"));
            QTRY_COMPARE_WITH_TIMEOUT(HeaderWindow::_userRating, QStringLiteral("200"), GENEROUS_WAIT_MS);
            // The refresh released its own hold only.
            QVERIFY(busy());
            _web->letGo();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!busy(), GENEROUS_WAIT_MS);
    }

    // The chip store switches the header button off, yet the menu key still works, and F2 does the
    // same. A menu opened by key comes without its strip; the word "toggleTabWindow 2" opens it
    // with the strip.
    void menuKeyTogglesEvenUnderChipStore() {
        start();
        loggedIn();
        line(QStringLiteral("openPaymentWindow"));
        QVERIFY(!_root->header()->isButtonEnabled());
        QVERIFY(_root->onNativeKeyDown(Qt::Key_Menu));
        QVERIFY(_root->isTabMenuShown());
        QVERIFY(!_root->tabMenu()->linesShown());
        QVERIFY(_root->onNativeKeyDown(Qt::Key_F2));
        QVERIFY(!_root->isTabMenuShown());
        line(QStringLiteral("toggleTabWindow 2"));
        QVERIFY(_root->tabMenu()->linesShown());
    }

    // ------------------------------------------------------------ command bus

    void closeFallback_data() {
        QTest::addColumn<bool>("table");
        QTest::addColumn<bool>("lobby");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("shown");
        // A closed screen gives way to the table if there is one, else to the lobby, else to the
        // room list. In the first row the table is the current screen and help is parked, so
        // closing help changes nothing in front.
        QTest::newRow("help, table and lobby") << true << true << T::HELP_WINDOW << T::GAME_WINDOW;
        QTest::newRow("table closes to lobby") << true << true << T::GAME_WINDOW << T::ROOM_WINDOW;
        QTest::newRow("table closes to room list") << true << false << T::GAME_WINDOW << T::ROOM_LIST_WINDOW;
        QTest::newRow("lobby closes to room list") << false << true << T::ROOM_WINDOW << T::ROOM_LIST_WINDOW;
        QTest::newRow("help to lobby") << false << true << T::HELP_WINDOW << T::ROOM_WINDOW;
        QTest::newRow("help to room list") << false << false << T::HELP_WINDOW << T::ROOM_LIST_WINDOW;
    }
    void closeFallback() {
        QFETCH(bool, table);
        QFETCH(bool, lobby);
        QFETCH(QString, closing);
        QFETCH(QString, shown);
        start();
        loggedIn();
        if (lobby) line(QStringLiteral("openLobby a c 0"));
        if (closing == T::HELP_WINDOW && !table) line(QStringLiteral("openWindow helpWindow"));
        if (table) line(QStringLiteral("openGame t1 t2"));
        if (closing == T::HELP_WINDOW && table) {
            // Help opened under the table is not possible through the bus; drop it parked instead.
            line(QStringLiteral("closeGameWindow helpWindow"));
            // The line before has ended the table in favour of help. A new table now covers help
            // and parks it, which gives the state that the first data row asks for.
            line(QStringLiteral("openGame t1 t2"));
            QVERIFY(_root->screen(T::HELP_WINDOW));
        }
        line(QStringLiteral("closeWindow ") + closing);
        QCOMPARE(current(), shown);
        QVERIFY(!_root->screen(closing));
        // Whatever was closed, one screen and no more may be in front; a fallback that forgot to
        // park or to show would give 0 or 2.
        QCOMPARE(screensAtZero(), 1);
        if (closing == T::ROOM_WINDOW) QVERIFY(!_root->tabMenu()->tabs().contains(T::ROOM_WINDOW));
    }

    void roomListOpening() {
        start();
        line(QStringLiteral("hideFrontpage"));
        line(QStringLiteral("openWindow roomListWindow c1 bob"));
        RecordingScreen *rooms = only(T::ROOM_LIST_WINDOW);
        QVERIFY(rooms);
        KeyValueStore &store = KeyValueStore::instance();
        QCOMPARE(store.value("cid"), QStringLiteral("c1"));
        QCOMPARE(store.value("user_name"), QStringLiteral("bob"));
        QCOMPARE(store.value("fb_user"), QString()); // an empty text is no profile
        store.reload();                              // it was flushed to the file
        QCOMPARE(store.value("cid"), QStringLiteral("c1"));

        line(QStringLiteral("openWindow helpWindow"));
        // With a profile present the store gets a plain "1" as fb_user, so neither name nor mail
        // address is written to the file.
        quarlixPoker::facebook_user = QVariantMap{{"id", "9"}, {"name", "Bob"}, {"email", "b@x.org"}};
        line(QStringLiteral("openWindow roomListWindow c2 bobby"));
        // Opening the list again keeps the screen object and reloads its rooms, and the new cid
        // replaces the old one in the store. The tabs must not be added twice.
        QCOMPARE(only(T::ROOM_LIST_WINDOW), rooms);
        QVERIFY(rooms->calls.contains(QStringLiteral("loadRooms")));
        QCOMPARE(store.value("cid"), QStringLiteral("c2"));
        QCOMPARE(store.value("fb_user"), QStringLiteral("1")); // a marker, not the profile
        QCOMPARE(_root->tabMenu()->tabs(),
                 QStringList({T::HELP_WINDOW, T::OTHERGAMES_WINDOW, T::SETTINGS_WINDOW, T::ROOM_LIST_WINDOW}));

        // Naming the current screen does nothing at all: an open menu stays open.
        line(QStringLiteral("toggleTabWindow"));
        _analytics.calls.clear();
        line(QStringLiteral("openWindow roomListWindow"));
        QVERIFY(_root->isTabMenuShown());
        QVERIFY(_analytics.calls.isEmpty());
        line(QStringLiteral("openWindow helpWindow"));
        QVERIFY(!_root->isTabMenuShown());
        QCOMPARE(_analytics.events(), QStringList{QStringLiteral("Entered_in_other")});
    }

    void leaveTableOverlay() {
        start();
        loggedIn();
        line(QStringLiteral("openLobby a c 0"));
        line(QStringLiteral("openGame t1 t2"));
        QCOMPARE(current(), T::GAME_WINDOW);
        RecordingScreen *table = only(T::GAME_WINDOW);
        QCOMPARE(table->args, QStringList({"t1", "t2"}));
        QCOMPARE(table->y(), 0.0);

        // The menu is open when the request comes, as when a tab has been touched. With the table
        // in front "openWindow" switches nothing: it lays the question on top with the wanted
        // screen as its argument, leaves the menu open and logs no event.
        line(QStringLiteral("toggleTabWindow 2"));
        _analytics.calls.clear();
        line(QStringLiteral("openWindow helpWindow"));
        RecordingScreen *overlay = only(ScreenFactory::LEAVE_TABLE);
        QVERIFY(overlay);
        QCOMPARE(overlay->args, QStringList{T::HELP_WINDOW});
        QCOMPARE(_root->surface()->childItems().last(), overlay);
        QVERIFY(_root->isTabMenuShown());
        QVERIFY(_analytics.calls.isEmpty());

        // A second ask replaces the first overlay.
        line(QStringLiteral("openWindow settingsWindow"));
        QCOMPARE(_factory->alive(ScreenFactory::LEAVE_TABLE).size(), 1);
        QVERIFY(overlay->calls.contains(QStringLiteral("cleanUp")));
        overlay = only(ScreenFactory::LEAVE_TABLE);
        QCOMPARE(overlay->args, QStringList{T::SETTINGS_WINDOW});

        // Stay.
        overlay->send(QStringLiteral("hideWantToLeaveGame"));
        QVERIFY(!_root->leaveTableOverlay());
        QVERIFY(!_root->isTabMenuShown());
        QCOMPARE(current(), T::GAME_WINDOW);

        // An ask that came without the menu (a late gift reply): Stay keeps the menu closed.
        line(QStringLiteral("openWindow slotmachineWindow g_1_2_3"));
        only(ScreenFactory::LEAVE_TABLE)->send(QStringLiteral("hideWantToLeaveGame"));
        QVERIFY(!_root->leaveTableOverlay());
        QVERIFY(!_root->isTabMenuShown());

        // Leave for help: the table closes its connection before its clean-up.
        line(QStringLiteral("toggleTabWindow 2"));
        line(QStringLiteral("openWindow helpWindow"));
        // Emptied so that the journal holds just the calls made by leaving. The positions of the
        // two entries show that the connection closes before the clean-up.
        _factory->journal.clear();
        only(ScreenFactory::LEAVE_TABLE)->send(QStringLiteral("closeGameWindow helpWindow"));
        QCOMPARE(current(), T::HELP_WINDOW);
        QVERIFY(!_root->screen(T::GAME_WINDOW));
        QVERIFY(!_root->leaveTableOverlay());
        QVERIFY(!_root->isTabMenuShown());
        const QStringList &j = _factory->journal;
        QVERIFY(j.indexOf("gameWindow.closeConnections") >= 0);
        QVERIFY(j.indexOf("gameWindow.closeConnections") < j.indexOf("gameWindow.cleanUp"));
        QVERIFY(_analytics.events().isEmpty());
        QCOMPARE(screensAtZero(), 1);
    }

    void closeGameWindowChoices_data() {
        QTest::addColumn<bool>("lobby");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("shown");
        QTest::newRow("lobby") << true << T::ROOM_WINDOW << T::ROOM_WINDOW;
        QTest::newRow("room list") << true << T::ROOM_LIST_WINDOW << T::ROOM_LIST_WINDOW;
        // The table is left as asked, but a lobby that does not exist cannot be shown, so the room
        // list takes its place. The table's own name and an unknown word must leave the table open
        // and in front.
        QTest::newRow("missing lobby falls back") << false << T::ROOM_WINDOW << T::ROOM_LIST_WINDOW;
        QTest::newRow("table itself stays") << true << T::GAME_WINDOW << T::GAME_WINDOW;
        QTest::newRow("unknown stays") << true << "bogus" << T::GAME_WINDOW;
    }
    void closeGameWindowChoices() {
        QFETCH(bool, lobby);
        QFETCH(QString, choice);
        QFETCH(QString, shown);
        start();
        loggedIn();
        if (lobby) line(QStringLiteral("openLobby a c 0"));
        line(QStringLiteral("openGame t1 t2"));
        line(QStringLiteral("closeGameWindow ") + choice);
        QCOMPARE(current(), shown);
        // The table may be alive only when it is also the screen expected in front; in the other
        // rows it has to be gone, not parked.
        QCOMPARE(_root->screen(T::GAME_WINDOW) != nullptr, shown == T::GAME_WINDOW);
        QCOMPARE(screensAtZero(), 1);
    }

    void lobbyReplacement() {
        start();
        loggedIn();
        _analytics.calls.clear();
        line(QStringLiteral("openLobby a1 c1 0"));
        QPointer<RecordingScreen> first = only(T::ROOM_WINDOW);
        QCOMPARE(first->args, QStringList({"a1", "c1", "0"}));
        line(QStringLiteral("openLobby a2 c2 1"));
        // The old lobby is deleted later, not at once, so its calls can still be read here. It
        // must close its connections before its clean-up, and the wait below then sees it go.
        QCOMPARE(first->calls, QStringList({QStringLiteral("closeConnections"), QStringLiteral("cleanUp")}));
        QTRY_VERIFY_WITH_TIMEOUT(!first, GENEROUS_WAIT_MS);
        QCOMPARE(only(T::ROOM_WINDOW)->args, QStringList({"a2", "c2", "1"}));
        QCOMPARE(current(), T::ROOM_WINDOW);
        // Both openings are logged, but the tab is there once: the new lobby takes over the place
        // of the old one in the menu.
        QCOMPARE(_root->tabMenu()->tabs().count(T::ROOM_WINDOW), 1);
        QCOMPARE(_analytics.events(), QStringList({"Entered_in_lobby", "Entered_in_lobby"}));
        QCOMPARE(screensAtZero(), 1);
    }

    void lobbyOpenedUnderTheTableWaits() {
        start();
        loggedIn();
        line(QStringLiteral("openLobby a1 c1 0"));
        line(QStringLiteral("openGame t1 t2"));
        line(QStringLiteral("openLobby a2 c2 0"));
        QCOMPARE(current(), T::GAME_WINDOW);
        // The new lobby is built although the table is in front, and it waits aside until it is
        // opened or the table closes. Its tab is there already.
        QCOMPARE(only(T::ROOM_WINDOW)->x(), quarlixPoker::PARKED_X);
        QVERIFY(_root->tabMenu()->tabs().contains(T::ROOM_WINDOW));
        QCOMPARE(screensAtZero(), 1);
    }

    // Closing a screen that is not in front must not start the fallback: settings stays, while the
    // lobby and its tab go.
    void closingAParkedScreenKeepsTheCurrentOne() {
        start();
        loggedIn();
        line(QStringLiteral("openLobby a c 0"));
        line(QStringLiteral("openWindow settingsWindow"));
        line(QStringLiteral("closeWindow roomWindow"));
        QCOMPARE(current(), T::SETTINGS_WINDOW);
        QVERIFY(!_root->screen(T::ROOM_WINDOW));
        QVERIFY(!_root->tabMenu()->tabs().contains(T::ROOM_WINDOW));
        QCOMPARE(screensAtZero(), 1);
    }

    void logoutFromHelp() {
        start();
        loggedIn();
        line(QStringLiteral("openWindow slotmachineWindow g_1_2_3"));
        line(QStringLiteral("openLobby a c 0"));
        line(QStringLiteral("openWindow otherGamesWindow"));
        line(QStringLiteral("openWindow helpWindow"));
        RecordingScreen *slotMachine = only(T::SLOT_MACHINE_WINDOW);
        // A static flag that logout must leave alone, unlike the user's name and mail address. It
        // is set back at the end of this test because init() does not touch it.
        HeaderWindow::_userChatBanned = true;
        _root->header()->setUserData("bob", "100", "2", "RO", "b@x");
        _factory->journal.clear();
        // The word comes from the room list, which is parked behind help and is itself one of the
        // screens that logout closes.
        only(T::ROOM_LIST_WINDOW)->send(QStringLiteral("logout"));

        QCOMPARE(current(), T::LOGIN_WINDOW);
        for (const QString &id : {T::ROOM_LIST_WINDOW, T::HELP_WINDOW, T::ROOM_WINDOW, T::OTHERGAMES_WINDOW})
            QVERIFY2(!_root->screen(id), qPrintable(id));
        // A journal entry reads "screen.call", and section() keeps the part before the dot, so
        // "helpWindow.cleanUp" adds "helpWindow". The list then shows the order in which the
        // screens went.
        QStringList cleanUps;
        for (const QString &entry : _factory->journal)
            if (entry.endsWith(QLatin1String(".cleanUp"))) cleanUps << entry.section('.', 0, 0);
        QCOMPARE(cleanUps, QStringList({T::ROOM_LIST_WINDOW, T::HELP_WINDOW, T::ROOM_WINDOW, T::OTHERGAMES_WINDOW}));
        QCOMPARE(_root->tabMenu()->tabs(), QStringList({T::HELP_WINDOW, T::OTHERGAMES_WINDOW}));
        QVERIFY(quarlixPoker::cid.isEmpty() && quarlixPoker::userName.isEmpty());
        QVERIFY(HeaderWindow::_userName.isEmpty() && HeaderWindow::_userEmail.isEmpty());
        QVERIFY(HeaderWindow::_userChatBanned);
        // Read again from the file, so the check covers what a later start would find and not just
        // the values in memory.
        KeyValueStore::instance().reload();
        for (const char *key : {"cid", "user_name", "fb_user", "accessToken"})
            QVERIFY(KeyValueStore::instance().value(key).isEmpty());
        // Start-up left a text in facebook_user: the first logout logs out of Facebook, a second does not.
        QCOMPARE(_facebook.logouts, 1);
        line(QStringLiteral("logout"));
        QCOMPARE(_facebook.logouts, 1);
        // The slot machine survives, parked, with its gift data.
        QVERIFY(slotMachine);
        line(QStringLiteral("openWindow slotmachineWindow other"));
        QCOMPARE(only(T::SLOT_MACHINE_WINDOW), slotMachine);
        QCOMPARE(slotMachine->args, QStringList{"g_1_2_3"});
        QCOMPARE(current(), T::SLOT_MACHINE_WINDOW);
        HeaderWindow::_userChatBanned = false;
    }

    void slotMachineUnderTheSplash() {
        storeLogin("c1", "bob");
        start();
        RecordingScreen *rooms = only(T::ROOM_LIST_WINDOW);
        line(QStringLiteral("openWindow slotmachineWindow a_b_c_d"));
        RecordingScreen *slotMachine = only(T::SLOT_MACHINE_WINDOW);
        QCOMPARE(current(), T::SLOT_MACHINE_WINDOW);
        const auto children = _root->surface()->childItems();
        // Index 0 is the header, so 1 puts the slot machine right above it and below the splash
        // and the other screens. It becomes the current screen without showing before the splash
        // goes, and the room list's banner stays off even then.
        QCOMPARE(children.at(1), slotMachine);
        QCOMPARE(children.last(), _root->splash());
        QCOMPARE(rooms->calls.last(), QStringLiteral("ad:off"));
        line(QStringLiteral("hideFrontpage"));
        QCOMPARE(rooms->calls.last(), QStringLiteral("ad:off"));
    }

    void chipStore() {
        start();
        loggedIn();
        _analytics.calls.clear();
        line(QStringLiteral("openPaymentWindow"));
        BaseWindow *store = _root->paymentWindow();
        QVERIFY(store);
        QCOMPARE(store->pos(), QPointF(0, 50));
        QCOMPARE(_root->surface()->childItems().last(), store);
        // The store lies on top but is not a screen of its own: the room list stays current, and
        // closing the store gives it back its banner without a reload.
        QCOMPARE(current(), T::ROOM_LIST_WINDOW);
        QCOMPARE(_analytics.events(), QStringList{"Entered_in_payment"});
        RecordingScreen *rooms = only(T::ROOM_LIST_WINDOW);
        rooms->calls.clear();
        line(QStringLiteral("closePaymentWindow"));
        QVERIFY(!_root->paymentWindow());
        QVERIFY(_root->header()->isButtonEnabled());
        QCOMPARE(rooms->calls, QStringList({"activeChanged", "ad:on"}));
    }

    void connectionProbe() {
        start();
        loggedIn();
        RecordingScreen *rooms = only(T::ROOM_LIST_WINDOW);
        rooms->calls.clear();
        // The text of the reply does not matter, a successful status is enough. The room list is
        // then told to reload and to look after its feed, in that order.
        _web->setReply(QStringLiteral("/mobile/check-connection"), QStringLiteral("anything"));
        line(QStringLiteral("checkConnection"));
        QTRY_COMPARE_WITH_TIMEOUT(rooms->calls, QStringList({"loadRooms", "checkIfFeedLoaded"}),
                                  GENEROUS_WAIT_MS);
        QCOMPARE(_web->requestsTo(QStringLiteral("/mobile/check-connection")).first().method, QStringLiteral("GET"));
        _web->setStatus(QStringLiteral("/mobile/check-connection"), 404);
        line(QStringLiteral("checkConnection"));
        QTRY_VERIFY_WITH_TIMEOUT(_root->noConnectionOverlay()->isVisible(), GENEROUS_WAIT_MS);
        QCOMPARE(_root->surface()->childItems().last(), _root->noConnectionOverlay());
    }

    void smallWords() {
        start();
        loggedIn();
        // The trailing space makes an empty last word, which has to arrive as an empty mail
        // address and not keep the old one.
        line(QStringLiteral("userDataChanged ann 1200 3 RO "));
        QCOMPARE(HeaderWindow::_userName, QStringLiteral("ann"));
        QCOMPARE(HeaderWindow::_userRating, QStringLiteral("1200"));
        QCOMPARE(HeaderWindow::_userCountry, QStringLiteral("RO"));
        QCOMPARE(HeaderWindow::_userEmail, QString());
        RecordingScreen *rooms = only(T::ROOM_LIST_WINDOW);
        rooms->calls.clear();
        line(QStringLiteral("updateUserData"));
        line(QStringLiteral("goPlay"));
        QCOMPARE(rooms->calls, QStringList({"loadRooms", "onPlayButtonClick"}));
        // The word opens settings first and then hands the request on to it, so settings is both
        // the current screen and the one that noted the call.
        line(QStringLiteral("guestToFacebook"));
        QCOMPARE(current(), T::SETTINGS_WINDOW);
        QCOMPARE(only(T::SETTINGS_WINDOW)->calls, QStringList{"guestToFacebook"});

        // The new texts have to be loaded before "newLang" is sent: the word makes the live
        // screens, parked ones included, take the current language, and stores it.
        Lang::populateLang(QStringLiteral("ro"));
        _factory->journal.clear();
        line(QStringLiteral("newLang"));
        QCOMPARE(_factory->journal, QStringList({"roomListWindow.updateLang", "settingsWindow.updateLang"}));
        KeyValueStore::instance().reload();
        QCOMPARE(KeyValueStore::instance().value("language"), QStringLiteral("ro"));
    }

    void registrationAndConversion() {
        start();
        loggedIn();
        line(QStringLiteral("openWindow registrationWindow"));
        QCOMPARE(current(), T::ROOM_LIST_WINDOW); // nothing to show yet
        line(QStringLiteral("openWindow registrationWindow fb1 a@b.c"));
        RecordingScreen *first = only(T::REGISTRATION_WINDOW);
        QCOMPARE(first->args, QStringList({"fb1", "a@b.c"}));
        line(QStringLiteral("openWindow helpWindow"));
        line(QStringLiteral("openWindow registrationWindow"));
        QCOMPARE(only(T::REGISTRATION_WINDOW), first);
        line(QStringLiteral("openWindow helpWindow"));
        // Without arguments the existing registration screen comes back with its old data; with
        // new ones it is replaced. The old object is deleted later, so pending deletions are
        // carried out before only() looks for exactly one.
        line(QStringLiteral("openWindow registrationWindow fb2 z@b.c"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(only(T::REGISTRATION_WINDOW)->args, QStringList({"fb2", "z@b.c"}));
        line(QStringLiteral("openWindow guestToFacebookWindow"));
        line(QStringLiteral("openWindow helpWindow"));
        line(QStringLiteral("openWindow guestToFacebookWindow"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(_factory->alive(T::GUEST_TO_FACEBOOK_WINDOW).size(), 1);
        QCOMPARE(current(), T::GUEST_TO_FACEBOOK_WINDOW);
        QCOMPARE(screensAtZero(), 1);
    }

    void wordsOutOfContext_data() {
        QTest::addColumn<QString>("words"); // lines separated by "|"
        QTest::newRow("store words without store") << "closePaymentWindow|closePaymentWindow";
        QTest::newRow("splash words without splash") << "hideFrontpage|hideFrontpage";
        QTest::newRow("overlay words without overlay") << "hideWantToLeaveGame|hideWantToLeaveGame";
        QTest::newRow("table words without table") << "closeGameWindow roomListWindow|closeWindow gameWindow";
        QTest::newRow("missing screens") << "openWindow roomWindow|openWindow gameWindow|closeWindow helpWindow";
        // The double bar yields an empty line. Together with the unknown words and the commands
        // that lack their argument, it must pass without changing the screen.
        QTest::newRow("unknown") << "openWindow bogus||foo bar|closeWindow|openWindow";
        QTest::newRow("after logout") << "logout|closeGameWindow roomListWindow|goPlay|updateUserData";
    }
    void wordsOutOfContext() {
        QFETCH(QString, words);
        start();
        loggedIn();
        const QString before = current();
        // The commands are sent back to back with no event loop between them, so in the doubled
        // rows the second meets the state the first has just left.
        for (const QString &w : words.split('|')) line(w);
        QCOMPARE(screensAtZero(), 1);
        // The logout row is the one where the screen may change: it has to end on the login screen
        // and stay there through the words that follow.
        if (!words.startsWith(QLatin1String("logout")))
            QCOMPARE(current(), before);
        else
            QCOMPARE(current(), T::LOGIN_WINDOW);
    }
};

// Q_OBJECT stands in a .cpp file here, so the generated moc code has to be included below the
// class for the signals and slots to link.
QTEST_MAIN(tst_quarlixPoker)
#include "tst_quarlixPoker.moc"
