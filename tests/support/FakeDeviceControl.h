/*
 * Turns device commands into plain fields; exiting only counts, so the test process keeps running.
 */
#pragma once

#include "platform/DeviceControl.h"

class FakeDeviceControl : public DeviceControl {
public:
    int exits = 0;
    bool landscape = false;
    bool awake = false;
    void lockLandscape() override { landscape = true; }
    void keepAwake(bool on) override { awake = on; }
    void exitApplication() override { ++exits; }
};
