#pragma once

#include <QObject>
#include <functional>

// Hands the device's push token to the web service for the logged-in user, and
// reads and switches whether the web service sends notifications to this device.
// Notifications that arrive are not handled.
class PushNotificationService : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void()>;

    explicit PushNotificationService(QObject *parent = nullptr);

    // The push sender number given at registration (a setting of the build).
    static QString PROJECT_NUMBER();

    void initialize();
    void loadPushNotificationStatus(Callback callback);
    void togglePushNotificationStatus(Callback callback);

    // 1: notifications are off; 0: they are on. Any other value is taken as 0.
    int currentStatus() const { return _currentStatus; }
    void setCurrentStatus(int status);

    // The status a reply to the status request gives: 0 or 1.
    static int statusFromReply(const QString &reply);
    // Whether a reply to the toggle request reports success.
    static bool toggleSucceeded(const QString &reply);

private:
    void sendToken(const QString &token);
    void onToken(const QString &token);

    int _currentStatus = 0;
    Callback _callback;
};
