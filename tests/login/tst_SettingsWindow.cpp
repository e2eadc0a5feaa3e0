/*
 * Drives the real SettingsWindow on a ScreenStage against a fake web service and fake platform
 * services, and checks the requests it sends, the lines it emits and what its widgets show. Most
 * tests start from settings(), which returns once the country list and the notification status
 * have been handled. The fakes and the static fields of quarlixPoker and HeaderWindow are shared
 * by the tests, so init() puts them back before each row. The last test runs the screen under a
 * quarlixPoker object instead, to cover what the emitted lines lead to.
 */
#include "BusyHolds.h"
#include "FakeAnalytics.h"
#include "FakeDeviceControl.h"
#include "FakeDeviceId.h"
#include "FakeFacebook.h"
#include "FakeWebService.h"
#include "RecordingScreens.h"
#include "ScreenStage.h"
#include "TestWaits.h"

#include "HeaderWindow.h"
#include "TabWindow.h"
#include "login/GuestToFacebookError.h"
#include "login/SettingsWindow.h"
#include "platform/Platform.h"
#include "quarlixPoker.h"
#include "util/CustomButton.h"
#include "util/CustomComboBox.h"
#include "util/CustomYellowButton.h"
#include "util/KeyValueStore.h"
#include "util/Lang.h"
#include "util/TextBox.h"
#include "util/TextInput.h"

#include <QFile>
#include <QtTest>

using Fields = QList<QPair<QString, QString>>;

namespace {
const QString COUNTRIES = QStringLiteral("/mobile/countryxml");
const QString UPDATE = QStringLiteral("/mobile/update-country");
const QString TRANSFER = QStringLiteral("/mobile/check-facebook-for-account-transfer");
const QString STATUS = QStringLiteral("/mobile/push-notification-status");
const QString TOGGLE = QStringLiteral("/mobile/toggle-notification");
// The pickers are driven by position, counted from 0, while the site deals in the data values.
// Position 2 is Italia and is posted as "3"; position 0 is Romania and is posted as "1".
const QString COUNTRY_LIST = QStringLiteral("<r><country><label>Romania</label><data>1</data></country>"
                                            "<country><label>Moldova</label><data>2</data></country>"
                                            "<country><label>Italia</label><data>3</data></country></r>");

// The real settings screen among recording stand-ins for the others.
class SettingsFactory : public RecordingFactory {
public:
    BaseWindow *create(const QString &kind, const QStringList &args = {}) override {
        if (kind == TabWindow::SETTINGS_WINDOW) return new SettingsWindow;
        return RecordingFactory::create(kind, args);
    }
};
} // namespace

class tst_SettingsWindow : public QObject {
    Q_OBJECT
    FakeWebService web;
    // Platform is handed the addresses of these fakes once, in initTestCase(), so the same objects
    // serve the whole run and keep what a test changed until init() resets it.
    FakeFacebook facebook;
    FakeAnalytics analytics;
    FakeDeviceControl device;
    FakeDeviceId deviceId;

