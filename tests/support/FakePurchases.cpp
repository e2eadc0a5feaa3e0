/*
 * Plays the store's side of purchases. A succeeded purchase joins a pending list and is announced
 * as JSON; it then appears in every details reply until consume() names the same product with an
 * equal receipt.
 */
#include "FakePurchases.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

void FakePurchases::setLogging(bool on) {
    logging = on;
    calls << QStringLiteral("logging:%1").arg(on ? QStringLiteral("on") : QStringLiteral("off"));
}

void FakePurchases::init(const QString &publicKey, bool flag) {
    calls << QStringLiteral("init:%1:%2")
                 .arg(publicKey, flag ? QStringLiteral("true") : QStringLiteral("false"));
}

void FakePurchases::getProductDetails(const QStringList &products, const QStringList &subscriptions) {
    calls << QStringLiteral("details:") + products.join(QLatin1Char(',')) + QLatin1Char('|') +
                 subscriptions.join(QLatin1Char(','));
    _lastAsked = products;
    // Replies from the event loop, after the caller has returned. With this as context, the timer
    // is dropped if the object is destroyed first.
    if (autoDetails) QTimer::singleShot(0, this, [this, products] { deliverDetails(products); });
}

void FakePurchases::purchase(const QString &productId) {
    calls << QStringLiteral("purchase:") + productId;
}

void FakePurchases::consume(const QString &productId, const QString &json) {
    calls << QStringLiteral("consume:%1:%2").arg(productId, json);
    // Receipts are compared as parsed values, so spacing and key order do not matter. One call
    // removes one match: two equal purchases need two calls.
    for (qsizetype i = 0; i < pending.size(); ++i) {
        if (pending.at(i).productId == productId && parseValue(json) == pending.at(i).receipt) {
            pending.removeAt(i);
            return;
        }
    }
}

QJsonValue FakePurchases::parseValue(const QString &json) {
    QJsonParseError error;
    // Wrapped in an array so that a bare string or number parses too. The size check then turns
    // away empty text ([] has 0 elements) and text like 1,2 (2 elements).
    const QJsonDocument doc = QJsonDocument::fromJson(QStringLiteral("[%1]").arg(json).toUtf8(), &error);
    return error.error == QJsonParseError::NoError && doc.array().size() == 1
               ? doc.array().first()
               : QJsonValue(QJsonValue::Undefined);
}

QString FakePurchases::recordText(const QString &productId, const QJsonValue &receipt) {
    QJsonObject record{{QStringLiteral("productId"), productId}, {QStringLiteral("receipt"), receipt}};
    return QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
}

void FakePurchases::succeed(const QString &productId, const QJsonValue &receipt) {
    // Appended before the signal, so a slot that consumes at once finds the purchase.
    pending.append({productId, receipt});
    emit purchaseSucceeded(recordText(productId, receipt));
}

QString FakePurchases::detailsText(const QStringList &products) const {
    // Products without an entry in prices are left out of the reply.
    QJsonObject details;
    for (const QString &id : products)
        if (prices.contains(id)) details.insert(id, QJsonObject{{QStringLiteral("price"), prices.value(id)}});
    QJsonArray purchases;
    for (const Pending &p : pending)
        purchases.append(
            QJsonObject{{QStringLiteral("productId"), p.productId}, {QStringLiteral("receipt"), p.receipt}});
    QJsonObject record{{QStringLiteral("details"), details}};
    // With nothing pending the key is absent, not an empty array.
    if (!purchases.isEmpty()) record.insert(QStringLiteral("purchases"), purchases);
    return QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
}

void FakePurchases::deliverDetails(const QStringList &products) {
    emit productDetailsReceived(detailsText(products));
}

QStringList FakePurchases::consumed() const {
    QStringList list;
    for (const QString &c : calls)
        if (c.startsWith(QLatin1String("consume:"))) list << c.mid(8);
    return list;
}
