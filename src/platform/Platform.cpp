/*
 * Keeps one slot per platform service and hands out what the slot holds. A getter returns the
 * installed object if there is one, otherwise a desktop implementation; a setter only swaps the
 * pointer.
 */
#include "platform/Platform.h"

#include "platform/DesktopAds.h"
#include "platform/DesktopAnalytics.h"
#include "platform/DesktopBrowser.h"
#include "platform/DesktopDeviceControl.h"
#include "platform/DesktopDeviceId.h"
#include "platform/DesktopFacebook.h"
#include "platform/DesktopPurchases.h"
#include "platform/DesktopPush.h"

namespace {
template <typename Interface, typename Desktop> struct Slot {
    Interface *installed = nullptr;
    Interface &get() {
        if (installed) return *installed;
        // Each interface and desktop pair is its own type with its own static object, built on the
        // first get() that finds nothing installed and kept until the program ends.
        static Desktop desktop;
        return desktop;
    }
};
Slot<DeviceControl, DesktopDeviceControl> deviceControlSlot;
Slot<DeviceIdService, DesktopDeviceId> deviceIdSlot;
Slot<AnalyticsService, DesktopAnalytics> analyticsSlot;
Slot<AdService, DesktopAds> adsSlot;
Slot<PushService, DesktopPush> pushSlot;
Slot<FacebookService, DesktopFacebook> facebookSlot;
Slot<PurchaseService, DesktopPurchases> purchasesSlot;
Slot<SystemBrowser, DesktopBrowser> browserSlot;
} // namespace

DeviceControl &Platform::deviceControl() { return deviceControlSlot.get(); }
DeviceIdService &Platform::deviceId() { return deviceIdSlot.get(); }
AnalyticsService &Platform::analytics() { return analyticsSlot.get(); }
AdService &Platform::ads() { return adsSlot.get(); }
PushService &Platform::push() { return pushSlot.get(); }
FacebookService &Platform::facebook() { return facebookSlot.get(); }
PurchaseService &Platform::purchases() { return purchasesSlot.get(); }
SystemBrowser &Platform::browser() { return browserSlot.get(); }

// Passing null brings the desktop implementation back. The object is not owned, so it must outlive
// its time in the slot. References fetched earlier still point to the previous service, so install
// before the code that keeps one runs.
void Platform::setDeviceControl(DeviceControl *s) { deviceControlSlot.installed = s; }
void Platform::setDeviceId(DeviceIdService *s) { deviceIdSlot.installed = s; }
void Platform::setAnalytics(AnalyticsService *s) { analyticsSlot.installed = s; }
void Platform::setAds(AdService *s) { adsSlot.installed = s; }
void Platform::setPush(PushService *s) { pushSlot.installed = s; }
void Platform::setFacebook(FacebookService *s) { facebookSlot.installed = s; }
void Platform::setPurchases(PurchaseService *s) { purchasesSlot.installed = s; }
void Platform::setBrowser(SystemBrowser *s) { browserSlot.installed = s; }
