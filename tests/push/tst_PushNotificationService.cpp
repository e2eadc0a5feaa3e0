#include "BusyHolds.h"
#include "TestWaits.h"
#include "platform/Platform.h"
#include "push/PushNotificationService.h"
#include "quarlixPoker.h"
#include "support/FakePush.h"
#include "support/FakeWebService.h"
#include "util/ArtPiece.h"
#include "util/AssetClasses.h"
#include "util/BuildSettings.h"
#include "util/KeyValueStore.h"
#include "util/WebClient.h"

#include <QStandardPaths>
#include <QtTest>
#include <memory>

using Fields = QList<QPair<QString, QString>>;

namespace {
const QString SAVE = QStringLiteral("/mobile/save-push-token");
const QString STATUS = QStringLiteral("/mobile/push-notification-status");
const QString TOGGLE = QStringLiteral("/mobile/toggle-notification");
const QString MARKER = QStringLiteral("/marker");
} // namespace

class tst_PushNotificationService : public QObject {
    Q_OBJECT
    FakeWebService web;
    FakePush push;
    std::unique_ptr<ArtPiece> busy;

    // Every request made before this one has had its reply handled by now.
    void roundTrip() {
        bool done = false;
        WebClient::instance().post(web.url() + MARKER, {}, this,
                                   [&done](bool, const QString &) { done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, GENEROUS_WAIT_MS);
    }
    void store(const QString &pushId, const QString &appVersion) {
        KeyValueStore::instance().setValue("pushId", pushId);
        KeyValueStore::instance().setValue("appVersion", appVersion);
        KeyValueStore::instance().flush();
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(web.start());
        BuildSettings s = BuildSettings::defaults();
        s.siteUrl = web.url();
        s.pushSender = "1234567890123";
        BuildSettings::setForTest(s);
        Platform::setPush(&push);
        busy.reset(AssetClasses::create("Gear_Stage"));
        quarlixPoker::loadAnimation = busy.get();
    }
    void cleanupTestCase() {
        Platform::setPush(nullptr);
        quarlixPoker::loadAnimation = nullptr;
    }
    void cleanup() { QCOMPARE(BusyHolds::leftOver(), 0); }
    void init() {
        web.clearRequests();
        push.calls.clear();
        push.supported = true;
        busy->setVisible(false);
        quarlixPoker::cid = "c1";
        quarlixPoker::DEVICE_ID = "00000";
        store("", "");
    }

    void storedTokenOfThisVersionIsSentAgain() {
        store("tok+/=1", "1.8");
        PushNotificationService service;
        service.initialize();
        QTRY_COMPARE_WITH_TIMEOUT(web.requestsTo(SAVE).size(), 1, GENEROUS_WAIT_MS);
        QCOMPARE(web.requestsTo(SAVE).first().method, QStringLiteral("POST"));
        // Before the device identifier answers, a stored login sends "00000".
        QCOMPARE(web.requestsTo(SAVE).first().fields, (Fields{{"cid", "c1"},
                                                              {"pushToken", "tok+/=1"},
                                                              {"deviceId", "00000"},
                                                              {"gameId", "1"},
                                                              {"appType", "0"}}));
        QCOMPARE(push.calls, QStringList{});
    }

    void registration_data() {
        QTest::addColumn<QString>("pushId");
        QTest::addColumn<QString>("appVersion");
        QTest::newRow("nothing stored") << ""
                                        << "";
        QTest::newRow("token of another version") << "old"
                                                  << "1.7";
        QTest::newRow("token without version") << "old"
                                               << "";
        QTest::newRow("version without token") << ""
                                               << "1.8";
        QTest::newRow("version compared as text") << "old"
                                                  << "1.80";
    }
    void registration() {
        QFETCH(QString, pushId);
        QFETCH(QString, appVersion);
        store(pushId, appVersion);
        PushNotificationService service;
        service.initialize();
        QCOMPARE(push.calls, QStringList{"register:1234567890123"});

        // An empty token is no token.
        push.giveToken("");
        roundTrip();
        QCOMPARE(web.requestsTo(SAVE).size(), 0);
        QCOMPARE(KeyValueStore::instance().value("pushId"), pushId);

        // The token goes with the cid and device of the moment it arrives.
        quarlixPoker::cid = "c2";
        quarlixPoker::DEVICE_ID = "dev9";
        push.giveToken("new-token");
        QTRY_COMPARE_WITH_TIMEOUT(web.requestsTo(SAVE).size(), 1, GENEROUS_WAIT_MS);
        QCOMPARE(web.requestsTo(SAVE).first().fields, (Fields{{"cid", "c2"},
                                                              {"pushToken", "new-token"},
                                                              {"deviceId", "dev9"},
                                                              {"gameId", "1"},
                                                              {"appType", "0"}}));
        // Stored and flushed.
        KeyValueStore::instance().reload();
        QCOMPARE(KeyValueStore::instance().value("pushId"), QStringLiteral("new-token"));
        QCOMPARE(KeyValueStore::instance().value("appVersion"), QStringLiteral("1.8"));
    }

    void unsupportedDeviceDoesNothing() {
        push.supported = false;
        PushNotificationService service;
        service.initialize();
        push.giveToken("t");
        roundTrip();
        QCOMPARE(push.calls, QStringList{});
        QCOMPARE(web.requestsTo(SAVE).size(), 0);
    }

    void otherNoticesAreIgnored() {
        PushNotificationService service;
        service.initialize();
        push.refusePermission();
        push.notify({{"message", "hi"}});
        roundTrip();
        QCOMPARE(web.requests().size(), 1); // the marker
        QCOMPARE(KeyValueStore::instance().value("pushId"), QString());
    }

    void failedTokenRequestIsNotRepeated() {
        store("t", "1.8");
        web.setStatus(SAVE, 500);
        PushNotificationService service;
        service.initialize();
        QTRY_COMPARE_WITH_TIMEOUT(web.requestsTo(SAVE).size(), 1, GENEROUS_WAIT_MS);
        roundTrip();
        QCOMPARE(web.requestsTo(SAVE).size(), 1);
        web.setStatus(SAVE, 200);
    }

    void status_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("status");
        QTest::newRow("on") << "status 0" << 0;
        QTest::newRow("off") << "status 1" << 1;
        QTest::newRow("leading zeros") << "status 01" << 1;
        QTest::newRow("digits then text") << "status 1x" << 1;
        QTest::newRow("other number is on") << "status 12x" << 0;
        QTest::newRow("huge number") << "status 99999999999999999999999" << 0;
        QTest::newRow("no digit") << "status x" << 0;
        QTest::newRow("line feed after") << "status 1\n" << 1;
        QTest::newRow("one word 0") << "0" << 1;
        QTest::newRow("one word error") << "error" << 1;
        QTest::newRow("error with a number") << "error 0" << 1;
        QTest::newRow("error in second word") << "x error0" << 1;
        QTest::newRow("three words") << "a b 0" << 1;
        QTest::newRow("two blanks") << "a  0" << 1;
        QTest::newRow("empty first word") << " 0" << 1;
        QTest::newRow("empty second word") << "a " << 1;
        QTest::newRow("empty") << "" << 1;
    }
    void status() {
        QFETCH(QString, reply);
        QFETCH(int, status);
        web.setReply(STATUS, reply);
        PushNotificationService service;
        service.setCurrentStatus(status == 1 ? 0 : 1);
        int calls = 0;
        service.loadPushNotificationStatus([&] { ++calls; });
        QVERIFY(busy->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, GENEROUS_WAIT_MS);
        QCOMPARE(service.currentStatus(), status);
        QCOMPARE(PushNotificationService::statusFromReply(reply), status);
        QCOMPARE(web.requestsTo(STATUS).first().fields,
                 (Fields{{"cid", "c1"}, {"gameId", "1"}, {"deviceId", "00000"}}));
        // The request held the busy indicator until it ended.
        QVERIFY(!busy->isVisible());
    }

