#pragma once

#include "platform/DeviceIdService.h"

// The machine id, hashed with the word so it is not handed out raw.
class DesktopDeviceId : public DeviceIdService {
    Q_OBJECT
public:
    using DeviceIdService::DeviceIdService;
    bool isSupported() const override;
    void requestId(const QString &word) override;
};
