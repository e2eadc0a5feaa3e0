#pragma once

#include "platform/PurchaseService.h"

// No in-app purchases on the desktop.
class DesktopPurchases : public PurchaseService {
    Q_OBJECT
public:
    using PurchaseService::PurchaseService;
    bool isSupported() const override { return false; }
    void init(const QString &publicKey) override;
    void requestProductDetails(const QStringList &) override;
    void purchase(const QString &) override;
    void consume(const QVariantMap &) override {}
};
