#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

// The platform store's in-app purchases.
class PurchaseService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isSupported() const = 0;
    virtual void init(const QString &publicKey) = 0;
    virtual void requestProductDetails(const QStringList &productIds) = 0;
    virtual void purchase(const QString &productId) = 0;
    virtual void consume(const QVariantMap &purchase) = 0;
signals:
    void purchaseSucceeded(const QVariantMap &purchase);
    void purchaseError(const QString &message);
    void purchasingDisabled();
    void purchasingEnabled();
    // The products, and the purchases still pending.
    void productDetailsReceived(const QVariantList &products, const QVariantList &pending);
    void productDetailsError(const QString &message);
};
