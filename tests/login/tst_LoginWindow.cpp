#include "BusyHolds.h"
#include "FakeAnalytics.h"
#include "FakeBrowser.h"
#include "FakeDeviceControl.h"
#include "FakeFacebook.h"
#include "FakePictureHost.h"
#include "FakeWebService.h"
#include "RecordingScreens.h"
#include "TestWaits.h"
#include "game/joc/components/SceneInput.h"

#include "TabWindow.h"
#include "login/GuestRequestError.h"
#include "login/GuestToFacebookError.h"
#include "login/LoginWindow.h"
#include "platform/Platform.h"
#include "quarlixPoker.h"
#include "util/ArtPiece.h"
#include "util/AssetClasses.h"
#include "util/BuildSettings.h"
#include "util/CustomButton.h"
#include "util/CustomYellowButton.h"
#include "util/HitArea.h"
#include "util/KeyValueStore.h"
#include "util/Lang.h"
#include "util/TextBox.h"
#include "util/TextInput.h"
#include "util/Util.h"

#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QtTest>

namespace {
const QString TABLE = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~");
// The screen reads this key from BuildSettings, and the guest tests pass the same one to Util to
// play the server's side. Both sides must use one key, or no token would decipher.
const QString KEY = QStringLiteral("handshakekeyfortst");
const QString LOGIN = QStringLiteral("/mobile/login");
const QString CAPTCHA = QStringLiteral("/mobile/request-captcha");
const QString CHECK_FACEBOOK = QStringLiteral("/mobile/check-facebook");
const QString REQUEST_GUEST = QStringLiteral("/mobile/request-guest");
const QString CONFIRM_GUEST = QStringLiteral("/mobile/confirm-guest");
const QString OTHER_GAMES = QStringLiteral("/mobile/other-games");

QPointF centreOf(QGraphicsItem *item) {
    return item->mapToScene(item->boundingRect().center());
}

// The real login screen among recording stand-ins for every other screen.
class LoginFactory : public RecordingFactory {
public:
    // A login screen made here is unknown to _login and _lines; tests reach it through
    // rootLogin(). Other kinds fall through to the recording base, which also gets the arguments.
    BaseWindow *create(const QString &kind, const QStringList &args = {}) override {
        if (kind == TabWindow::LOGIN_WINDOW) return new LoginWindow;
        return RecordingFactory::create(kind, args);
    }
};
} // namespace

class tst_LoginWindow : public QObject {
    Q_OBJECT

    FakeWebService *_web = nullptr;
    FakeFacebook _facebook;
    FakeBrowser _browser;
    FakeAnalytics _analytics;
    FakeDeviceControl _device;
    QGraphicsScene *_scene = nullptr;
    // Null while _root is in use: a test works either with this lone screen or with the one inside
    // the entry object.
    LoginWindow *_login = nullptr;
    quarlixPoker *_root = nullptr;
    // Event data of the lone screen, in the order sent. A login screen inside _root is not
    // connected to this list; there the tests look at the root's current window instead.
    QStringList _lines;

    // The entry object in place of the screen of its own: its login screen is the real one.
    void startRoot() {
        // The lone screen goes first, otherwise two login screens would listen to the same fakes
        // and post to the same service. Nulling the pointer keeps the delete in cleanup()
        // harmless.
        delete _login;
        _login = nullptr;
        _root = new quarlixPoker(new LoginFactory);
        _scene->addItem(_root);
        _root->onStageResize(1280, 720);
    }
    LoginWindow *rootLogin() const {
        return qobject_cast<LoginWindow *>(_root->screen(TabWindow::LOGIN_WINDOW));
    }

    // Position and connection are set before the screen joins the scene, so nothing sent while it
    // is being built is missed. The screen has to be built by the time addItem() returns. A
    // failing QVERIFY returns from this helper only; the calling test carries on, already marked
    // as failed.
    void makeLogin() {
        _login = new LoginWindow;
        _login->setPos(0, LoginWindow::SCREEN_Y);
        connect(_login, &BaseWindow::gameEvent, this, [this](const GameEvent &e) { _lines << e.data; });
        _scene->addItem(_login);
        QVERIFY(_login->isBuilt());
    }
    // A new screen in place of the current one; waits for its promotion request.
    void remakeLogin() {
        // Needed by tests that change something the screen reads while it is built, such as the
        // promotion reply or Facebook support: init() has already built one with the defaults. The
        // log is emptied before the new screen exists, so the one request waited for is its own.
        delete _login;
        _web->clearRequests();
        makeLogin();
        QTRY_COMPARE_WITH_TIMEOUT(_web->requestsTo(OTHER_GAMES).size(), 1, GENEROUS_WAIT_MS);
    }
    void tap(QGraphicsItem *item) { SceneInput::tap(_scene, centreOf(item)); }
    void typeLogin(const QString &name, const QString &password) {
        _login->userNameInput()->setText(name);
        _login->passwordInput()->setText(password);
    }
    // Taps "Login" and waits for the reply to be handled.
    void loginWith(const QString &reply) {
        _web->setReply(LOGIN, reply);
        // One test may log in several times without clearing the log, so the wait is for one
        // request more than before. Its arrival does not mean the reply has been handled; the
        // indicator going away does. Both fields must be filled, since an empty one stops the post
        // and the first wait would time out.
        const int before = int(_web->requestsTo(LOGIN).size());
        tap(_login->loginButton());
        QTRY_COMPARE_WITH_TIMEOUT(_web->requestsTo(LOGIN).size(), before + 1, GENEROUS_WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(!quarlixPoker::loadAnimation->isVisible(), GENEROUS_WAIT_MS);
    }
    QString loginError() const { return Lang::getLang(QStringLiteral("login error")); }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        _web = new FakeWebService(this);
        QVERIFY(_web->start());
        _web->installAsSite();
        // Takes a copy of the settings as they stand once the fake site is installed and changes
        // three fields, so the others are kept. This must precede the first screen, which hands
        // the app id to Facebook while it is built.
        BuildSettings s = BuildSettings::current();
        s.handshakeKey = KEY;
        s.handshakeSymbols = TABLE;
        s.facebookAppId = QStringLiteral("fb-app-7");
        BuildSettings::setForTest(s);
        // Stays in force for the whole run: the paths that init() resets do not include this one.
        _web->setReply(QStringLiteral("/mobile/check-current-version"), QStringLiteral("1.8"));
        Platform::setFacebook(&_facebook);
        Platform::setBrowser(&_browser);
        Platform::setAnalytics(&_analytics);
        Platform::setDeviceControl(&_device);
        Lang::populateLang(Lang::EN_LANG);
        _scene = new QGraphicsScene(this);
    }

