#pragma once

#include <QObject>

// Answers, some time later, with an identifier text for a fixed word.
class DeviceIdService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isSupported() const = 0;
    virtual void requestId(const QString &word) = 0;
signals:
    void idReceived(const QString &id);
};
