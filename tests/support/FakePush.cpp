/*
 * Turns each scripted step of a test straight into the service's signals, and logs registrations
 * as text.
 */
#include "FakePush.h"

void FakePush::registerDevice(const QString &senderNumber) {
    calls << QStringLiteral("register:") + senderNumber;
}

void FakePush::giveToken(const QString &token) {
    emit tokenReceived(token);
}

void FakePush::refusePermission() {
    emit permissionRefused();
}

// One notification raises all three signals, in this order.
void FakePush::notify(const QVariantMap &notification) {
    emit notificationReceived(notification);
    emit broughtToForeground(notification);
    emit launchedByNotification(notification);
}