    void init() {
        _web->clearRequests();
        // Replies and status codes outlast a test, so a 500 or 503 set by one of the input/output
        // error tests would otherwise fail the next.
        for (const QString &path :
             {LOGIN, CAPTCHA, CHECK_FACEBOOK, REQUEST_GUEST, CONFIRM_GUEST, OTHER_GAMES}) {
            _web->setReply(path, QString());
            _web->setStatus(path, 200);
        }
        // Must come before makeLogin() below. The screen initialises Facebook while it is built,
        // and the Facebook tests expect the call list to hold just that one entry when they begin.
        _facebook.supported = true;
        _facebook.calls.clear();
        _facebook.token = QStringLiteral("tok-1");
        _browser.opened.clear();
        quarlixPoker::facebookLogin = false;
        quarlixPoker::facebook_user = QVariant();
        // The entry object brings its own busy indicator and takes it away with it.
        if (!quarlixPoker::loadAnimation) {
            quarlixPoker::loadAnimation = AssetClasses::create(QStringLiteral("Gear_Stage"));
            _scene->addItem(quarlixPoker::loadAnimation);
        }
        // The same indicator serves many tests and may have been left showing. Tests read a hidden
        // indicator as "no request running", so it has to start hidden.
        quarlixPoker::loadAnimation->setVisible(false);
        _lines.clear();
        // An earlier test may have logged in and stored its cid and name, which would make the
        // entry object open the room list at start. The file goes first and the reload after it;
        // the static copies are emptied as well.
        QFile::remove(KeyValueStore::instance().filePath());
        KeyValueStore::instance().reload();
        quarlixPoker::cid.clear();
        quarlixPoker::userName.clear();
        makeLogin();
        // The promotion request of every new screen is out of the way before a test counts.
        QTRY_COMPARE_WITH_TIMEOUT(_web->requestsTo(OTHER_GAMES).size(), 1, GENEROUS_WAIT_MS);
        _web->clearRequests();
    }

    void cleanup() {
        // Deleting null is harmless, which covers tests that called startRoot(). The holds are
        // counted last, once the screen or the root and whatever they left for deferred deletion
        // are gone.
        delete _login;
        _login = nullptr;
        if (_root) {
            _scene->removeItem(_root);
            delete _root;
            _root = nullptr;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(BusyHolds::leftOver(), 0);
    }

    // ------------------------------------------------------------ password

    void emptyField_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::newRow("no password") << "ana"
                                     << "";
        QTest::newRow("no user name") << ""
                                      << "secret";
    }
    void emptyField() {
        QFETCH(QString, name);
        QFETCH(QString, password);
        typeLogin(name, password);
        tap(_login->loginButton());
        QCOMPARE(_login->errorLine()->text(), loginError());
        QVERIFY(!quarlixPoker::loadAnimation->isVisible()); // a post would have shown it
        // Nothing is waited for here. An empty log alone could mean that a request had not arrived
        // yet; together with the hidden indicator it shows that none was started.
        QVERIFY(_web->requestsTo(LOGIN).isEmpty());
    }

