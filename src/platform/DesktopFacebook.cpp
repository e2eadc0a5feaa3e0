/*
 * Answers login() with failure, once the call has returned.
 */
#include "platform/DesktopFacebook.h"

#include <QTimer>

void DesktopFacebook::login(const QStringList &) {
    QTimer::singleShot(0, this, [this] { emit loginFinished(false); });
}
