/*
 * Exercises two screens built on the same user name form: registration with a Facebook id, and
 * conversion of a guest account. Leaving the name input sends a check to the fake web service, an
 * accepted name enables Save, and Save posts the account request. A success shows up as an
 * openWindow line in the stage, a refusal mostly as text in the error line. The screens also read
 * the global guest name, cid and Facebook profile as well as the fake Facebook's token, so init()
 * sets these before each run and a test changes them before it creates its screen.
 */
#include "BusyHolds.h"
#include "FakeFacebook.h"
#include "FakeWebService.h"
#include "ScreenStage.h"
#include "TestWaits.h"

#include "login/GuestToFacebookWindow.h"
#include "login/RegisterWindow.h"
#include "platform/Platform.h"
#include "quarlixPoker.h"
#include "util/CustomButton.h"
#include "util/CustomComboBox.h"
#include "util/CustomYellowButton.h"
#include "util/Lang.h"
#include "util/TextBox.h"
#include "util/TextInput.h"

#include <QGraphicsView>
#include <QLineEdit>
#include <QtTest>

using Fields = QList<QPair<QString, QString>>;

namespace {
const QString COUNTRIES = QStringLiteral("/mobile/countryxml");
const QString CHECK = QStringLiteral("/mobile/check-username");
const QString CREATE = QStringLiteral("/mobile/create-facebook-account");
const QString CONVERT = QStringLiteral("/mobile/convert-guest-to-facebook");
// Romania has number 1 and so is the country selected at first; Moldova's 7 differs from its
// position 1, which lets create() tell number and position apart.
const QString COUNTRY_LIST = QStringLiteral("<r><country><label>Romania</label><data>1</data></country>"
                                            "<country><label>Moldova</label><data>7</data></country></r>");
} // namespace

class tst_RegisterWindow : public QObject {
    Q_OBJECT
    FakeWebService web;
    FakeFacebook facebook;

