#pragma once

class DeviceControl;
class DeviceIdService;
class AnalyticsService;
class AdService;
class PushService;
class FacebookService;
class PurchaseService;
class SystemBrowser;

// The one place where the platform services are reached. The desktop
// implementations are made on first use; tests install fakes (not owned).
class Platform {
public:
    static DeviceControl &deviceControl();
    static DeviceIdService &deviceId();
    static AnalyticsService &analytics();
    static AdService &ads();
    static PushService &push();
    static FacebookService &facebook();
    static PurchaseService &purchases();
    static SystemBrowser &browser();

    static void setDeviceControl(DeviceControl *s);
    static void setDeviceId(DeviceIdService *s);
    static void setAnalytics(AnalyticsService *s);
    static void setAds(AdService *s);
    static void setPush(PushService *s);
    static void setFacebook(FacebookService *s);
    static void setPurchases(PurchaseService *s);
    static void setBrowser(SystemBrowser *s);
};
