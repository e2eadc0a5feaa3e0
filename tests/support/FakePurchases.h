#pragma once

#include "platform/PurchaseService.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QStringList>

// A scriptable in-app purchase service. Every call is recorded in `calls`
// ("init:<key>:<flag>", "details:<ids>|<subscriptions>", "purchase:<id>",
// "consume:<id>:<receipt json>", "logging:<on>"). Purchases made through
// succeed() join the pending list and stay there until consumed with their own
// product id and receipt, so they come back in the next details record.
class FakePurchases : public PurchaseService {
    Q_OBJECT
public:
    struct Pending {
        QString productId;
        QJsonValue receipt;
    };

    bool supported = true;
    bool logging = false;
    // Answer getProductDetails by itself (on the next turn of the event loop).
    bool autoDetails = true;
    QStringList calls;
    QMap<QString, QString> prices; // product id -> price, the products the store knows
    QList<Pending> pending;

    bool isSupported() const override { return supported; }
    void setLogging(bool on) override;
    void init(const QString &publicKey, bool flag) override;
    void getProductDetails(const QStringList &products, const QStringList &subscriptions) override;
    void purchase(const QString &productId) override;
    void consume(const QString &productId, const QString &receiptJson) override;

    // The record of a purchase, as the service writes it.
    static QString recordText(const QString &productId, const QJsonValue &receipt);
    // A JSON text (of any value) read back; undefined when it is not one value.
    static QJsonValue parseValue(const QString &json);

    // Script: a purchase goes through (it is pending until consumed) ...
    void succeed(const QString &productId, const QJsonValue &receipt);
    void fail(const QString &message = QStringLiteral("failed")) { emit purchaseError(message); }
    void disable() { emit purchasingDisabled(); }
    void enable() { emit purchasingEnabled(); }
    void failDetails() { emit productDetailsError(QStringLiteral("failed")); }
    // ... and the details record of the products asked for, with the pending list.
    void deliverDetails(const QStringList &products);
    QString detailsText(const QStringList &products) const;

    QStringList consumed() const;
    QStringList lastDetailsAsked() const { return _lastAsked; }

private:
    QStringList _lastAsked;
};
