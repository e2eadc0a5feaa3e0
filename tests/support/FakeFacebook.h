/*
 * Logs the calls made on it and leaves each outcome to the test, which emits it through
 * finishLogin(), deliverProfile() or failProfile().
 */
#pragma once

#include "platform/FacebookService.h"

#include <QStringList>

class FakeFacebook : public FacebookService {
    Q_OBJECT
public:
    bool supported = true;
    QStringList calls;
    /* Set by the test directly: neither finishLogin(true) nor logout() touches it, so a test that
       needs it empty must clear it. */
    QString token;
    int logouts = 0;
    bool isSupported() const override { return supported; }
    void init(const QString &appId) override { calls << QStringLiteral("init:") + appId; }
    void login(const QStringList &permissions) override { calls << QStringLiteral("login:") + permissions.join(','); }
    QString accessToken() const override { return token; }
    void requestMe(const QString &fields) override { calls << QStringLiteral("me:") + fields; }
    void logout() override {
        ++logouts;
        calls << QStringLiteral("logout");
    }
    void finishLogin(bool success) { emit loginFinished(success); }
    void deliverProfile(const QVariantMap &profile) { emit profileReceived(profile); }
    void failProfile() { emit profileFailed(); }
};
