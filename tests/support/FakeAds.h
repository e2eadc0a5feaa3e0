#pragma once

#include "platform/AdService.h"

#include <QStringList>

// Records every command as one text: "units:<banner>,<interstitial>",
// "showBanner", "hideBanner", "loadInterstitial", "showInterstitial".
// Arrivals happen when the test says so.
class FakeAds : public AdService {
    Q_OBJECT
public:
    bool supported = true;
    bool interstitialReady = false;
    QStringList calls;

    bool isSupported() const override { return supported; }
    void setUnits(const QString &bannerUnit, const QString &interstitialUnit) override;
    void showBanner() override;
    void hideBanner() override;
    bool isInterstitialReady() const override { return interstitialReady; }
    void loadInterstitial() override;
    void showInterstitial() override;

    void arriveBanner();
    // The interstitial becomes ready, then its arrival is announced.
    void arriveInterstitial();
};
