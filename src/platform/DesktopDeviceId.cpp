/*
 * Derives a repeatable identifier from the machine id and a word.
 */
#include "platform/DesktopDeviceId.h"

#include <QCryptographicHash>
#include <QSysInfo>
#include <QTimer>

bool DesktopDeviceId::isSupported() const { return !QSysInfo::machineUniqueId().isEmpty(); }

void DesktopDeviceId::requestId(const QString &word) {
    const QByteArray digest = QCryptographicHash::hash(QSysInfo::machineUniqueId() + word.toUtf8(),
                                                       QCryptographicHash::Sha256);
    // Keeps the first 32 of the 64 hex digits that SHA-256 gives.
    const QString id = QString::fromLatin1(digest.toHex().left(32));
    // Raised from the event loop, after requestId() has returned.
    QTimer::singleShot(0, this, [this, id] { emit idReceived(id); });
}
