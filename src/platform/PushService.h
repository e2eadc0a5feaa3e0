#pragma once

#include <QObject>
#include <QVariantMap>

// Push registration with a sender number; notifications are only listened to.
class PushService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isSupported() const = 0;
    virtual void registerDevice(const QString &senderNumber) = 0;
signals:
    void tokenReceived(const QString &token);
    void permissionRefused();
    void notificationReceived(const QVariantMap &notification);
    void broughtToForeground(const QVariantMap &notification);
    void launchedByNotification(const QVariantMap &notification);
};