    // An accepted reply turns into one command line: "cid=K7f3" for the name ana gives "openWindow
    // roomListWindow K7f3 ana". The rows below vary the typed name and the reply around that.
    void loginReply_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("line"); // "" for a refusal
        QTest::newRow("success") << "ana@b.ro"
                                 << "cid=K7f3"
                                 << "openWindow roomListWindow K7f3 ana@b.ro";
        // Blanks around the name are dropped from the command line but not from the request: the
        // test expects the email field to hold the name as typed, tab included.
        QTest::newRow("name padded with blanks") << "  ana\t"
                                                 << "cid=K7f3"
                                                 << "openWindow roomListWindow K7f3 ana";
        QTest::newRow("any error text") << "ana"
                                        << "error 7"
                                        << "";
        // The reply need not begin with the word to count as an error.
        QTest::newRow("error inside") << "ana"
                                      << "xx error"
                                      << "";
        QTest::newRow("empty cid") << "ana"
                                   << "cid="
                                   << "";
        QTest::newRow("empty reply") << "ana"
                                     << ""
                                     << "";
        // The cid is one word of the command line.
        QTest::newRow("line feed after the cid") << "ana"
                                                 << "cid=K7f3\r\n"
                                                 << "openWindow roomListWindow K7f3 ana";
        // Taken as it is, this cid would fill two words of the line, and "f3" would stand where
        // the user name belongs.
        QTest::newRow("blank inside the cid") << "ana"
                                              << "cid=K7 f3"
                                              << "";
        // The literal is split in two because a hex escape takes in all hex digits that follow:
        // written in one piece, "f3" would become part of the escape.
        QTest::newRow("control inside the cid") << "ana"
                                                << "cid=K7\x01" "f3"
                                                << "";
    }
    void loginReply() {
        QFETCH(QString, typed);
        QFETCH(QString, reply);
        QFETCH(QString, line);
        // Plus, ampersand, equals sign, blank and percent sign all have a meaning in a form body.
        // The password survives the round trip only if each of them is escaped.
        typeLogin(typed, QStringLiteral("p+q&r=s %"));
        // An old message in the line makes both results visible: a success must empty it and a
        // refusal must replace it.
        _login->errorLine()->setText(QStringLiteral("earlier"));
        loginWith(reply);
        const FakeWebService::Request sent = _web->requestsTo(LOGIN).first();
        QCOMPARE(sent.method, QStringLiteral("POST"));
        QCOMPARE(sent.field(QStringLiteral("email")), typed); // as typed, blanks and all
        QCOMPARE(sent.field(QStringLiteral("password")), QStringLiteral("p+q&r=s %"));
        QCOMPARE(sent.field(QStringLiteral("gameId")), QStringLiteral("1"));
        QCOMPARE(sent.field(QStringLiteral("appType")), QStringLiteral("0"));
        // Searches the raw body, so not even an empty captcha field may be sent in the normal
        // layout.
        QVERIFY(!sent.body.contains("captcha"));
        QCOMPARE(_lines, line.isEmpty() ? QStringList() : QStringList{line});
        QCOMPARE(_login->errorLine()->text(), line.isEmpty() ? loginError() : QString());
        QVERIFY(!_login->captchaMode());
        QVERIFY(_web->requestsTo(CAPTCHA).isEmpty());
    }

    void captchaMode() {
        // The name travels in the address of the picture request, where an unescaped ampersand or
        // hash would cut it short and a plus could turn into a blank.
        const QString name = QStringLiteral("a b&c#d+e");
        _web->setBytesReply(CAPTCHA, FakePictureHost::pngOf(120, 40, Qt::darkCyan));
        typeLogin(name, QStringLiteral("pw"));
        // Typed while the input is hidden. Entering captcha mode has to empty it, so that an old
        // answer is not sent with a new picture.
        _login->captchaInput()->setText(QStringLiteral("stale"));
        QCOMPARE(_login->passwordInput()->y(), 207.0);
        QVERIFY(!_login->captchaInput()->isVisible());

        // Near misses leave the normal layout.
        loginWith(QStringLiteral("error=2\n"));
        QVERIFY(!_login->captchaMode());

        // The reply is compared as it came. With a line feed behind it, "error=2" was an ordinary
        // refusal above, although the same kind of ending after a cid is ignored.
        loginWith(QStringLiteral("error=2"));
        QVERIFY(_login->captchaMode());
        QCOMPARE(_login->errorLine()->text(), loginError());
        // The password row moves up by 25 (210 to 185 for the label, 207 to 182 for the input) and
        // the buttons move down by 60 (290 to 350), which makes room for the captcha row between
        // them.
        QCOMPARE(_login->passwordLabel()->y(), 185.0);
        QCOMPARE(_login->passwordInput()->y(), 182.0);
        QCOMPARE(_login->loginButton()->y(), 350.0);
        QCOMPARE(_login->facebookButton()->y(), 350.0);
        QVERIFY(_login->captchaInput()->isVisible() && _login->captchaLabel()->isVisible());
        QCOMPARE(_login->captchaInput()->text(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(_web->requestsTo(CAPTCHA).size(), 1, GENEROUS_WAIT_MS);
        const FakeWebService::Request picture = _web->requestsTo(CAPTCHA).first();
        QCOMPARE(picture.method, QStringLiteral("GET"));
        QCOMPARE(picture.field(QStringLiteral("email")), name);
        // The request reaching the service says nothing about the picture being decoded, hence a
        // second wait, this time for the pixmap itself.
        QTRY_COMPARE_WITH_TIMEOUT(_login->captchaPicture()->pixmap().size(), QSize(120, 40),
                                  GENEROUS_WAIT_MS);
        // Nothing of the box overlaps in this layout: the picture ends above the buttons.
        QVERIFY(_login->captchaPicture()->mapRectToScene(_login->captchaPicture()->boundingRect()).bottom() <=
                _login->loginButton()->scenePos().y());

        // The next login carries the captcha; another refusal keeps row and picture.
        _login->captchaInput()->setText(QStringLiteral("x7Q"));
        loginWith(QStringLiteral("error 7"));
        QCOMPARE(_web->requestsTo(LOGIN).last().field(QStringLiteral("captcha")), QStringLiteral("x7Q"));
        QVERIFY(_login->captchaMode());
        QCOMPARE(_login->captchaInput()->text(), QStringLiteral("x7Q"));
        QVERIFY(!_login->captchaPicture()->pixmap().isNull());
        // An ordinary refusal in captcha mode does not fetch another picture, so the answer typed
        // still belongs to the one on show.
        QCOMPARE(_web->requestsTo(CAPTCHA).size(), 1);

        // Success restores the normal layout.
        loginWith(QStringLiteral("cid=ABC"));
        QVERIFY(!_login->captchaMode());
        QCOMPARE(_login->passwordLabel()->y(), 210.0);
        QCOMPARE(_login->passwordInput()->y(), 207.0);
        QCOMPARE(_login->loginButton()->y(), 290.0);
        QVERIFY(!_login->captchaInput()->isVisible() && !_login->captchaPicture()->isVisible());
        // The pixmap is dropped and not just hidden, so an old picture cannot show through when
        // captcha mode is entered again.
        QVERIFY(_login->captchaPicture()->pixmap().isNull());
        // The typed name goes into the line with its inner blank. It stands last, after the cid,
        // and unlike a blank in the cid it does not get the reply refused.
        QCOMPARE(_lines, QStringList{QStringLiteral("openWindow roomListWindow ABC ") + name});
    }

    // A captcha larger than its holder is decoded to fit it, keeping its shape.
    void captchaPictureFitsItsHolder_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("shown");
        // The sizes follow from a holder of 250 by 95 and one scale for both sides. Wide: 250/1000
        // gives 250 by 25. Tall: 95/600 gives 47.5 by 95, with the width cut to 47. Both over: a
        // tenth of each side gives 250 by 95.
        QTest::newRow("wide") << QSize(1000, 100) << QSize(250, 25);
        QTest::newRow("tall") << QSize(300, 600) << QSize(47, 95);
        QTest::newRow("both sides over") << QSize(2500, 950) << QSize(250, 95);
    }
    void captchaPictureFitsItsHolder() {
        QFETCH(QSize, picture);
        QFETCH(QSize, shown);
        _web->setBytesReply(CAPTCHA, FakePictureHost::pngOf(picture.width(), picture.height(), Qt::darkCyan));
        typeLogin(QStringLiteral("ana"), QStringLiteral("pw"));
        loginWith(QStringLiteral("error=2"));
        QTRY_COMPARE_WITH_TIMEOUT(_web->requestsTo(CAPTCHA).size(), 1, GENEROUS_WAIT_MS);
        // Waits for the exact size, since a picture scaled on one side only or shown in full would
        // also be a valid pixmap.
        QTRY_COMPARE_WITH_TIMEOUT(_login->captchaPicture()->pixmap().size(), shown, GENEROUS_WAIT_MS);
        QVERIFY(_login->captchaPicture()->mapRectToScene(_login->captchaPicture()->boundingRect()).bottom() <=
                _login->loginButton()->scenePos().y());
    }

    void returnKeyLogsIn() {
        typeLogin(QStringLiteral("ana"), QStringLiteral("pw"));
        _web->setReply(LOGIN, QStringLiteral("cid=K1"));
        // The key goes straight to the line edit inside the input, so no window focus is needed.
        // The login must start without the button being touched.
        QTest::keyClick(_login->passwordInput()->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(_lines, QStringList{QStringLiteral("openWindow roomListWindow K1 ana")},
                                  GENEROUS_WAIT_MS);
    }

    void loginInputOutputError() {
        typeLogin(QStringLiteral("ana"), QStringLiteral("pw"));
        _web->setStatus(LOGIN, 500);
        tap(_login->loginButton());
        QTRY_COMPARE_WITH_TIMEOUT(_lines, QStringList{QStringLiteral("checkConnection")}, GENEROUS_WAIT_MS);
        QVERIFY(!quarlixPoker::loadAnimation->isVisible()); // the request's end releases it
        // A failed request is not a refusal: the screen asks for the connection check and leaves
        // its own error line empty.
        QCOMPARE(_login->errorLine()->text(), QString());
    }

    // ------------------------------------------------------------ Facebook

    void facebookNotSupported() {
        _facebook.supported = false;
        _facebook.calls.clear();
        // The screen from init() was built with Facebook supported, so a new one is needed to see
        // the changed flag. The call list was emptied before, so the later check for no calls
        // covers the building as well as the tap.
        remakeLogin();
        QVERIFY(!_login->facebookError());
        tap(_login->facebookButton());
        QCOMPARE(_facebook.calls, QStringList());
        QVERIFY(!quarlixPoker::facebookLogin);
        // The settings screen's notice, with its "ok".
        GuestToFacebookError *notice = _login->facebookError();
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(notice->type(), 1);
        QCOMPARE(notice->message()->text(), Lang::getLang(QStringLiteral("guest_to_facebook_error_1")));
        tap(notice->okButton());
        QVERIFY(!notice->isVisible());
        tap(_login->facebookButton());
        // The notice is made at the first tap and kept: hiding it and tapping again brings back
        // the same object.
        QCOMPARE(_login->facebookError(), notice);
        QVERIFY(notice->isVisible());
    }

    void facebook_data() {
        // Chooses how far the Facebook dialogue gets in facebook(): "cancel" ends at the login,
        // "profile fails" and "no id" end at the profile, and "profile" goes on to ask the game's
        // own server. An empty line means that nothing may be sent.
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("email"); // of the profile
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("line");
        QTest::newRow("cancelled") << "cancel"
                                   << ""
                                   << ""
                                   << "";
        QTest::newRow("profile request failed") << "profile fails"
                                                << ""
                                                << ""
                                                << "";
        QTest::newRow("profile without id") << "no id"
                                            << "a@b.c"
                                            << ""
                                            << "";
        // The name element is all lower case here, whereas the guest confirmation further down
        // spells it userName.
        QTest::newRow("account") << "profile"
                                 << "a@b.c"
                                 << "<r><cid>C9</cid><username>fbana</username></r>"
                                 << "openWindow roomListWindow C9 fbana";
        QTest::newRow("no account") << "profile"
                                    << "a@b.c"
                                    << "error 5"
                                    << "openWindow registrationWindow 123 a@b.c";
        // The e-mail keeps its place as an empty last word.
        QTest::newRow("no account, no e-mail") << "profile"
                                               << ""
                                               << "error"
                                               << "openWindow registrationWindow 123 ";
        QTest::newRow("not a document") << "profile"
                                        << "a@b.c"
                                        << "<r><cid>C9"
                                        << "";
        QTest::newRow("no cid") << "profile"
                                << "a@b.c"
                                << "<r><username>fbana</username></r>"
                                << "";
        // Each word of the command line stays one word, or the reply is not taken.
        QTest::newRow("user name with a blank") << "profile"
                                                << "a@b.c"
                                                << "<r><cid>C9</cid><username>bob x</username></r>"
                                                << "";
        // A line feed inside a value gets the reply refused, while the next row has blanks and
        // line feeds around the values, and those are simply cut off.
        QTest::newRow("cid with a line feed inside") << "profile"
                                                     << "a@b.c"
                                                     << "<r><cid>C\n9</cid><username>fbana</username></r>"
                                                     << "";
        QTest::newRow("blanks around are no part")
            << "profile"
            << "a@b.c"
            << "<r><cid>\n C9 </cid><username> fbana\n</username></r>"
            << "openWindow roomListWindow C9 fbana";
        // The e-mail is the last word of the registration line; with a blank in it the line would
        // have one word too many, so nothing is sent.
        QTest::newRow("no account, e-mail with a blank") << "profile"
                                                         << "a b@c.d"
                                                         << "error"
                                                         << "";
    }
    void facebook() {
        QFETCH(QString, outcome);
        QFETCH(QString, email);
        QFETCH(QString, reply);
        QFETCH(QString, line);
        // This one call stems from the building of the screen; the tap below adds the login call
        // behind it.
        QCOMPARE(_facebook.calls, QStringList{QStringLiteral("init:fb-app-7")});
        _web->setReply(CHECK_FACEBOOK, reply);
        tap(_login->facebookButton());
        QCOMPARE(_facebook.calls.last(), QStringLiteral("login:email"));
        // Set within the tap and still set while the profile is being fetched. It must be cleared
        // on each way out, which is checked once for all outcomes at the end.
        QVERIFY(quarlixPoker::facebookLogin);
        if (outcome == QLatin1String("cancel")) {
            _facebook.finishLogin(false);
        } else {
            _facebook.finishLogin(true);
            QCOMPARE(_facebook.calls.last(), QStringLiteral("me:id,name,email"));
            QVERIFY(quarlixPoker::facebookLogin);
            if (outcome == QLatin1String("profile fails")) {
                _facebook.failProfile();
            } else if (outcome == QLatin1String("no id")) {
                _facebook.deliverProfile(
                    {{QStringLiteral("name"), QStringLiteral("Ana")}, {QStringLiteral("email"), email}});
            } else {
                _facebook.deliverProfile({{QStringLiteral("id"), QStringLiteral("123")},
                                          {QStringLiteral("name"), QStringLiteral("Ana")},
                                          {QStringLiteral("email"), email}});
                // The profile is kept in the static member before the server is asked, and the
                // indicator is already showing when deliverProfile() returns.
                QCOMPARE(quarlixPoker::facebook_user.toMap().value(QStringLiteral("id")).toString(),
                         QStringLiteral("123"));
                QVERIFY(quarlixPoker::loadAnimation->isVisible());
                QTRY_COMPARE_WITH_TIMEOUT(_web->requestsTo(CHECK_FACEBOOK).size(), 1, GENEROUS_WAIT_MS);
                const FakeWebService::Request sent = _web->requestsTo(CHECK_FACEBOOK).first();
                QCOMPARE(sent.field(QStringLiteral("accessToken")), QStringLiteral("tok-1"));
                QCOMPARE(sent.field(QStringLiteral("gameId")), QStringLiteral("1"));
                QCOMPARE(sent.field(QStringLiteral("appType")), QStringLiteral("0"));
                // The hidden indicator marks the reply as handled. Without this wait the
                // comparison of _lines below could run too early.
                QTRY_VERIFY_WITH_TIMEOUT(!quarlixPoker::loadAnimation->isVisible(), GENEROUS_WAIT_MS);
            }
        }
        // Whatever the outcome, the root reacts to the background again.
        QVERIFY(!quarlixPoker::facebookLogin);
        QCOMPARE(_lines, line.isEmpty() ? QStringList() : QStringList{line});
        if (outcome != QLatin1String("profile")) QVERIFY(_web->requestsTo(CHECK_FACEBOOK).isEmpty());
    }

    // A login started elsewhere (the settings screen) is not this screen's.
    void facebookAnswersOfAnotherScreen() {
        // No tap comes first, so the screen has not started a login. If it took the answer for its
        // own, a "me:" call would show up in the list.
        _facebook.finishLogin(true);
        _facebook.deliverProfile({{QStringLiteral("id"), QStringLiteral("123")}});
        QCOMPARE(_facebook.calls, QStringList{QStringLiteral("init:fb-app-7")});
        // Gives the event loop a turn, so that a request set off by mistake has a chance to go out
        // before the log is read.
        QTest::qWait(0);
        QVERIFY(_web->requestsTo(CHECK_FACEBOOK).isEmpty());
    }

    // ------------------------------------------------------------ guest

    void guestHandshake_data() {
        // Decides whether one character of the token is altered; the other column is the
        // deciphered text the screen must send back. A good token "7fa3c0de" returns as "7fa3c0de
        // 7fa3c0de", a damaged one as "false false".
        QTest::addColumn<bool>("tampered");
        QTest::addColumn<QString>("confirmed");
        QTest::newRow("token deciphers") << false << "7fa3c0de 7fa3c0de";
        QTest::newRow("digest does not match") << true << "false false";
    }
    void guestHandshake() {
        QFETCH(bool, tampered);
        QFETCH(QString, confirmed);
        QString token = Util::encrypt(QStringLiteral("7fa3c0de"), KEY);
        // Puts in a character that surely differs: '0' becomes '1' and anything else becomes '0'.
        // The token has to be longer than 140 characters for the index to be valid.
        if (tampered) token[140] = token.at(140) == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        _web->setReply(REQUEST_GUEST, token);
        _web->setReply(CONFIRM_GUEST, QStringLiteral("<r><cid>G1</cid><userName>guest_9</userName></r>"));
        tap(_login->guestButton());
        // The same line is expected in both rows. The screen confirms even when the token does not
        // decipher, and the reply to the confirmation decides whether the guest gets in.
        QTRY_COMPARE_WITH_TIMEOUT(_lines, QStringList{QStringLiteral("openWindow roomListWindow G1 guest_9")},
                                  GENEROUS_WAIT_MS);
        const FakeWebService::Request request = _web->requestsTo(REQUEST_GUEST).first();
        QCOMPARE(request.field(QStringLiteral("gameId")), QStringLiteral("1"));
        QCOMPARE(request.field(QStringLiteral("appType")), QStringLiteral("0"));
        const FakeWebService::Request confirm = _web->requestsTo(CONFIRM_GUEST).first();
        // Deciphers the field as the server would, since the enciphered text itself is not
        // compared.
        QCOMPARE(Util::decrypt(confirm.field(QStringLiteral("data")), KEY), confirmed);
        QCOMPARE(confirm.field(QStringLiteral("gameId")), QStringLiteral("1"));
        QVERIFY(!_login->guestError()->isVisible());
        QVERIFY(!quarlixPoker::loadAnimation->isVisible()); // the handshake runs without it
    }

    void guestRefused_data() {
        // The word "token" stands for a properly enciphered token, which guestRefused() makes with
        // Util; other text is sent as it is. The last column tells whether the handshake gets as
        // far as the confirmation.
        QTest::addColumn<QString>("requestReply");
        QTest::addColumn<QString>("confirmReply");
        QTest::addColumn<bool>("confirms");
        QTest::newRow("request refused") << "error 3"
                                         << "" << false;
        QTest::newRow("confirmation refused") << "token"
                                              << "error" << true;
        QTest::newRow("confirmation not a document") << "token"
                                                     << "ok" << true;
        QTest::newRow("confirmation without cid") << "token"
                                                  << "<r><userName>guest_9</userName></r>" << true;
        // The guest's cid and name are held to the one-word rule as well: "guest 9" would add a
        // word to the command line.
        QTest::newRow("user name with a blank")
            << "token"
            << "<r><cid>G1</cid><userName>guest 9</userName></r>" << true;
        QTest::newRow("cid with a tab") << "token"
                                        << "<r><cid>G\t1</cid><userName>guest_9</userName></r>" << true;
    }
    void guestRefused() {
        QFETCH(QString, requestReply);
        QFETCH(QString, confirmReply);
        QFETCH(bool, confirms);
        _web->setReply(REQUEST_GUEST, requestReply == QLatin1String("token")
                                          ? Util::encrypt(QStringLiteral("t"), KEY)
                                          : requestReply);
        _web->setReply(CONFIRM_GUEST, confirmReply);
        tap(_login->guestButton());
        QTRY_VERIFY_WITH_TIMEOUT(_login->guestError()->isVisible(), GENEROUS_WAIT_MS);
        // A refused request ends the handshake, so the confirmation must not be sent; in the other
        // rows it goes out once.
        QCOMPARE(_web->requestsTo(CONFIRM_GUEST).size(), confirms ? 1 : 0);
        QCOMPARE(_lines, QStringList());
        // Not modal: the login box still answers; "ok" hides the box.
        tap(_login->loginButton());
        // Both fields are empty here, so the tap writes the error line without a post. That shows
        // the press got through to the login box while the guest notice was up.
        QCOMPARE(_login->errorLine()->text(), loginError());
        tap(_login->guestError()->okButton());
        QVERIFY(!_login->guestError()->isVisible());
    }

    void guestInputOutputError() {
        _web->setStatus(REQUEST_GUEST, 503);
        tap(_login->guestButton());
        QTRY_COMPARE_WITH_TIMEOUT(_lines, QStringList{QStringLiteral("checkConnection")}, GENEROUS_WAIT_MS);
        // As with the password login, a failed request leads to the connection check, and the
        // refusal notice stays hidden.
        QVERIFY(!_login->guestError()->isVisible());
    }

    // ------------------------------------------------------------ promotion

    void promotionPanel() {
        // The pictures come from the same fake service, so their full addresses are known only at
        // run time and are filled into the document below.
        const QString pictures = _web->url() + QStringLiteral("/promo/");
        _web->setBytesReply(QStringLiteral("/promo/a.png"), FakePictureHost::pngOf(60, 30, Qt::blue));
        _web->setBytesReply(QStringLiteral("/promo/b.png"), FakePictureHost::pngOf(40, 40, Qt::green));
        _web->setReply(
            OTHER_GAMES,
            QStringLiteral("<games>"
                           "<img posX='10' posY='200' link='https://site.example/tabla'>%1a.png</img>"
                           "<text posX='0' posY='5' width='280' height='30' size='20' bold='1' "
                           "color='16711680'>Play &lt;b&gt;Tabla&lt;/b&gt;</text>"
                           "<other posX='0' posY='0'>ignored</other>"
                           "<img posX='100' posY='250' link='file:///etc/passwd'>%1b.png</img>"
                           "<img posX='0' posY='0' link='https://x.example'>javascript:alert(1)</img>"
                           "<text posX='20' posY='60' width='240' height='40' size='14' "
                           "color='0x336699'>Second</text>"
                           "</games>")
                .arg(pictures));
        // The reply has to be set first: the screen asks for its promotion while it is being
        // built.
        remakeLogin();
        QCOMPARE(_web->requestsTo(OTHER_GAMES).first().field(QStringLiteral("gameName")),
                 QStringLiteral("poker"));
        QCOMPARE(_web->requestsTo(OTHER_GAMES).first().field(QStringLiteral("appType")), QStringLiteral("0"));
        // Two texts are expected; the element named "other" leaves nothing behind.
        QTRY_COMPARE_WITH_TIMEOUT(_login->promotionTexts().size(), 2, GENEROUS_WAIT_MS);

        TextBox *first = _login->promotionTexts().at(0);
        // Positions in the document count from the panel's corner at 480, 40 on the screen. So 0,
        // 5 becomes 480, 45; the second text at 20, 60 becomes 500, 100, and the pictures at 10,
        // 200 and 100, 250 become 490, 240 and 580, 290.
        QCOMPARE(first->pos(), QPointF(480, 45));
        QCOMPARE(first->width(), 280.0);
        QCOMPARE(first->text(), QStringLiteral("Play <b>Tabla</b>")); // shown as written, not as markup
        QVERIFY(first->defaultTextFormat().isBold());
        QCOMPARE(first->defaultTextFormat().size, 20.0);
        // Colours are taken in decimal and in hex: 16711680 is 0xFF0000, pure red, and the second
        // text gives 0x336699.
        QCOMPARE(first->defaultTextFormat().color, QColor(255, 0, 0));
        TextBox *second = _login->promotionTexts().at(1);
        QCOMPARE(second->pos(), QPointF(500, 100));
        // This text has no bold attribute, and that counts as not bold.
        QVERIFY(!second->defaultTextFormat().isBold());
        QCOMPARE(second->defaultTextFormat().color, QColor(0x33, 0x66, 0x99));

        // The javascript: address is no picture; the two others lie above the texts.
        QCOMPARE(_login->promotionPictures().size(), 2);
        HitArea *tabla = _login->promotionPictures().at(0);
        HitArea *file = _login->promotionPictures().at(1);
        QCOMPARE(tabla->pos(), QPointF(490, 240));
        QCOMPARE(file->pos(), QPointF(580, 290));
        // Child items are listed in stacking order. Comparing with the last text shows that a
        // picture lies above the texts even when it comes before them in the document.
        QVERIFY(_login->childItems().indexOf(tabla) > _login->childItems().indexOf(second));
        // The size is that of the loaded picture, so it is known only after the download; the
        // position was right before that.
        QTRY_COMPARE_WITH_TIMEOUT(tabla->size(), QSizeF(60, 30), GENEROUS_WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(file->size(), QSizeF(40, 40), GENEROUS_WAIT_MS);

        tap(tabla);
        QCOMPARE(_browser.opened, QStringList{QStringLiteral("https://site.example/tabla")});
        // The picture with the file: link is shown like the other, but tapping it opens nothing:
        // the browser still has the single entry from before.
        tap(file);
        QCOMPARE(_browser.opened.size(), 1);
    }

    // The expected values follow from adding 480 and 40 to the position and then holding the
    // result to a surface of 800 by 480. Box sides are held to the same limits, the font size to
    // at most 480.
    void promotionNumbersHeldToTheSurface_data() {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<qreal>("fontSize");
        QTest::newRow("as sent") << "posX='10' posY='20' width='200' height='40' size='16'" << QPointF(490, 60)
                                 << QSizeF(200, 40) << 16.0;
        QTest::newRow("a box over a billion high")
            << "posX='0' posY='0' width='280' height='1442783647' size='14'" << QPointF(480, 40)
            << QSizeF(280, 480) << 14.0;
        QTest::newRow("wide box, huge font")
            << "posX='0' posY='0' width='100000' height='30' size='100000'" << QPointF(480, 40) << QSizeF(800, 30)
            << 480.0;
        QTest::newRow("far right and down") << "posX='100000' posY='2000000000' width='10' height='10' size='12'"
                                            << QPointF(800, 480) << QSizeF(10, 10) << 12.0;
        // Shows that the limit applies after the panel's offset is added: held to zero before it,
        // the position would come out as 480, 40 instead of 0, 0.
        QTest::newRow("far left and up") << "posX='-100000' posY='-2000000000' width='10' height='10' size='12'"
                                         << QPointF(0, 0) << QSizeF(10, 10) << 12.0;
        // Negative sides become 0, but a negative font size becomes 12, as a text of size zero
        // could not be read.
        QTest::newRow("below zero") << "posX='0' posY='0' width='-5' height='-5' size='-3'" << QPointF(480, 40)
                                    << QSizeF(0, 0) << 12.0;
    }
    void promotionNumbersHeldToTheSurface() {
        QFETCH(QString, attributes);
        QFETCH(QPointF, pos);
        QFETCH(QSizeF, size);
        QFETCH(qreal, fontSize);
        // The same attributes go into a text and a picture, so one row checks both. Passing both
        // values in a single arg() call keeps a percent sign in the first from being taken as a
        // place marker for the second.
        _web->setReply(OTHER_GAMES, QStringLiteral("<games><text %1>Promo</text>"
                                                   "<img %1>%2/promo/none.png</img></games>")
                                        .arg(attributes, _web->url()));
        remakeLogin();
        QTRY_COMPARE_WITH_TIMEOUT(_login->promotionTexts().size(), 1, GENEROUS_WAIT_MS);
        TextBox *box = _login->promotionTexts().first();
        QCOMPARE(box->pos(), pos);
        QCOMPARE(QSizeF(box->width(), box->height()), size);
        QCOMPARE(box->defaultTextFormat().size, fontSize);
        // The picture item is there although no reply was set for its address. Just its position
        // is compared, because its size depends on a loaded picture.
        QCOMPARE(_login->promotionPictures().size(), 1);
        QCOMPARE(_login->promotionPictures().first()->pos(), pos);
    }

    void promotionNotADocument() {
        _web->setReply(OTHER_GAMES, QStringLiteral("<html><body>Bad gateway"));
        remakeLogin();
        QTest::qWait(0);
        QVERIFY(_login->promotionTexts().isEmpty() && _login->promotionPictures().isEmpty());
        // With both fields empty the tap must write the error line, which shows that the broken
        // reply has not disturbed the login box.
        tap(_login->loginButton());
        QCOMPARE(_login->errorLine()->text(), loginError());
    }

    // ------------------------------------------------------------ soft keyboard

    void softKeyboard_data() {
        QTest::addColumn<int>("input"); // 0 user name, 1 password
        QTest::addColumn<qreal>("keyboardTop");
        QTest::addColumn<qreal>("y");
        // Password input: y 207, bottom 233.
        QTest::newRow("keyboard covers the input") << 1 << 200.5 << -32.0;
        // The keyboard starts at 300, below the bottom edge at 233, so no lift is needed. The
        // screen still goes to 0 and not to its usual 50.
        QTest::newRow("keyboard below the input") << 1 << 300.0 << 0.0;
        QTest::newRow("no keyboard edge") << 1 << 0.0 << 0.0;
        // The shift never lifts the input above the screen's top.
        QTest::newRow("keyboard near the top") << 0 << 20.0 << -145.0;
    }
    void softKeyboard() {
        QFETCH(int, input);
        QFETCH(qreal, keyboardTop);
        QFETCH(qreal, y);
        // Calls the handler directly with the input in focus and the keyboard's top edge, so no
        // real keyboard is involved. Closing the keyboard must bring the screen back to 50
        // whatever the shift was.
        _login->onSoftKeyboardActivate(input == 0 ? _login->userNameInput() : _login->passwordInput(),
                                       keyboardTop);
        QCOMPARE(_login->y(), y);
        _login->onSoftKeyboardDeactivate();
        QCOMPARE(_login->y(), 50.0);
    }

    // ------------------------------------------------------------ with the entry object

    void storedLoginOpensRoomList() {
        // Written and flushed before the root is made, because the root looks for a stored login
        // when it starts. init() has emptied the static cid and user name, so the values found at
        // the end can only come from the store.
        KeyValueStore &store = KeyValueStore::instance();
        store.setValue(QStringLiteral("cid"), QStringLiteral("c7"));
        store.setValue(QStringLiteral("user_name"), QStringLiteral("bob"));
        store.flush();
        startRoot();
        // Compared without a wait: a stored login opens the room list during start-up, with no
        // reply needed.
        QCOMPARE(_root->currentWindowId(), TabWindow::ROOM_LIST_WINDOW);
        QVERIFY(rootLogin());
        // The login screen exists from the start but is parked out of sight at its usual height.
        QCOMPARE(rootLogin()->pos(), QPointF(quarlixPoker::PARKED_X, 50));
        // Built all the same: its promotion panel is asked for once.
        QVERIFY(rootLogin()->isBuilt());
        // init() emptied the log after the lone screen's request had arrived, so the one counted
        // here belongs to the root's login screen.
        QTRY_COMPARE_WITH_TIMEOUT(_web->requestsTo(OTHER_GAMES).size(), 1, GENEROUS_WAIT_MS);
        QCOMPARE(quarlixPoker::cid, QStringLiteral("c7"));
        QCOMPARE(quarlixPoker::userName, QStringLiteral("bob"));
    }

    void loginThenLogout() {
        startRoot();
        QCOMPARE(_root->currentWindowId(), TabWindow::LOGIN_WINDOW);
        // The pointer is used again after the logout: the root keeps this screen while another is
        // current, so what is left in its inputs can be checked.
        LoginWindow *screen = rootLogin();
        QVERIFY(screen && screen->isBuilt());
        screen->userNameInput()->setText(QStringLiteral(" ana "));
        screen->passwordInput()->setText(QStringLiteral("secret"));
        // This input is hidden in the normal layout. It is filled just to see that the logout
        // empties it along with the password.
        screen->captchaInput()->setText(QStringLiteral("x7Q"));
        _web->setReply(LOGIN, QStringLiteral("cid=K7f3"));
        SceneInput::tap(_scene, centreOf(screen->loginButton()));
        QTRY_COMPARE_WITH_TIMEOUT(_root->currentWindowId(), TabWindow::ROOM_LIST_WINDOW, GENEROUS_WAIT_MS);
        // The trimmed name is what the root keeps and stores. Together with the cid it is what a
        // later start would find, as in storedLoginOpensRoomList().
        QCOMPARE(quarlixPoker::userName, QStringLiteral("ana"));
        QCOMPARE(KeyValueStore::instance().value(QStringLiteral("user_name")), QStringLiteral("ana"));
        QCOMPARE(KeyValueStore::instance().value(QStringLiteral("cid")), QStringLiteral("K7f3"));
        // The login keeps its inputs; the logout takes the secrets.
        QCOMPARE(screen->passwordInput()->text(), QStringLiteral("secret"));
        // Hands the root the same kind of command line that a screen would send, so no button of
        // another screen is needed.
        _root->handleLine(QStringLiteral("logout"));
        QCOMPARE(_root->currentWindowId(), TabWindow::LOGIN_WINDOW);
        QCOMPARE(screen->passwordInput()->text(), QString());
        QCOMPARE(screen->captchaInput()->text(), QString());
        // The user name is no secret and stays as it was typed, blanks included, ready for the
        // next login.
        QCOMPARE(screen->userNameInput()->text(), QStringLiteral(" ana "));
    }
};

QTEST_MAIN(tst_LoginWindow)
#include "tst_LoginWindow.moc"