    // A settings screen whose country list and status have arrived.
    SettingsWindow *settings(ScreenStage &stage) {
        // The result is nullptr on a timeout, and callers check it with QVERIFY. That macro leaves
        // with a plain return, which does not fit a function that has to return a pointer.
        auto *w = stage.add(new SettingsWindow);
        // Expecting exactly one status request relies on init() having cleared the earlier ones.
        // The busy indicator goes away when the country list is done, even if the reply was
        // "error".
        if (!QTest::qWaitFor([&] { return web.requestsTo(STATUS).size() == 1 && !stage.busy->isVisible(); },
                             GENEROUS_WAIT_MS))
            return nullptr;
        // The button is enabled by the status reply, so this second wait makes sure that the reply
        // has been handled by the screen and not just requested from the service.
        if (!QTest::qWaitFor([&] { return w->notificationsButton()->isEnabled(); }, GENEROUS_WAIT_MS))
            return nullptr;
        return w;
    }
    void chooseLanguage(SettingsWindow *w, const QString &code) {
        // Takes a position, not a language code: 0 is Romanian and 1 is English. A code other than
        // RO_LANG therefore selects English.
        w->languagePicker()->setSelectedData(code == Lang::RO_LANG ? 0 : 1);
    }

private slots:
    void initTestCase() {
        // Test mode moves the standard writable locations to separate directories. It is switched
        // on first, before any screen can look up a path there.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(web.start());
        web.installAsSite();
        Platform::setFacebook(&facebook);
        Platform::setAnalytics(&analytics);
        Platform::setDeviceControl(&device);
        Platform::setDeviceId(&deviceId);
    }
    void cleanupTestCase() { Platform::setFacebook(nullptr); }
    // Runs after each data row too. A request that ends without giving back its hold on the busy
    // indicator fails the test that started it, instead of disturbing a later one.
    void cleanup() { QCOMPARE(BusyHolds::leftOver(), 0); }
    void init() {
        // Several tests switch to Romanian, and the text table is static, so each row has to start
        // by loading English again.
        Lang::populateLang(Lang::EN_LANG);
        web.clearRequests();
        web.setReply(COUNTRIES, COUNTRY_LIST);
        // The second word carries the status: "x 1" reads as notifications off and "x 0" as on.
        web.setReply(STATUS, QStringLiteral("x 1"));
        web.setReply(TOGGLE, QStringLiteral("ok"));
        web.setReply(UPDATE, QStringLiteral("ok"));
        // notificationsWithoutStatus() makes the status path fail with 500, and that setting would
        // stay in force for the tests after it.
        for (const QString &path : {COUNTRIES, UPDATE, TRANSFER, STATUS, TOGGLE})
            web.setStatus(path, 200);
        facebook.supported = true;
        facebook.calls.clear();
        facebook.logouts = 0;
        facebook.token = QStringLiteral("fbtoken");
        quarlixPoker::cid = QStringLiteral("c1");
        // The "guest_" prefix is what lets guestToFacebook() go ahead; a name such as "ana" gets
        // an error box.
        quarlixPoker::userName = QStringLiteral("guest_7");
        // A delivered profile is stored in this static field, so a successful conversion in one
        // row would otherwise be visible in the next.
        quarlixPoker::facebook_user = QVariant();
        quarlixPoker::facebookLogin = false;
        HeaderWindow::_userName = QStringLiteral("guest_7");
        HeaderWindow::_userEmail = QStringLiteral("a@b.ro");
        // Matches Moldova in COUNTRY_LIST, so the default start is a country that the picker can
        // show.
        HeaderWindow::_userCountry = QStringLiteral("2");
    }

