/*
 * Requests and answers are not paired: answer() emits whatever id it is given, even with no
 * request recorded before it.
 */
#pragma once

#include "platform/DeviceIdService.h"

#include <QStringList>

// Answers only when the test says so.
class FakeDeviceId : public DeviceIdService {
    Q_OBJECT
public:
    bool supported = true;
    QStringList requests;
    bool isSupported() const override { return supported; }
    void requestId(const QString &word) override { requests << word; }
    void answer(const QString &id) { emit idReceived(id); }
};
