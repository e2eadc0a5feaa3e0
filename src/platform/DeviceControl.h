#pragma once

// Display orientation, keep-awake and application exit.
class DeviceControl {
public:
    virtual ~DeviceControl() = default;
    virtual void lockLandscape() = 0;
    virtual void keepAwake(bool on) = 0;
    virtual void exitApplication() = 0;
};