    void layoutAndTexts() {
        ScreenStage stage;
        SettingsWindow *w = settings(stage);
        QVERIFY(w);
        // The whole field list is compared, so an extra field fails the test just as a wrong value
        // does.
        QCOMPARE(web.requestsTo(COUNTRIES).first().fields, (Fields{{"cid", "c1"}}));
        QCOMPARE(w->emailInput()->text(), QStringLiteral("a@b.ro"));
        QCOMPARE(w->userNameInput()->text(), QStringLiteral("guest_7"));
        QVERIFY(!w->emailInput()->isEnabled() && !w->userNameInput()->isEnabled());
        QCOMPARE(w->countryPicker()->selectedLabel(), QStringLiteral("Moldova"));
        // This is the number of entries the open picker has room for, not the number it holds: the
        // list has three countries.
        QCOMPARE(w->countryPicker()->visibleElements(), 4);
        QCOMPARE(w->languagePicker()->visibleElements(), 2);
        QCOMPARE(w->languagePicker()->selectedLabel(), QStringLiteral("English"));
        // Four buttons of 140 x 70 in one column inside the box.
        const QRectF box(w->boxPos(), QSizeF(655, 360));
        // Starting at 0 and comparing each top edge with the previous bottom edge checks two
        // things at once: the buttons stand in the order of the list below, and they do not
        // overlap. A button whose top is at 100 needs the next one at 170 or lower.
        qreal lastBottom = 0;
        // The casts give the braced list one element type, which the loop needs in order to deduce
        // what it runs over.
        for (SkinButton *b :
             {static_cast<SkinButton *>(w->saveButton()), static_cast<SkinButton *>(w->notificationsButton()),
              static_cast<SkinButton *>(w->backButton()), static_cast<SkinButton *>(w->logoutButton())}) {
            QCOMPARE(b->size(), QSizeF(140, 70));
            QCOMPARE(b->x(), w->saveButton()->x());
            QVERIFY(b->y() >= lastBottom);
            lastBottom = b->y() + b->height();
            // A button's own position is relative to its parent, so its rectangle is mapped to the
            // scene before it is compared with the box.
            QVERIFY(box.contains(b->mapRectToScene(b->boundingRect())));
        }
        QCOMPARE(w->logoutButton()->label(), QStringLiteral("Logout"));
        QCOMPARE(w->logoutButton()->icon(SkinButton::Up), QStringLiteral("DoorOut"));
        QCOMPARE(w->notificationsButton()->skin(SkinButton::Up), QStringLiteral("Button_Blue"));
        // A guest's screen prepares the Facebook client.
        QCOMPARE(facebook.calls, QStringList{"init:" + quarlixPoker::FACEBOOK_APP_ID()});

        Lang::populateLang(Lang::RO_LANG);
        // The table has to be switched first: updateLang() takes the texts from whichever language
        // is loaded at that moment.
        w->updateLang();
        QCOMPARE(w->title()->text(), QStringLiteral("Setari"));
        QStringList labels;
        for (TextBox *t : w->labels())
            labels << t->text();
        QCOMPARE(labels, (QStringList{"Nume utilizator:", "Tara:", "Limba:"}));
        QCOMPARE(w->saveButton()->label(), QStringLiteral("Salveaza"));
        QCOMPARE(w->backButton()->label(), QStringLiteral("Inapoi"));
        QCOMPARE(w->logoutButton()->label(), QStringLiteral("Logout"));
        // updateLang() changes the texts but leaves the selection alone. The picker still says
        // English here because nobody picked Romanian in it.
        QCOMPARE(w->languagePicker()->selectedLabel(), QStringLiteral("English"));
    }

