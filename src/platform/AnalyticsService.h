#pragma once

#include <QString>

// Usage analytics: usage periods, the version text, the user and named events.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual bool isSupported() const = 0;
    virtual void setVersionName(const QString &version) = 0;
    virtual void startSession(const QString &key) = 0;
    virtual void endSession() = 0;
    virtual void setUserId(const QString &userId) = 0;
    virtual void logEvent(const QString &name) = 0;
};
