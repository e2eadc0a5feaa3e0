#pragma once

#include <QObject>
#include <QStringList>

// The platform store's in-app purchases. Records travel as the JSON texts the
// service delivers:
//   purchase record:  {"productId": text, "receipt": any}
//   product details:  {"details": {id: {"price": text, ...}}, "purchases": [purchase record, ...]}
// where "purchases" (which may be missing) lists the purchases still pending.
class PurchaseService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isSupported() const = 0;
    // The service's own log (it would hold receipts and purchase tokens).
    virtual void setLogging(bool on) = 0;
    virtual void init(const QString &publicKey, bool flag) = 0;
    virtual void getProductDetails(const QStringList &products, const QStringList &subscriptions) = 0;
    virtual void purchase(const QString &productId) = 0;
    // Takes the purchase off the pending list.
    virtual void consume(const QString &productId, const QString &receiptJson) = 0;

signals:
    void purchaseSucceeded(const QString &record);
    void purchaseError(const QString &message);
    void purchasingDisabled();
    void purchasingEnabled();
    void productDetailsReceived(const QString &record);
    void productDetailsError(const QString &message);
};
