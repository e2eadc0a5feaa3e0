/*
 * Fills the analytics interface with calls that drop their arguments, so callers can log events
 * without asking isSupported() first.
 */
#pragma once

#include "platform/AnalyticsService.h"

// No analytics service on the desktop.
class DesktopAnalytics : public AnalyticsService {
public:
    bool isSupported() const override { return false; }
    void setVersionName(const QString &) override {}
    void startSession(const QString &) override {}
    void endSession() override {}
    void setUserId(const QString &) override {}
    void logEvent(const QString &) override {}
};
