#pragma once

#include "util/BaseWindow.h"

#include <QHash>
#include <QSet>
#include <QStringList>

class CustomButton;
class PaymentDialog;
class PaymentElement;
class PurchaseService;
class QJsonValue;
class QTimer;

// The chip store, laid over the current screen: one tile per package that the
// payment service lists, enabled once the purchase service knows its product;
// a tap buys it, the payment service credits it, and the purchase is consumed
// once credited. Purchases still pending when the store opens are credited
// the same way.
class PaymentWindow : public BaseWindow {
    Q_OBJECT
public:
    static constexpr int PRODUCT_INFO_MS = 2000;
    static constexpr qreal TILE_X = 105;
    static constexpr qreal TILE_Y = 35;
    static constexpr qreal TILE_STEP = 180;

    explicit PaymentWindow(QGraphicsItem *parent = nullptr);

    void cleanUp() override;

    // The receipt as JSON text: objects and arrays as documents, a text keeps its quotes.
    static QString receiptJson(const QJsonValue &receipt);
    static QPointF tilePosition(int index);

    // Inspection.
    QList<PaymentElement *> paymentElements() const { return _paymentElements; }
    QStringList productIDs() const { return _productIDs; }
    PaymentDialog *paymentDialog() const { return _paymentDialog; }
    CustomButton *closeButton() const { return _close; }
    QTimer *productInfoTimer() const { return _productInfoTimer; }

    QRectF boundingRect() const override { return QRectF(0, 0, 800, 430); }

protected:
    void build() override;
    // The backdrop takes every tap that misses the store's controls.
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void onPackages(bool ok, const QString &reply);
    void attachService();
    void onProductInfoTimer();
    void onProductDetails(const QString &record);
    void onPurchaseSucceeded(const QString &record);
    void onStoreLine(const QString &line);
    void credit(const QString &productId, const QString &recordText, const QJsonValue &receipt,
                const QString &userName, bool pendingAtOpening);
    void showResult(const QString &type, const QString &value = QString());
    void removeResult();

    QList<PaymentElement *> _paymentElements;
    QStringList _productIDs;
    QTimer *_productInfoTimer = nullptr;
    PaymentDialog *_paymentDialog = nullptr;
    CustomButton *_close = nullptr;
    PurchaseService *_service = nullptr;
    // The user each purchase was started for, by product id.
    QHash<QString, QString> _buyers;
    // Credits under way (product id and receipt), so a purchase is sent once.
    QSet<QString> _crediting;
    bool _closed = false;
};