    // A name the site has accepted, so Save can be tapped.
    void acceptName(ScreenStage &stage, UserNameForm *form, const QString &name) {
        // The reply has to be set before the focus leaves, because that is what sends the check.
        // If Save is enabled already, the first wait passes at once and the wait for the busy
        // indicator is the one that sees the check through.
        web.setReply(CHECK, QStringLiteral("ok"));
        form->userNameInput()->setText(name);
        ScreenStage::focusOut(form->userNameInput()->lineEdit());
        QTRY_VERIFY_WITH_TIMEOUT(form->saveButton()->isEnabled(), GENEROUS_WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(!stage.busy->isVisible(), GENEROUS_WAIT_MS);
    }
    RegisterWindow *registration(ScreenStage &stage) {
        // Adding this screen requests the countries. Waiting for that reply keeps it from mixing
        // with the busy indicator of later requests; on a timeout the result is null.
        auto *w = stage.add(new RegisterWindow(QStringLiteral("fb123"), QStringLiteral("a@b.ro")));
        if (!QTest::qWaitFor([&] { return !stage.busy->isVisible(); }, GENEROUS_WAIT_MS)) return nullptr;
        return w;
    }
    void save(ScreenStage &stage, UserNameForm *form) {
        // Goes through the stage as a tap on the button's centre, so the button has to be enabled
        // first, usually by acceptName().
        stage.click(ScreenStage::centre(form->saveButton()));
    }

private slots:
    void initTestCase() {
        QVERIFY(web.start());
        web.installAsSite();
        Platform::setFacebook(&facebook);
    }
    void cleanupTestCase() { Platform::setFacebook(nullptr); }
    // Counts busy holds after the test's stage is destroyed, which also catches a request whose
    // screen was cleaned up or deleted before the reply.
    void cleanup() { QCOMPARE(BusyHolds::leftOver(), 0); }
    void init() {
        Lang::populateLang(Lang::EN_LANG);
        web.clearRequests();
        web.setReply(COUNTRIES, COUNTRY_LIST);
        // Some tests leave status 500 behind, so the status of all four paths is put back. Of the
        // replies, just the country list is restored: a test sets the others itself before the
        // request goes out.
        for (const QString &path : {COUNTRIES, CHECK, CREATE, CONVERT})
            web.setStatus(path, 200);
        facebook.supported = true;
        facebook.logouts = 0;
        // The & and = in the token would split the field if it were sent unencoded; convert()
        // expects it back in one piece.
        facebook.token = QStringLiteral("tok&en=1");
        quarlixPoker::cid = QStringLiteral("cid-guest");
        quarlixPoker::userName = QStringLiteral("guest_42");
        // An invalid variant stands for no profile, which leaves the conversion screen's e-mail
        // empty and editable unless a test sets one.
        quarlixPoker::facebook_user = QVariant();
    }

    void layout() {
        ScreenStage stage;
        RegisterWindow *w = registration(stage);
        QCOMPARE(w->title()->text(), QStringLiteral("Registration"));
        QCOMPARE(w->emailInput()->text(), QStringLiteral("a@b.ro"));
        // The e-mail comes from the constructor and is fixed, unlike the conversion screen's,
        // which can be typed when no profile supplies it.
        QVERIFY(!w->emailInput()->isEnabled());
        // No name has been checked yet, so Save is off and neither mark shows; both marks hidden
        // is a third state beside accepted and refused.
        QVERIFY(!w->saveButton()->isEnabled());
        QVERIFY(!w->tick()->isVisible() && !w->cross()->isVisible());
        QCOMPARE(w->saveButton()->size(), QSizeF(140, 90));
        QCOMPARE(w->backButton()->size(), QSizeF(140, 90));
        // The box is centred under the header; the buttons stand inside it on the right.
        QCOMPARE(w->boxPos(), QPointF(73, 35));
        const QRectF box(w->boxPos(), QSizeF(655, 360));
        QVERIFY(box.contains(w->saveButton()->mapRectToScene(w->saveButton()->boundingRect())));
        QVERIFY(box.contains(w->backButton()->mapRectToScene(w->backButton()->boundingRect())));
        QVERIFY(w->countryPicker()->x() + CustomComboBox::BoxWidth < w->saveButton()->x());

        // The language follows; the fixed "E-mail" label does not.
        Lang::populateLang(Lang::RO_LANG);
        w->updateLang();
        QCOMPARE(w->title()->text(), QStringLiteral("Inregistrare"));
        QCOMPARE(w->saveButton()->label(), QStringLiteral("Salveaza"));
        QCOMPARE(w->backButton()->label(), QStringLiteral("Inapoi"));
    }

    void userNameCheck_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty: no request") << ""
                                           << "ok" << false << false;
        QTest::newRow("accepted") << "ana"
                                  << "ok" << true << true;
        // The verdict rests on the word "error" alone. An empty reply accepts the name, while
        // "name error 3" refuses it although the word stands in the middle.
        QTest::newRow("any text without error") << "ana"
                                                << "" << true << true;
        QTest::newRow("refused") << "ana"
                                 << "error" << true << false;
        QTest::newRow("refusal inside a text") << "ana"
                                               << "name error 3" << true << false;
        QTest::newRow("query encoded") << "a b+c&d=%"
                                       << "ok" << true << true;
    }
    void userNameCheck() {
        QFETCH(QString, name);
        QFETCH(QString, reply);
        QFETCH(bool, sent);
        QFETCH(bool, accepted);
        // Both screens must check names alike, so each row runs twice, with a new stage each time
        // so that no mark or line carries over.
        for (bool conversion : {false, true}) {
            ScreenStage stage;
            UserNameForm *form = conversion
                                     ? static_cast<UserNameForm *>(stage.add(new GuestToFacebookWindow))
                                     : registration(stage);
            // Drops the country request that registration has already made, leaving the name check
            // to be counted on its own.
            web.clearRequests();
            web.setReply(CHECK, reply);
            form->userNameInput()->setText(name);
            ScreenStage::focusOut(form->userNameInput()->lineEdit());
            if (sent) {
                QVERIFY(stage.busy->isVisible());
                QTRY_VERIFY_WITH_TIMEOUT(!stage.busy->isVisible(), GENEROUS_WAIT_MS);
                QCOMPARE(web.requestsTo(CHECK).size(), 1);
                QCOMPARE(web.requestsTo(CHECK).first().method, QStringLiteral("GET"));
                // The service must see a single field with the text exactly as typed. For "a
                // b+c&d=%" a missed encoding would turn + into a blank or cut the value at the &.
                QCOMPARE(web.requestsTo(CHECK).first().fields, (Fields{{"username", name}}));
            } else {
                QCOMPARE(web.requestsTo(CHECK).size(), 0);
            }
            // An empty name is refused on the spot: the cross shows and Save stays off without a
            // request.
            QCOMPARE(form->tick()->isVisible(), accepted);
            QCOMPARE(form->cross()->isVisible(), !accepted);
            QCOMPARE(form->saveButton()->isEnabled(), accepted);
            QVERIFY(stage.lines.isEmpty());
        }
    }

