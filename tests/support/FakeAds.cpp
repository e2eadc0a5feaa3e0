/*
 * Turns ad commands into entries in one call list and changes hardly any state, while the arrive
 * methods emit the signals that a test waits for.
 */
#include "FakeAds.h"

void FakeAds::setUnits(const QString &bannerUnit, const QString &interstitialUnit) {
    calls << QStringLiteral("units:") + bannerUnit + QLatin1Char(',') + interstitialUnit;
}

void FakeAds::showBanner() {
    calls << QStringLiteral("showBanner");
}

void FakeAds::hideBanner() {
    calls << QStringLiteral("hideBanner");
}

void FakeAds::loadInterstitial() {
    calls << QStringLiteral("loadInterstitial");
}

void FakeAds::showInterstitial() {
    calls << QStringLiteral("showInterstitial");
    // Showing uses the interstitial up, so another must arrive first.
    interstitialReady = false;
}

void FakeAds::arriveBanner() {
    emit bannerArrived();
}

void FakeAds::arriveInterstitial() {
    interstitialReady = true;
    emit interstitialArrived();
}
