#pragma once

#include "platform/PushService.h"

#include <QStringList>

// Records registrations as "register:<sender>"; the token and the
// notifications arrive when the test says so.
class FakePush : public PushService {
    Q_OBJECT
public:
    bool supported = true;
    QStringList calls;

    bool isSupported() const override { return supported; }
    void registerDevice(const QString &senderNumber) override;

    void giveToken(const QString &token);
    void refusePermission();
    void notify(const QVariantMap &notification);
};
