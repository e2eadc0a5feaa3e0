/*
 * Answers each request with its failure signal through a zero timer, so the signal comes from the
 * event loop and never inside the caller's own call.
 */
#include "platform/DesktopPurchases.h"

#include <QTimer>

void DesktopPurchases::init(const QString &, bool) {
    QTimer::singleShot(0, this, [this] { emit purchasingDisabled(); });
}
void DesktopPurchases::getProductDetails(const QStringList &, const QStringList &) {
    QTimer::singleShot(0, this, [this] { emit productDetailsError(QStringLiteral("not supported")); });
}
void DesktopPurchases::purchase(const QString &) {
    QTimer::singleShot(0, this, [this] { emit purchaseError(QStringLiteral("not supported")); });
}
