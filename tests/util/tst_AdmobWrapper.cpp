/*
 * Drives the static AdmobWrapper functions against a FakeAds backend that records the calls it
 * receives as strings, then compares that list and the two visibility flags. Every test starts
 * with a new fake installed through Platform and with both flags cleared, since the flags are
 * static and would carry over from the test before. Ad arrivals are simulated by calling the fake
 * directly. Call sequences are written as lists of names and resolved through a lookup table, so
 * data rows can hold them as plain strings.
 */
#include "platform/Platform.h"
#include "support/FakeAds.h"
#include "util/AdmobWrapper.h"
#include "util/BuildSettings.h"

#include <QtTest>
#include <functional>
#include <memory>

namespace {
using Op = std::function<void()>;
const QHash<QString, Op> &ops() {
    static const QHash<QString, Op> table{
        {"initAdmob", &AdmobWrapper::initAdmob},
        {"showAdInRoom", &AdmobWrapper::showAdInRoom},
        {"hideAdInRoom", &AdmobWrapper::hideAdInRoom},
        {"initAdsInGame", &AdmobWrapper::initAdsInGame},
        {"showAdInGame", &AdmobWrapper::showAdInGame},
        {"hideAdInGame", &AdmobWrapper::hideAdInGame},
        {"showInterstitial", &AdmobWrapper::showInterstitial},
    };
    return table;
}
// Names must match the table's keys exactly: value() gives an empty std::function for an unknown
// name, and calling that throws std::bad_function_call.
void run(const QStringList &names) {
    for (const QString &name : names)
        ops().value(name)();
}
} // namespace

class tst_AdmobWrapper : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeAds> ads;

