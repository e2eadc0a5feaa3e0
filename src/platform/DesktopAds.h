/*
 * Lets callers use advertising without a special case: both queries answer false, the other calls
 * do nothing, and neither arrival signal is raised from here.
 */
#pragma once

#include "platform/AdService.h"

// No advertising on the desktop.
class DesktopAds : public AdService {
    Q_OBJECT
public:
    using AdService::AdService;
    bool isSupported() const override { return false; }
    void setUnits(const QString &, const QString &) override {}
    void showBanner() override {}
    void hideBanner() override {}
    bool isInterstitialReady() const override { return false; }
    void loadInterstitial() override {}
    void showInterstitial() override {}
};
