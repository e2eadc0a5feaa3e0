/*
 * Sends one purchase to the payment service, judges the reply and settles the purchase. start()
 * creates the object and posts; onReply() has outcomeOf() classify the reply, consumes the
 * purchase if it is settled, tells the store and deletes the object.
 */
#include "payment/PurchaseCredit.h"

#include "platform/PurchaseService.h"
#include "util/Base64.h"
#include "util/BuildSettings.h"
#include "util/WebClient.h"

#include <QRegularExpression>

// The service is the QObject parent, so a request still open is destroyed with the service and not
// with the store.
PurchaseCredit::PurchaseCredit(const Purchase &purchase, PurchaseService *service, QObject *store,
                               Handler handler)
    : QObject(service), _purchase(purchase), _service(service), _store(store), _handler(std::move(handler)) {}

void PurchaseCredit::start(const Purchase &purchase, PurchaseService *service, QObject *store,
                           Handler handler) {
    // Without a service nothing is sent and the handler is not called.
    if (!service) return;
    auto *credit = new PurchaseCredit(purchase, service, store, std::move(handler));
    WebClient::instance().post(
        BuildSettings::current().paymentUrl + QStringLiteral("/secure/sms/givepointsandroid"),
        {{QStringLiteral("packageId"), purchase.productId},
         {QStringLiteral("userName"), purchase.userName},
         {QStringLiteral("gameId"), QStringLiteral("1")},
         {QStringLiteral("mobileType"), QStringLiteral("0")},
         {QStringLiteral("receipt"), Base64::Encode(purchase.recordText)}},
        credit, [credit](bool ok, const QString &reply) { credit->onReply(ok, reply); });
}

// For product p1, "p1 500" gives the points "500". "p1 -5", "p2 500" and "p1  500" with two spaces
// (three parts after the split) are rejected, and points is then left untouched. It may be null if
// only the verdict matters.
bool PurchaseCredit::readCredit(const QString &reply, const QString &productId, QString *points) {
    static const QRegularExpression wholeNumber(QStringLiteral("^[0-9]+$"));
    const QString text = reply.trimmed();
    if (text.contains(QLatin1String("error"))) return false;
    const QStringList words = text.split(QLatin1Char(' '));
    if (words.size() != 2 || words.first() != productId || !wholeNumber.match(words.last()).hasMatch())
        return false;
    if (points) *points = words.last();
    return true;
}

PurchaseCredit::Outcome PurchaseCredit::outcomeOf(bool ok, const QString &reply, const QString &productId,
                                                  QString *points) {
    if (!ok) return Failed;
    // Only the bare word is a refusal. A longer text such as "error 12" becomes Unreadable, so it
    // never consumes a pending purchase.
    if (reply.trimmed() == QLatin1String("error")) return Refused;
    return readCredit(reply, productId, points) ? Credited : Unreadable;
}

void PurchaseCredit::onReply(bool ok, const QString &reply) {
    QString points;
    const Outcome outcome = outcomeOf(ok, reply, _purchase.productId, &points);
    // A refusal of a purchase found pending is final: the service has either
    // credited that receipt before or will never credit it.
    const bool settled = outcome == Credited || (outcome == Refused && _purchase.pendingAtOpening);
    // Consumed before the store is told, and whether or not the store still exists. Both pointers
    // are QPointers, which turn null when their object is destroyed.
    if (settled && _service && _service->isSupported())
        _service->consume(_purchase.productId, _purchase.receiptJson);
    if (_store && _handler) _handler(outcome, points);
    // Deferred, since this runs inside the callback that was posted with this object.
    deleteLater();
}
