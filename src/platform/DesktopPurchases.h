#pragma once

#include "platform/PurchaseService.h"

// No in-app purchases on the desktop: callers see isSupported() false, and a
// call made anyway is answered with the matching failure.
class DesktopPurchases : public PurchaseService {
    Q_OBJECT
public:
    using PurchaseService::PurchaseService;
    bool isSupported() const override { return false; }
    void setLogging(bool) override {}
    void init(const QString &publicKey, bool flag) override;
    void getProductDetails(const QStringList &products, const QStringList &subscriptions) override;
    void purchase(const QString &productId) override;
    void consume(const QString &, const QString &) override {}
};