    // Through a shown view: a tap outside the input takes the focus away.
    void tapOutsideChecksTheName() {
        ScreenStage stage;
        RegisterWindow *w = registration(stage);
        QVERIFY(w);
        QGraphicsView view(&stage.scene);
        view.resize(800, 430);
        view.show();
        // Keyboard focus works only in an active window, so the clicks and keys below must wait
        // for it.
        QVERIFY(QTest::qWaitForWindowActive(&view, GENEROUS_WAIT_MS));
        web.setReply(CHECK, QStringLiteral("ok"));
        web.clearRequests();
        const QPoint input = view.mapFromScene(ScreenStage::centre(w->userNameInput()));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, input);
        QVERIFY(w->userNameInput()->lineEdit()->hasFocus());
        QTest::keyClicks(view.viewport(), QStringLiteral("ana"));
        QCOMPARE(w->userNameInput()->text(), QStringLiteral("ana"));
        // Return is not leaving the input.
        QTest::keyClick(view.viewport(), Qt::Key_Return);
        QVERIFY(!stage.busy->isVisible());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(30, 400));
        QVERIFY(stage.busy->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(w->saveButton()->isEnabled(), GENEROUS_WAIT_MS);
        QCOMPARE(web.requestsTo(CHECK).size(), 1);
        QCOMPARE(web.requestsTo(CHECK).first().field("username"), QStringLiteral("ana"));
    }

    void acceptedNameStaysSavableWhileEdited() {
        ScreenStage stage;
        RegisterWindow *w = registration(stage);
        acceptName(stage, w, QStringLiteral("ana"));
        // Editing does not withdraw the earlier acceptance; Save changes only with the outcome of
        // the next check, which is sent when the focus leaves again.
        w->userNameInput()->setText(QStringLiteral("anabella"));
        QVERIFY(w->saveButton()->isEnabled());
        // A later refusal takes it back.
        web.setReply(CHECK, QStringLiteral("error 1"));
        ScreenStage::focusOut(w->userNameInput()->lineEdit());
        QTRY_VERIFY_WITH_TIMEOUT(!w->saveButton()->isEnabled(), GENEROUS_WAIT_MS);
        QVERIFY(w->cross()->isVisible() && !w->tick()->isVisible());
    }

    void countries_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("shown");
        // The whole list is read and a later match replaces an earlier one: B and C both have
        // number 1, so C is selected.
        QTest::newRow("the last with number 1")
            << "<x><country><label>A</label><data>3</data></country><country><label>B</label><data>1</data>"
               "</country><country><label>C</label><data>1</data></country></x>"
            << "C";
        // With no number 1 the first entry is the fallback, so a list that is not empty always
        // ends with a selection.
        QTest::newRow("no number 1: the first") << "<x><country><label>A</label><data>3</data></country>"
                                                   "<country><label>B</label><data>4</data></country></x>"
                                                << "A";
        QTest::newRow("no countries") << "<x/>"
                                      << "";
        QTest::newRow("not a document") << "error"
                                        << "";
        // The entities become <b>X once the XML is read, and the label must show these characters
        // rather than bold text.
        QTest::newRow("markup is text") << "<x><country><label>&lt;b&gt;X</label><data>1</data></country></x>"
                                        << "<b>X";
    }
    void countries() {
        QFETCH(QString, reply);
        QFETCH(QString, shown);
        web.setReply(COUNTRIES, reply);
        ScreenStage stage;
        auto *w = stage.add(new RegisterWindow(QStringLiteral("fb123"), QStringLiteral("a@b.ro")));
        QVERIFY(stage.busy->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!stage.busy->isVisible(), GENEROUS_WAIT_MS);
        QCOMPARE(web.requestsTo(COUNTRIES).size(), 1);
        QCOMPARE(web.requestsTo(COUNTRIES).first().fields, Fields{});
        QCOMPARE(w->countryPicker()->selectedLabel(), shown);

        // Without a country Save sends nothing.
        acceptName(stage, w, QStringLiteral("ana"));
        save(stage, w);
        // A request shows the busy indicator as it goes.
        QCOMPARE(stage.busy->isVisible(), !shown.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!stage.busy->isVisible(), GENEROUS_WAIT_MS);
        QCOMPARE(web.requestsTo(CREATE).size(), shown.isEmpty() ? 0 : 1);
    }

    void create_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("errorText");
        // A marker put into the error line before Save. A row that expects it back says that the
        // reply must leave the line untouched.
        const QString before = QStringLiteral("before");
        QTest::newRow("created") << "cid=Z9"
                                 << "openWindow roomListWindow Z9 ana" << before;
        // The first four characters are skipped whatever they are, and the rest is the cid:
        // "OK::K7f3" gives K7f3, just as "cid=Z9" gives Z9.
        QTest::newRow("any four characters") << "OK::K7f3"
                                             << "openWindow roomListWindow K7f3 ana" << before;
        QTest::newRow("empty cid is a refusal") << "cid="
                                                << "" << before;
        QTest::newRow("e-mail refused") << "error 2"
                                        << "" << Lang::getLang("registration_error_1");
        QTest::newRow("error 1") << "error 1"
                                 << "" << Lang::getLang("registration_error_1");
        QTest::newRow("name refused") << "error 4"
                                      << "" << Lang::getLang("registration_error_2");
        QTest::newRow("error 5") << "error 5"
                                 << "" << Lang::getLang("registration_error_2");
        // Codes without a text of their own change nothing on this screen, whereas the conversion
        // screen shows such a reply as it came.
        QTest::newRow("unknown code") << "error 6"
                                      << "" << before;
        // The reply is compared whole, so the trailing blank keeps "error 2 " from counting as
        // error 2.
        QTest::newRow("code not exact") << "error 2 "
                                        << "" << before;
        // The cid is one word of the command line.
        QTest::newRow("line feed after the cid") << "cid=Z9\n"
                                                 << "openWindow roomListWindow Z9 ana" << before;
        // Blank space at the ends is trimmed, but a blank inside would split the cid into two
        // words of the command line, so the reply opens no window.
        QTest::newRow("blank inside the cid") << "cid=Z 9"
                                              << "" << before;
    }
    void create() {
        QFETCH(QString, reply);
        QFETCH(QString, line);
        QFETCH(QString, errorText);
        ScreenStage stage;
        RegisterWindow *w = registration(stage);
        // The argument is a position counted from 0, not a country number: 1 picks Moldova, and
        // its number 7 goes out as regCountry.
        w->countryPicker()->setSelectedData(1);
        // Blanks around the name stay in the request and leave the command line.
        acceptName(stage, w, QStringLiteral("  ana "));
        w->errorLine()->setText(QStringLiteral("before"));
        web.setReply(CREATE, reply);
        save(stage, w);
        QVERIFY(stage.busy->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!stage.busy->isVisible(), GENEROUS_WAIT_MS);
        QCOMPARE(web.requestsTo(CREATE).size(), 1);
        // Comparing lists also fixes the order of the fields, so a reordered request fails here.
        QCOMPARE(web.requestsTo(CREATE).first().fields, (Fields{{"regEmail", "a@b.ro"},
                                                                {"regUsername", "  ana "},
                                                                {"regCountry", "7"},
                                                                {"regFacebookId", "fb123"},
                                                                {"gameId", "1"},
                                                                {"appType", "0"}}));
        QCOMPARE(stage.lines, line.isEmpty() ? QStringList() : QStringList{line});
        QCOMPARE(w->errorLine()->text(), errorText);
    }

    void convert_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("errorText");
        // Here the reply carries no cid, so the guest's own cid goes into the command line with
        // the new name. The reply text lands in the error line on success too, hence the "ok".
        QTest::newRow("converted: the cid stays") << "ok"
                                                  << "openWindow roomListWindow cid-guest ana"
                                                  << "ok";
        QTest::newRow("e-mail refused") << "error 2"
                                        << "" << Lang::getLang("registration_error_1");
        // The numbering differs from registration, where the refused name is error 4 or 5; here it
        // is 3, and 6 and 8 concern Facebook.
        QTest::newRow("name refused") << "error 3"
                                      << "" << Lang::getLang("registration_error_2");
        QTest::newRow("Facebook error") << "error 8"
                                        << "" << Lang::getLang("guest_to_facebook_error_4");
        QTest::newRow("error 6") << "error 6"
                                 << "" << Lang::getLang("guest_to_facebook_error_4");
        QTest::newRow("no code: shown as it came") << "error"
                                                   << ""
                                                   << "error";
        QTest::newRow("unknown code shown") << "error 10"
                                            << ""
                                            << "error 10";
        QTest::newRow("markup shown as text") << "<b>error</b>"
                                              << ""
                                              << "<b>error</b>";
    }
    void convert() {
        QFETCH(QString, reply);
        QFETCH(QString, line);
        QFETCH(QString, errorText);
        ScreenStage stage;
        // There is no wait after adding, because this screen loads no countries; the last check of
        // the test confirms that.
        auto *w = stage.add(new GuestToFacebookWindow);
        // Without a profile the e-mail is typed.
        QVERIFY(w->emailInput()->isEnabled());
        QCOMPARE(w->emailInput()->text(), QString());
        w->emailInput()->setText(QStringLiteral("typed@b.ro"));
        acceptName(stage, w, QStringLiteral(" ana"));
        web.setReply(CONVERT, reply);
        save(stage, w);
        QVERIFY(stage.busy->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!stage.busy->isVisible(), GENEROUS_WAIT_MS);
        QCOMPARE(web.requestsTo(CONVERT).size(), 1);
        QCOMPARE(web.requestsTo(CONVERT).first().fields, (Fields{{"regEmail", "typed@b.ro"},
                                                                 {"regUsername", " ana"},
                                                                 {"guestName", "guest_42"},
                                                                 {"accessToken", "tok&en=1"},
                                                                 {"gameId", "1"},
                                                                 {"appType", "0"}}));
        // The blank in front of " ana" stays in the request but must not reach the command line,
        // where it would add an empty word.
        QCOMPARE(stage.lines, line.isEmpty() ? QStringList() : QStringList{line});
        QCOMPARE(w->errorLine()->text(), errorText);
        QCOMPARE(web.requestsTo(COUNTRIES).size(), 0);
    }

    void conversionEmailRow_data() {
        QTest::addColumn<QVariant>("profile");
        QTest::addColumn<QString>("shown");
        QTest::newRow("profile with e-mail")
            << QVariant(QVariantMap{{"id", "9"}, {"email", "fb@b.ro"}}) << "fb@b.ro";
        QTest::newRow("profile without e-mail") << QVariant(QVariantMap{{"id", "9"}}) << "";
        // The profile variable may hold plain text instead of a map. Even text that looks like an
        // e-mail must not be taken for one, so the input stays empty and editable.
        QTest::newRow("start-up text") << QVariant(QStringLiteral("fb@b.ro")) << "";
        QTest::newRow("nothing") << QVariant() << "";
    }
    void conversionEmailRow() {
        QFETCH(QVariant, profile);
        QFETCH(QString, shown);
        // Has to be set before the screen is created, which is when the e-mail row is filled and
        // locked.
        quarlixPoker::facebook_user = profile;
        ScreenStage stage;
        auto *w = stage.add(new GuestToFacebookWindow);
        QCOMPARE(w->emailInput()->text(), shown);
        // A known e-mail locks the input and an unknown one leaves it open, so the user can always
        // supply one.
        QCOMPARE(w->emailInput()->isEnabled(), shown.isEmpty());
        QCOMPARE(w->emailInput()->lineEdit()->isReadOnly(), !shown.isEmpty());
    }

    void back_data() {
        QTest::addColumn<bool>("conversion");
        QTest::addColumn<bool>("supported");
        QTest::newRow("registration") << false << true;
        QTest::newRow("registration, no Facebook") << false << false;
        QTest::newRow("conversion") << true << true;
        QTest::newRow("conversion, no Facebook") << true << false;
    }
    void back() {
        QFETCH(bool, conversion);
        QFETCH(bool, supported);
        facebook.supported = supported;
        ScreenStage stage;
        UserNameForm *form = conversion ? static_cast<UserNameForm *>(stage.add(new GuestToFacebookWindow))
                                        : registration(stage);
        form->errorLine()->setText(QStringLiteral("refused"));
        stage.click(ScreenStage::centre(form->backButton()));
        QCOMPARE(form->errorLine()->text(), QString());
        QCOMPARE(stage.lines, QStringList{conversion ? QStringLiteral("closeWindow guestToFacebookWindow")
                                                     : QStringLiteral("closeWindow registrationWindow")});
        // Going back also logs out of Facebook, once, but only where the platform supports it; the
        // close line is sent either way.
        QCOMPARE(facebook.logouts, supported ? 1 : 0);
    }

    void ioErrors() {
        ScreenStage stage;
        RegisterWindow *w = registration(stage);
        acceptName(stage, w, QStringLiteral("ana"));
        web.setStatus(CREATE, 500);
        w->errorLine()->setText(QStringLiteral("before"));
        save(stage, w);
        QTRY_COMPARE_WITH_TIMEOUT(stage.lines, QStringList{"checkConnection"}, GENEROUS_WAIT_MS);
        QVERIFY(!stage.busy->isVisible()); // the request's end releases it
        // A failed connection is not a refusal: the error line keeps its text and Save stays
        // enabled, so the user can tap it again.
        QCOMPARE(w->errorLine()->text(), QStringLiteral("before"));
        QVERIFY(w->saveButton()->isEnabled());
    }

    // Back pressed before the reply: the root has cleaned the screen up and
    // deletes it later. The reply still takes the busy indicator away.
    void lateRepliesAfterCleanUp_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("status");
        QTest::newRow("countries") << COUNTRIES << COUNTRY_LIST << 200;
        QTest::newRow("check") << CHECK << "ok" << 200;
        QTest::newRow("create") << CREATE << "cid=Z9" << 200;
        QTest::newRow("create failing") << CREATE << "" << 500;
    }
    void lateRepliesAfterCleanUp() {
        QFETCH(QString, path);
        QFETCH(QString, reply);
        QFETCH(int, status);
        ScreenStage stage;
        RegisterWindow *w = nullptr;
        // Each branch stops with one request under way. For the countries that is the screen's
        // first request, so the helper that waits for it cannot be used.
        if (path == COUNTRIES) {
            web.setReply(COUNTRIES, reply);
            w = stage.add(new RegisterWindow(QStringLiteral("fb123"), QStringLiteral("a@b.ro")));
        } else {
            w = registration(stage);
            acceptName(stage, w, QStringLiteral("ana"));
            // Must follow acceptName(), which sets the check path's reply itself and needs status
            // 200 to get through.
            web.setReply(path, reply);
            web.setStatus(path, status);
            if (path == CHECK) {
                w->userNameInput()->setText(QStringLiteral("other"));
                ScreenStage::focusOut(w->userNameInput()->lineEdit());
            } else {
                save(stage, w);
            }
        }
        // The pending request reaches the service only once events run, so clearing now removes
        // the earlier ones and still lets the wait below count exactly one.
        web.clearRequests();
        // In these rows the tick may already show from the accepted "ana"; what counts is that the
        // late reply does not change it.
        const bool tick = w->tick()->isVisible();
        QVERIFY(stage.busy->isVisible());
        w->cleanUp();
        QTRY_COMPARE_WITH_TIMEOUT(web.requestsTo(path).size(), 1, GENEROUS_WAIT_MS);
        // The failing row does not poll the busy indicator. It gives the reply 50 ms to come in,
        // after which no checkConnection line may have been sent by the cleaned-up screen.
        if (status == 200)
            QTRY_VERIFY_WITH_TIMEOUT(!stage.busy->isVisible(), GENEROUS_WAIT_MS);
        else
            QTest::qWait(50);
        QVERIFY(stage.lines.isEmpty());
        QCOMPARE(w->tick()->isVisible(), tick);
        if (path == COUNTRIES) QCOMPARE(w->countryPicker()->elementCount(), 0);
    }

    void lateReplyAfterDelete() {
        ScreenStage stage;
        QPointer<RegisterWindow> w = registration(stage);
        acceptName(stage, w, QStringLiteral("ana"));
        // A reply that would open the room list if the screen still lived, so the empty list of
        // lines at the end shows that it was ignored.
        web.setReply(CREATE, QStringLiteral("cid=Z9"));
        web.clearRequests();
        save(stage, w);
        w->cleanUp();
        // Deletes the screen with its request still open. The reply must not touch the dead
        // object, yet the busy indicator still has to go.
        delete w.data();
        QTRY_COMPARE_WITH_TIMEOUT(web.requestsTo(CREATE).size(), 1, GENEROUS_WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(!stage.busy->isVisible(), GENEROUS_WAIT_MS);
        QVERIFY(stage.lines.isEmpty());
    }
};

QTEST_MAIN(tst_RegisterWindow)
#include "tst_RegisterWindow.moc"
