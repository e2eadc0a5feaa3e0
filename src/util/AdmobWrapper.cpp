/*
 * Shows and hides one shared banner and an interstitial through the platform's advertising
 * service, passing a call on only when that service is supported. initAdmob sets the ad units and
 * connects the arrival handlers, which finish what earlier calls began: a late banner is hidden
 * again if neither visibility flag is set, and an interstitial that had to load first is shown
 * when it arrives.
 */
#include "util/AdmobWrapper.h"

#include "platform/AdService.h"
#include "platform/Platform.h"
#include "util/BuildSettings.h"

#include <QPointer>

namespace {
// A room list is built many times; the arrivals are heard once per service.
struct Listening {
    // Clears itself when the service is destroyed, so a new service is connected even if it takes
    // the same address.
    QPointer<AdService> service;
    QMetaObject::Connection banner;
    QMetaObject::Connection interstitial;
};
Listening &listening() {
    static Listening state;
    return state;
}
} // namespace

AdService &AdmobWrapper::admob() {
    return Platform::ads();
}

AdService *AdmobWrapper::supported() {
    AdService &service = admob();
    return service.isSupported() ? &service : nullptr;
}

void AdmobWrapper::listen(AdService &service) {
    Listening &state = listening();
    // Repeated initAdmob calls stop here; a second set of connections would run the handlers twice
    // per arrival.
    if (state.service == &service) return;
    QObject::disconnect(state.banner);
    QObject::disconnect(state.interstitial);
    state.service = &service;
    AdService *s = &service;
    state.banner = QObject::connect(s, &AdService::bannerArrived, s, [s] { onBannerArrived(*s); });
    state.interstitial =
        QObject::connect(s, &AdService::interstitialArrived, s, [s] { onInterstitialArrived(*s); });
}

void AdmobWrapper::initAdmob() {
    AdService *service = supported();
    if (!service) return;
    const BuildSettings &settings = BuildSettings::current();
    service->setUnits(settings.adUnitRoom, settings.adUnitInterstitial);
    listen(*service);
}

void AdmobWrapper::showAdInRoom() {
    // Set before the service is asked, so a banner that arrives during the call already finds
    // itself wanted.
    _roomVisible = true;
    if (AdService *service = supported()) service->showBanner();
}

void AdmobWrapper::hideAdInRoom() {
    _roomVisible = false;
    if (AdService *service = supported()) service->hideBanner();
}

void AdmobWrapper::initAdsInGame() {
    AdService *service = supported();
    if (!service) return;
    const BuildSettings &settings = BuildSettings::current();
    // Replaces the room's banner unit with the table's; the arrival handlers stay as initAdmob
    // connected them.
    service->setUnits(settings.adUnitTable, settings.adUnitInterstitial);
}

void AdmobWrapper::showAdInGame() {
    _gameVisible = true;
    if (AdService *service = supported()) service->showBanner();
}

void AdmobWrapper::hideAdInGame() {
    _gameVisible = false;
    if (AdService *service = supported()) service->hideBanner();
}

void AdmobWrapper::showInterstitial() {
    AdService *service = supported();
    if (!service) return;
    if (service->isInterstitialReady())
        service->showInterstitial();
    else
        service->loadInterstitial();
}

void AdmobWrapper::onBannerArrived(AdService &service) {
    // A banner asked for earlier that nobody wants any more.
    if (!_roomVisible && !_gameVisible) service.hideBanner();
}

void AdmobWrapper::onInterstitialArrived(AdService &service) {
    service.showInterstitial();
}
