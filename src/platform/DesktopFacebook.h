#pragma once

#include "platform/FacebookService.h"

// No Facebook login on the desktop: every login fails at once.
class DesktopFacebook : public FacebookService {
    Q_OBJECT
public:
    using FacebookService::FacebookService;
    bool isSupported() const override { return false; }
    void init(const QString &) override {}
    void login(const QStringList &permissions) override;
    QString accessToken() const override { return QString(); }
    void requestMe(const QString &) override {}
    void logout() override {}
};
