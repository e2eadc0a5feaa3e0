/*
 * Keeps sessions, user ids and events in one list, so a test can check their order among each
 * other as well as their content.
 */
#pragma once

#include "platform/AnalyticsService.h"

#include <QStringList>

// Records every call as one text: "version:...", "start:key", "end", "user:x", "event:name".
class FakeAnalytics : public AnalyticsService {
public:
    bool supported = true;
    QStringList calls;
    bool isSupported() const override { return supported; }
    void setVersionName(const QString &v) override { calls << QStringLiteral("version:") + v; }
    void startSession(const QString &key) override { calls << QStringLiteral("start:") + key; }
    void endSession() override { calls << QStringLiteral("end"); }
    void setUserId(const QString &id) override { calls << QStringLiteral("user:") + id; }
    void logEvent(const QString &name) override { calls << QStringLiteral("event:") + name; }
    // Filters the shared list, keeping logged order. The prefix is six characters long, so
    // "event:win" gives "win".
    QStringList events() const {
        QStringList list;
        for (const QString &c : calls)
            if (c.startsWith(QLatin1String("event:"))) list << c.mid(6);
        return list;
    }
};