    void failedStatusNeverCallsBack() {
        web.setStatus(STATUS, 503);
        PushNotificationService service;
        service.setCurrentStatus(1);
        int calls = 0;
        service.loadPushNotificationStatus([&] { ++calls; });
        QTRY_COMPARE_WITH_TIMEOUT(web.requestsTo(STATUS).size(), 1, GENEROUS_WAIT_MS);
        roundTrip();
        QCOMPARE(calls, 0);
        QCOMPARE(service.currentStatus(), 1);
        web.setStatus(STATUS, 200);
    }

    void lastCallbackIsTheOneCalled() {
        web.setReply(STATUS, "s 0");
        PushNotificationService service;
        int first = 0, second = 0;
        service.loadPushNotificationStatus([&] { ++first; });
        service.loadPushNotificationStatus([&] { ++second; });
        QTRY_COMPARE_WITH_TIMEOUT(second, 2, GENEROUS_WAIT_MS);
        QCOMPARE(first, 0);
    }

    void toggle_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("disable");
        QTest::addColumn<int>("after");
        QTest::newRow("switch on") << 1 << "ok"
                                   << "0" << 0;
        QTest::newRow("switch off") << 0 << "ok"
                                    << "1" << 1;
        QTest::newRow("ok inside a word") << 0 << "broken"
                                          << "1" << 1;
        QTest::newRow("refused") << 1 << "error"
                                 << "0" << 1;
        QTest::newRow("refusal mentioning ok") << 0 << "error: token ok?"
                                               << "1" << 0;
        QTest::newRow("no ok") << 0 << "done"
                               << "1" << 0;
        QTest::newRow("empty") << 1 << ""
                               << "0" << 1;
        QTest::newRow("odd status taken as on") << 2 << "ok"
                                                << "1" << 1;
        QTest::newRow("negative status taken as on") << -1 << "ok"
                                                     << "1" << 1;
    }
    void toggle() {
        QFETCH(int, status);
        QFETCH(QString, reply);
        QFETCH(QString, disable);
        QFETCH(int, after);
        web.setReply(TOGGLE, reply);
        PushNotificationService service;
        service.setCurrentStatus(status);
        QVERIFY(service.currentStatus() == 0 || service.currentStatus() == 1);
        int calls = 0;
        service.togglePushNotificationStatus([&] { ++calls; });
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, GENEROUS_WAIT_MS);
        QCOMPARE(service.currentStatus(), after);
        QCOMPARE(web.requestsTo(TOGGLE).first().fields,
                 (Fields{{"cid", "c1"}, {"gameId", "1"}, {"deviceId", "00000"}, {"disable", disable}}));
        QVERIFY(!busy->isVisible());
    }

    void statusThenTwoToggles() {
        // A status outside 0 and 1 from the server cannot lead to disable = -1.
        web.setReply(STATUS, "s 2");
        web.setReply(TOGGLE, "ok");
        PushNotificationService service;
        int calls = 0;
        service.loadPushNotificationStatus([&] { ++calls; });
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, GENEROUS_WAIT_MS);
        QCOMPARE(service.currentStatus(), 0);
        service.togglePushNotificationStatus([&] { ++calls; });
        QTRY_COMPARE_WITH_TIMEOUT(calls, 2, GENEROUS_WAIT_MS);
        service.togglePushNotificationStatus([&] { ++calls; });
        QTRY_COMPARE_WITH_TIMEOUT(calls, 3, GENEROUS_WAIT_MS);
        const QList<FakeWebService::Request> toggles = web.requestsTo(TOGGLE);
        QCOMPARE(toggles.size(), 2);
        QCOMPARE(toggles[0].field("disable"), QStringLiteral("1"));
        QCOMPARE(toggles[1].field("disable"), QStringLiteral("0"));
        QCOMPARE(service.currentStatus(), 0);
    }

    void failedToggleNeverCallsBack() {
        web.setStatus(TOGGLE, 500);
        PushNotificationService service;
        service.setCurrentStatus(1);
        int calls = 0;
        service.togglePushNotificationStatus([&] { ++calls; });
        QTRY_COMPARE_WITH_TIMEOUT(web.requestsTo(TOGGLE).size(), 1, GENEROUS_WAIT_MS);
        roundTrip();
        QCOMPARE(calls, 0);
        QCOMPARE(service.currentStatus(), 1);
        web.setStatus(TOGGLE, 200);
    }
};

QTEST_MAIN(tst_PushNotificationService)
#include "tst_PushNotificationService.moc"
