#pragma once

#include "util/BeigeDialog.h"

// The chip store's result box. Its type is the text key of its message; "OK"
// raises "closePaymentDialog" (once) to the store.
class PaymentDialog : public BeigeDialog {
    Q_OBJECT
public:
    static inline const QString MESSAGE_TYPE_CANCELLED = QStringLiteral("payment_cancelled");
    static inline const QString MESSAGE_TYPE_SUCCESS = QStringLiteral("payment_success");
    static inline const QString MESSAGE_TYPE_ERROR = QStringLiteral("payment_error");

    explicit PaymentDialog(const QString &type, QGraphicsItem *parent = nullptr);

    // The message changes at the next showText.
    void setType(const QString &type) { _type = type; }
    QString messageType() const { return _type; }
    // For success, every "[x]" of the text becomes the value (the points).
    void showText(const QString &value);

private:
    QString _type;
};
