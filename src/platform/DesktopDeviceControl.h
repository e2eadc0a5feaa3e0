#pragma once

#include "platform/DeviceControl.h"

// Exit quits; a desktop window has no orientation lock or screen dimming to hold.
class DesktopDeviceControl : public DeviceControl {
public:
    void lockLandscape() override;
    void keepAwake(bool on) override;
    void exitApplication() override;
};