    // Each row sets up a start state and one save. headerCountry is a data value while pick is a
    // position in the list, so "country only" starts at "2" (Moldova), picks position 2 (Italia)
    // and expects "3" to be posted. lines holds the emitted lines in order.
    void save_data() {
        QTest::addColumn<QString>("headerCountry");
        QTest::addColumn<QString>("countries");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("pick"); // -1: the country as shown
        QTest::addColumn<QString>("updateReply");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("posted"); // "": no update request
        QTest::newRow("nothing changed") << "2" << COUNTRY_LIST << "en" << -1 << "ok" << QStringList() << "";
        QTest::newRow("language only")
            << "2" << COUNTRY_LIST << "ro" << -1 << "ok" << QStringList{"newLang"} << "";
        QTest::newRow("country only")
            << "2" << COUNTRY_LIST << "en" << 2 << "ok" << QStringList{"updateUserData"} << "3";
        // The order matters to the expected result: "newLang" goes out at the tap, while
        // "updateUserData" has to wait for the site's reply to the posted "1".
        QTest::newRow("both: language first")
            << "2" << COUNTRY_LIST << "ro" << 0 << "ok" << QStringList{"newLang", "updateUserData"} << "1";
        // The request is still sent, so "3" is expected in posted, but without an accepting reply
        // there is no "updateUserData".
        QTest::newRow("country refused")
            << "2" << COUNTRY_LIST << "en" << 2 << "error 1" << QStringList() << "3";
        // Position 1 is Moldova, the country already shown. What counts is the picked value
        // against the one in force, not whether the picker was touched.
        QTest::newRow("picked back to the shown one")
            << "2" << COUNTRY_LIST << "en" << 1 << "ok" << QStringList() << "";
        // The list lacks the user's country: the first is shown, and is not the user's choice.
        QTest::newRow("country missing, language saved")
            << "9" << COUNTRY_LIST << "ro" << -1 << "ok" << QStringList{"newLang"} << "";
        // With "9" not in the list the picker falls back to position 0. Picking position 0 by hand
        // ends in the same selection, so it cannot be told from the fallback and nothing is
        // posted.
        QTest::newRow("country missing, first picked by hand")
            << "9" << COUNTRY_LIST << "en" << 0 << "ok" << QStringList() << "";
        // The fallback does not block a real choice: moving on to position 2 posts "3" although
        // the old country was unknown.
        QTest::newRow("country missing, another picked")
            << "9" << COUNTRY_LIST << "en" << 2 << "ok" << QStringList{"updateUserData"} << "3";
        // An empty country is treated like one that is not listed: the fallback selection is not
        // posted by a save.
        QTest::newRow("empty header country")
            << "" << COUNTRY_LIST << "en" << -1 << "ok" << QStringList() << "";
        // The site took the first change: going back is a change again.
        QTest::newRow("changed, saved, changed back")
            << "2" << COUNTRY_LIST << "en" << 2 << "ok" << QStringList{"updateUserData", "updateUserData"}
            << "3,2";
        // The countries reply is "error", so the picker has nothing to offer. The language can be
        // saved all the same, and no empty country goes to the site.
        QTest::newRow("no list yet: language only") << "2"
                                                    << "error"
                                                    << "ro" << -1 << "ok" << QStringList{"newLang"} << "";
    }
    void save() {
        QFETCH(QString, headerCountry);
        QFETCH(QString, countries);
        QFETCH(QString, language);
        QFETCH(int, pick);
        QFETCH(QString, updateReply);
        QFETCH(QStringList, lines);
        QFETCH(QString, posted);
        // The header's country and the replies have to be in place before settings() runs, because
        // that call already waits until the screen has used them.
        HeaderWindow::_userCountry = headerCountry;
        web.setReply(COUNTRIES, countries);
        web.setReply(UPDATE, updateReply);
        ScreenStage stage;
        SettingsWindow *w = settings(stage);
        QVERIFY(w);
        chooseLanguage(w, language);
        // A pick of -1 leaves the picker as the screen filled it, which is how the rows test that
        // a shown country is not mistaken for a chosen one.
        if (pick >= 0) w->countryPicker()->setSelectedData(pick);
        web.clearRequests();
        stage.tap(w->saveButton());
        // The text table is loaded before "newLang" goes up.
        QCOMPARE(Lang::_current_lang, language);
        // Checked straight after the tap, with no waiting: the busy indicator shows at once if an
        // update request goes out, and stays hidden if the save has nothing to post.
        QCOMPARE(stage.busy->isVisible(), !posted.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!stage.busy->isVisible(), GENEROUS_WAIT_MS);
        // A comma in posted marks the row that saves twice. After "3" was accepted, position 1
        // posts "2" again, although HeaderWindow still holds "2". The screen has to compare with
        // the last accepted country, not with the header.
        if (posted.contains(',')) {
            // Before the rooms reply has brought the header the new country.
            w->countryPicker()->setSelectedData(1);
            stage.tap(w->saveButton());
            QTRY_VERIFY_WITH_TIMEOUT(!stage.busy->isVisible(), GENEROUS_WAIT_MS);
        }
        QTRY_COMPARE_WITH_TIMEOUT(stage.lines, lines, GENEROUS_WAIT_MS);
        QStringList sent;
        for (const auto &request : web.requestsTo(UPDATE)) {
            // regCountry is compared with itself on purpose. This line pins the field names, their
            // order and the cid, while the values are collected and compared as a whole below.
            QCOMPARE(request.fields, (Fields{{"cid", "c1"}, {"regCountry", request.field("regCountry")}}));
            sent << request.field("regCountry");
        }
        // Joining keeps the order of sending, so "3,2" would not match "2,3". With no request the
        // result is the empty string that the rows use for "nothing posted".
        QCOMPARE(sent.join(','), posted);
    }