private slots:
    void initTestCase() {
        BuildSettings s = BuildSettings::defaults();
        // Three different unit names, so that a recorded "units:ROOM,INTER" or "units:TABLE,INTER"
        // shows which banner unit was passed.
        s.adUnitRoom = "ROOM";
        s.adUnitTable = "TABLE";
        s.adUnitInterstitial = "INTER";
        BuildSettings::setForTest(s);
    }
    void init() {
        ads = std::make_unique<FakeAds>();
        Platform::setAds(ads.get());
        AdmobWrapper::_roomVisible = false;
        AdmobWrapper::_gameVisible = false;
    }
    void cleanup() {
        // Detach first: Platform was handed a raw pointer, and the reset below destroys the object
        // behind it.
        Platform::setAds(nullptr);
        ads.reset();
    }

    void unsupportedDeviceOnlyFlags_data() {
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("room");
        QTest::addColumn<bool>("game");
        QTest::newRow("init") << QStringList{"initAdmob", "initAdsInGame"} << false << false;
        QTest::newRow("room shown") << QStringList{"showAdInRoom"} << true << false;
        QTest::newRow("room hidden") << QStringList{"showAdInRoom", "hideAdInRoom"} << false << false;
        // The flags are independent: showing the game banner leaves the room flag set, so both end
        // up true.
        QTest::newRow("game shown") << QStringList{"showAdInRoom", "showAdInGame"} << true << true;
        QTest::newRow("game hidden") << QStringList{"showAdInGame", "hideAdInGame"} << false << false;
        QTest::newRow("interstitial") << QStringList{"showInterstitial"} << false << false;
    }
    void unsupportedDeviceOnlyFlags() {
        QFETCH(QStringList, calls);
        QFETCH(bool, room);
        QFETCH(bool, game);
        ads->supported = false;
        // An interstitial is ready, so the missing support is the only thing left that can hold
        // back showInterstitial.
        ads->interstitialReady = true;
        run(calls);
        QCOMPARE(AdmobWrapper::_roomVisible, room);
        QCOMPARE(AdmobWrapper::_gameVisible, game);
        QCOMPARE(ads->calls, QStringList{});
        // Nothing was listened to either.
        ads->arriveBanner();
        ads->arriveInterstitial();
        QCOMPARE(ads->calls, QStringList{});
    }

    void desktopSaysNotSupported() {
        // Takes out the fake installed by init(), so the calls run with no backend set and must
        // still update the flags.
        Platform::setAds(nullptr);
        QVERIFY(!AdmobWrapper::admob().isSupported());
        run({"initAdmob", "showAdInRoom", "showInterstitial", "initAdsInGame", "showAdInGame"});
        QVERIFY(AdmobWrapper::_roomVisible);
        QVERIFY(AdmobWrapper::_gameVisible);
    }

    // Hiding the game banner does not bring the room unit back: the last showAdInRoom records only
    // "showBanner", with TABLE still the unit set last.
    void unitsStayAsLastSet() {
        run({"initAdmob", "showAdInRoom", "hideAdInRoom", "initAdsInGame", "showAdInGame", "hideAdInGame",
             "showAdInRoom"});
        QCOMPARE(ads->calls, (QStringList{"units:ROOM,INTER", "showBanner", "hideBanner", "units:TABLE,INTER",
                                          "showBanner", "hideBanner", "showBanner"}));
        // The next room list sets the room unit again.
        ads->calls.clear();
        run({"initAdmob", "showAdInRoom"});
        QCOMPARE(ads->calls, (QStringList{"units:ROOM,INTER", "showBanner"}));
    }

    void bannerArrival_data() {
        QTest::addColumn<bool>("room");
        QTest::addColumn<bool>("game");
        QTest::addColumn<QStringList>("reaction");
        QTest::newRow("nobody wants it") << false << false << QStringList{"hideBanner"};
        QTest::newRow("room list") << true << false << QStringList{};
        QTest::newRow("spectator") << false << true << QStringList{};
        QTest::newRow("both") << true << true << QStringList{};
    }
    void bannerArrival() {
        QFETCH(bool, room);
        QFETCH(bool, game);
        QFETCH(QStringList, reaction);
        AdmobWrapper::initAdmob();
        // Every room list calls it; the arrivals are still heard once.
        AdmobWrapper::initAdmob();
        // Set directly rather than through the show functions, so each row controls the flags
        // alone.
        AdmobWrapper::_roomVisible = room;
        AdmobWrapper::_gameVisible = game;
        ads->calls.clear();
        // Were the second initAdmob to add another listener, the "nobody wants it" row would
        // record "hideBanner" twice.
        ads->arriveBanner();
        QCOMPARE(ads->calls, reaction);
    }

    void backgroundHidesSpectatorBanner() {
        // Going to the background hides the one banner through the room list; it stays off.
        run({"initAdmob", "initAdsInGame", "showAdInGame", "hideAdInRoom"});
        ads->calls.clear();
        // hideAdInRoom left the game flag true, so this arrival counts as wanted: the banner is
        // neither hidden again nor shown.
        ads->arriveBanner();
        QCOMPARE(ads->calls, QStringList{});
        QVERIFY(AdmobWrapper::_gameVisible);
    }

    void interstitial() {
        AdmobWrapper::initAdmob();
        ads->calls.clear();
        AdmobWrapper::showInterstitial();
        QCOMPARE(ads->calls, QStringList{"loadInterstitial"});
        // Shown as soon as it arrives, whatever is on the screen.
        ads->arriveInterstitial();
        QCOMPARE(ads->calls, (QStringList{"loadInterstitial", "showInterstitial"}));

        ads->calls.clear();
        ads->interstitialReady = true;
        AdmobWrapper::showInterstitial();
        QCOMPARE(ads->calls, QStringList{"showInterstitial"});
    }

    // Both flags are false here, so a listener would answer the banner with "hideBanner", as in
    // the first row of bannerArrival. The empty list shows that initAdmob calls in earlier tests
    // left nothing listening to this new fake.
    void arrivalsUnheardBeforeInit() {
        ads->arriveBanner();
        ads->arriveInterstitial();
        QCOMPARE(ads->calls, QStringList{});
    }
};

QTEST_MAIN(tst_AdmobWrapper)
#include "tst_AdmobWrapper.moc"
