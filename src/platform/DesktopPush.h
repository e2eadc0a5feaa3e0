#pragma once

#include "platform/PushService.h"

// No push service on the desktop.
class DesktopPush : public PushService {
    Q_OBJECT
public:
    using PushService::PushService;
    bool isSupported() const override { return false; }
    void registerDevice(const QString &) override {}
};