    void notifications_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("disable");
        QTest::addColumn<QString>("afterToggle");
        // disable is the value the toggle request must carry, and it asks for the opposite of the
        // present state: off at the start sends "0", and the label then changes to
        // NOTIFICATIONS_ON.
        QTest::newRow("off") << "x 1" << SettingsWindow::NOTIFICATIONS_OFF << "0"
                             << SettingsWindow::NOTIFICATIONS_ON;
        QTest::newRow("on") << "x 0" << SettingsWindow::NOTIFICATIONS_ON << "1"
                            << SettingsWindow::NOTIFICATIONS_OFF;
        // A reply that arrives but has no status word still enables the button and counts as off.
        // A failed request is different; see notificationsWithoutStatus().
        QTest::newRow("refusal reads off")
            << "error" << SettingsWindow::NOTIFICATIONS_OFF << "0" << SettingsWindow::NOTIFICATIONS_ON;
    }
    void notifications() {
        QFETCH(QString, status);
        QFETCH(QString, label);
        QFETCH(QString, disable);
        QFETCH(QString, afterToggle);
        web.setReply(STATUS, status);
        ScreenStage stage;
        // settings() is not used here because it returns after the status has arrived, and the
        // first two checks are about the time before that.
        auto *w = stage.add(new SettingsWindow);
        QVERIFY(!w->notificationsButton()->isEnabled());
        QCOMPARE(w->notificationsButton()->label(), SettingsWindow::NOTIFICATIONS_OFF);
        QTRY_VERIFY_WITH_TIMEOUT(w->notificationsButton()->isEnabled(), GENEROUS_WAIT_MS);
        QCOMPARE(w->notificationsButton()->label(), label);

        stage.tap(w->notificationsButton());
        // The button is off while the toggle is under way, so a second tap cannot send a request
        // based on a status that is about to change.
        QVERIFY(!w->notificationsButton()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(w->notificationsButton()->isEnabled(), GENEROUS_WAIT_MS);
        QCOMPARE(web.requestsTo(TOGGLE).size(), 1);
        QCOMPARE(web.requestsTo(TOGGLE).first().field("disable"), disable);
        QCOMPARE(w->notificationsButton()->label(), afterToggle);

        // A refused toggle leaves the status and gives the button back.
        web.setReply(TOGGLE, QStringLiteral("error"));
        stage.tap(w->notificationsButton());
        // The tap disables the button at once, as checked above, so waiting for it to be enabled
        // means waiting for the refused reply.
        QTRY_VERIFY_WITH_TIMEOUT(w->notificationsButton()->isEnabled(), GENEROUS_WAIT_MS);
        QCOMPARE(w->notificationsButton()->label(), afterToggle);
        QVERIFY(stage.lines.isEmpty());
    }

    void notificationsWithoutStatus() {
        // An HTTP failure leaves the status unknown, and the button stays disabled. That is
        // stricter than an "error" text with status 200, which reads as off.
        web.setStatus(STATUS, 500);
        ScreenStage stage;
        auto *w = stage.add(new SettingsWindow);
        QTRY_COMPARE_WITH_TIMEOUT(web.requestsTo(STATUS).size(), 1, GENEROUS_WAIT_MS);
        // The service has counted the request before the screen has seen the answer, so the
        // failure is given time to arrive before the button is checked.
        QTest::qWait(50);
        QVERIFY(!w->notificationsButton()->isEnabled());
        stage.tap(w->notificationsButton());
        QCOMPARE(web.requestsTo(TOGGLE).size(), 0);
    }

    void backAndLogoutLines() {
        ScreenStage stage;
        SettingsWindow *w = settings(stage);
        QVERIFY(w);
        stage.tap(w->backButton());
        stage.tap(w->logoutButton());
        QCOMPARE(stage.lines, (QStringList{"closeWindow settingsWindow", "logout"}));
        // After cleanUp() the window still exists and can be tapped, but its buttons must no
        // longer emit anything. The count therefore stays at the two lines from before.
        w->cleanUp();
        stage.tap(w->backButton());
        stage.tap(w->saveButton());
        stage.tap(w->logoutButton());
        QCOMPARE(stage.lines.size(), 2);
    }

    void failedProfileClearsFacebookLogin() {
        quarlixPoker::userName = "guest_7";
        facebook.supported = true;
        ScreenStage stage;
        SettingsWindow *w = settings(stage);
        QVERIFY(w);
        w->guestToFacebook();
        // A successful login does not end the conversion: the flag stays set while the profile is
        // being fetched, and the failed profile is what clears it.
        facebook.finishLogin(true);
        QVERIFY(quarlixPoker::facebookLogin);
        facebook.failProfile();
        QVERIFY(!quarlixPoker::facebookLogin);
        // A late profile after the failure is no longer heard.
        facebook.deliverProfile({{"id", "55"}, {"name", "Ana"}, {"email", "ana@fb.ro"}});
        // A request started by mistake would need a moment to reach the service, so counting right
        // away would prove nothing.
        QTest::qWait(20);
        QCOMPARE(web.requestsTo(TRANSFER).size(), 0);
    }
    void guestToFacebook_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("reply");
        // The number is the type of the error box expected, and 0 means no box. It is not the
        // number in the site's reply: "error 2" leads to box 3, while "error" and "error 1" lead
        // to box 2.
        QTest::addColumn<int>("box");
        QTest::addColumn<QStringList>("lines");
        // Here and in the next row the conversion stops before any Facebook call, so success has
        // no effect and both end in box 1.
        QTest::newRow("not supported") << "guest_7" << false << true << "" << 1 << QStringList();
        QTest::newRow("not a guest") << "ana" << true << true << "" << 1 << QStringList();
        QTest::newRow("cancelled") << "guest_7" << true << false << "" << 0 << QStringList();
        QTest::newRow("accepted") << "guest_7" << true << true << "ok" << 0
                                  << QStringList{"openWindow guestToFacebookWindow"};
        QTest::newRow("account exists") << "guest_7" << true << true << "error 2" << 3 << QStringList();
        QTest::newRow("other error") << "guest_7" << true << true << "error" << 2 << QStringList();
        QTest::newRow("error 1") << "guest_7" << true << true << "error 1" << 2 << QStringList();
    }
    void guestToFacebook() {
        QFETCH(QString, login);
        QFETCH(bool, supported);
        QFETCH(bool, success);
        QFETCH(QString, reply);
        QFETCH(int, box);
        QFETCH(QStringList, lines);
        quarlixPoker::userName = login;
        facebook.supported = supported;
        web.setReply(TRANSFER, reply);
        ScreenStage stage;
        SettingsWindow *w = settings(stage);
        QVERIFY(w);
        // Opening the screen as a guest has already recorded an "init:" call. It is removed so
        // that the comparison below sees just what guestToFacebook() does.
        facebook.calls.clear();
        w->guestToFacebook();
        // Both conditions are needed. "ana" with Facebook supported and "guest_7" without it both
        // leave starts false, and then neither a login call nor the facebookLogin flag may appear.
        const bool starts = supported && login.startsWith("guest_");
        QCOMPARE(facebook.calls, starts ? QStringList{"login:email"} : QStringList());
        QCOMPARE(quarlixPoker::facebookLogin, starts);
        if (starts) {
            facebook.finishLogin(success);
            if (success) {
                // The profile is asked for after the login has succeeded, with exactly these three
                // fields.
                QCOMPARE(facebook.calls.last(), QStringLiteral("me:id,name,email"));
                QVERIFY(quarlixPoker::facebookLogin);
                const QVariantMap profile{{"id", "55"}, {"name", "Ana"}, {"email", "ana@fb.ro"}};
                facebook.deliverProfile(profile);
                QCOMPARE(quarlixPoker::facebook_user, QVariant(profile));
                QVERIFY(!stage.busy->isVisible()); // this check runs without it
                QTRY_COMPARE_WITH_TIMEOUT(web.requestsTo(TRANSFER).size(), 1, GENEROUS_WAIT_MS);
                QCOMPARE(web.requestsTo(TRANSFER).first().fields,
                         (Fields{{"accessToken", "fbtoken"}, {"gameId", "1"}, {"appType", "0"}}));
                // Waits for whichever outcome the row expects: the emitted line if it has one,
                // otherwise the error box. Waiting for the line alone would time out in the error
                // rows.
                QTRY_VERIFY_WITH_TIMEOUT(!lines.isEmpty() ? stage.lines == lines : w->errorBox() != nullptr,
                                         GENEROUS_WAIT_MS);
            }
            // Cleared whatever the outcome: a cancelled dialog must not keep the gate shut.
            QVERIFY(!quarlixPoker::facebookLogin);
        }
        QCOMPARE(stage.lines, lines);
        if (box == 0) {
            QVERIFY(!w->errorBox());
            QTest::qWait(20);
            // An accepted conversion sends exactly one check and a cancelled one sends none. The
            // short wait before gives a stray request time to show up.
            QCOMPARE(web.requestsTo(TRANSFER).size(), success && starts ? 1 : 0);
            // The rest looks into the error box, which does not exist in these rows.
            return;
        }
        QVERIFY(w->errorBox() && w->errorBox()->isVisible());
        QCOMPARE(w->errorBox()->type(), box);
        QCOMPARE(w->errorBox()->message()->text(),
                 Lang::getLang("guest_to_facebook_error_" + QString::number(box)));
        // "ok" hides it.
        stage.tap(w->errorBox()->okButton());
        QVERIFY(!w->errorBox()->isVisible());
    }

    void errorBoxIsReused() {
        facebook.supported = false;
        ScreenStage stage;
        SettingsWindow *w = settings(stage);
        QVERIFY(w);
        w->guestToFacebook();
        // A QPointer becomes null if the box is deleted. The later checks would then fail instead
        // of reading a dead object, which shows that "ok" hides the box but keeps it.
        QPointer<GuestToFacebookError> first = w->errorBox();
        QVERIFY(first);
        stage.tap(first->okButton());
        facebook.supported = true;
        w->guestToFacebook();
        // Has to be set before deliverProfile(), because the arrival of the profile is what sends
        // the account check.
        web.setReply(TRANSFER, QStringLiteral("error 2"));
        facebook.finishLogin(true);
        facebook.deliverProfile({{"id", "1"}});
        QTRY_COMPARE_WITH_TIMEOUT(first->type(), 3, GENEROUS_WAIT_MS);
        QCOMPARE(w->errorBox(), first.data());
        QVERIFY(first->isVisible());
        QCOMPARE(first->message()->text(), Lang::getLang("guest_to_facebook_error_3"));
        // Comparing the pointer does not rule out a second box left among the window's children,
        // so they are counted as well.
        int boxes = 0;
        for (QGraphicsItem *child : w->childItems())
            boxes += dynamic_cast<GuestToFacebookError *>(child) ? 1 : 0;
        QCOMPARE(boxes, 1);
    }

    void lateRepliesAfterCleanUp() {
        ScreenStage stage;
        SettingsWindow *w = settings(stage);
        QVERIFY(w);
        // A country change and the account check in flight, then Back.
        w->countryPicker()->setSelectedData(0);
        stage.tap(w->saveButton());
        w->guestToFacebook();
        facebook.finishLogin(true);
        facebook.deliverProfile({{"id", "1"}});
        // While the window is listening, "ok" makes it open guestToFacebookWindow, as the
        // "accepted" row shows. The same reply must now have no effect.
        web.setReply(TRANSFER, QStringLiteral("ok"));
        w->cleanUp();
        QTRY_COMPARE_WITH_TIMEOUT(web.requestsTo(TRANSFER).size(), 1, GENEROUS_WAIT_MS);
        // The busy indicator belongs to the stage, not to the window, so the country request still
        // has to release it after cleanUp().
        QTRY_VERIFY_WITH_TIMEOUT(!stage.busy->isVisible(), GENEROUS_WAIT_MS);
        QTest::qWait(50);
        // Neither the "updateUserData" of the country change nor the "openWindow" line of the
        // account check may come out.
        QVERIFY(stage.lines.isEmpty());
        QVERIFY(!w->errorBox());
        // A Facebook answer after the drop reaches nothing.
        facebook.finishLogin(true);
        // The one call comes from the login before cleanUp(); the second finishLogin() must not
        // ask for a profile again.
        QCOMPARE(facebook.calls.filter("me:").size(), 1);
    }

    void droppedDuringTheDialog() {
        ScreenStage stage;
        SettingsWindow *w = settings(stage);
        QVERIFY(w);
        w->guestToFacebook();
        QVERIFY(quarlixPoker::facebookLogin);
        w->cleanUp();
        // cleanUp() has to clear the flag itself, since the window no longer hears the dialog's
        // answer and nothing else would reset it.
        QVERIFY(!quarlixPoker::facebookLogin);
        facebook.finishLogin(true);
        QCOMPARE(facebook.calls.filter("me:").size(), 0);
    }

    void lateStatusAfterDelete() {
        ScreenStage stage;
        // Skips settings() so that both requests are still unanswered when the window is cleaned
        // up and deleted. They reach the service nevertheless, and the busy indicator must be
        // released without a window to do it.
        QPointer<SettingsWindow> w = stage.add(new SettingsWindow);
        w->cleanUp();
        delete w.data();
        QTRY_COMPARE_WITH_TIMEOUT(web.requestsTo(STATUS).size(), 1, GENEROUS_WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(web.requestsTo(COUNTRIES).size(), 1, GENEROUS_WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(!stage.busy->isVisible(), GENEROUS_WAIT_MS);
        QVERIFY(stage.lines.isEmpty());
    }

    // Through the entry object: the language switch re-labels the open
    // screens and is stored; logout drops the settings screen.
    void withTheEntryObject() {
        // A language stored by an earlier run could decide the start state. The file is removed
        // and the store reloaded so that no old value remains in memory either.
        QFile::remove(KeyValueStore::instance().filePath());
        KeyValueStore::instance().reload();
        web.setReply(QStringLiteral("/mobile/check-current-version"), QStringLiteral("1.8"));
        QGraphicsScene scene;
        auto *factory = new SettingsFactory;
        auto *root = new quarlixPoker(factory);
        scene.addItem(root);
        root->onStageResize(1280, 720);
        root->handleLine(QStringLiteral("hideFrontpage"));
        // Opens a second screen below the settings, so that there is something for the language
        // switch to re-label and for the logout to drop.
        root->handleLine(QStringLiteral("openWindow roomListWindow c1 guest_7"));
        root->handleLine(QStringLiteral("openWindow settingsWindow"));
        auto *w = qobject_cast<SettingsWindow *>(root->screen(TabWindow::SETTINGS_WINDOW));
        QVERIFY(w);
        QCOMPARE(root->currentWindowId(), TabWindow::SETTINGS_WINDOW);
        QTRY_VERIFY_WITH_TIMEOUT(w->countryPicker()->elementCount() == 3, GENEROUS_WAIT_MS);

        chooseLanguage(w, Lang::RO_LANG);
        // The static tap is enough here: this test has its own scene and no ScreenStage object.
        ScreenStage::tap(w->saveButton());
        QCOMPARE(Lang::_current_lang, Lang::RO_LANG);
        QCOMPARE(KeyValueStore::instance().value(QStringLiteral("language")), Lang::RO_LANG);
        QCOMPARE(w->title()->text(), QStringLiteral("Setari"));
        QVERIFY(factory->journal.contains(QStringLiteral("roomListWindow.updateLang")));

        // And back to English.
        chooseLanguage(w, Lang::EN_LANG);
        ScreenStage::tap(w->saveButton());
        QCOMPARE(w->title()->text(), QStringLiteral("Settings"));
        QCOMPARE(KeyValueStore::instance().value(QStringLiteral("language")), Lang::EN_LANG);

        // The header's button asks for the conversion: the settings screen starts it.
        facebook.calls.clear();
        root->handleLine(QStringLiteral("guestToFacebook"));
        QCOMPARE(facebook.calls, QStringList{"login:email"});
        facebook.finishLogin(false);
        QVERIFY(!quarlixPoker::facebookLogin);

        // Watches the window's lifetime without owning it; w itself must not be used after the
        // logout.
        QPointer<SettingsWindow> guard(w);
        ScreenStage::tap(w->logoutButton());
        QCOMPARE(root->currentWindowId(), TabWindow::LOGIN_WINDOW);
        QVERIFY(!root->screen(TabWindow::SETTINGS_WINDOW));
        QVERIFY(!root->screen(TabWindow::ROOM_LIST_WINDOW));
        QCOMPARE(quarlixPoker::cid, QString());
        // The window is no longer registered, but its deletion is still queued. The queued
        // deletions are delivered by hand because the test has not returned to the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
        // Taking root out of the scene hands its ownership back to the test, which can then delete
        // it before the scene is destroyed.
        scene.removeItem(root);
        delete root;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(tst_SettingsWindow)
#include "tst_SettingsWindow.moc"
