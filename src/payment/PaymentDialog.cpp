/*
 * Shows the result of a purchase and reports the press of OK.
 */
#include "payment/PaymentDialog.h"

#include "util/Lang.h"

PaymentDialog::PaymentDialog(const QString &type, QGraphicsItem *parent) : BeigeDialog(parent), _type(type) {
    connect(this, &BeigeDialog::okClicked, this, [this] {
        // Cut before sending, so a repeated OK finds no connection.
        disconnect(this, &BeigeDialog::okClicked, this, nullptr);
        sendGameData(QStringLiteral("closePaymentDialog"));
    });
}

void PaymentDialog::showText(const QString &value) {
    QString text = Lang::getLang(_type);
    // Other types ignore the value.
    if (_type == MESSAGE_TYPE_SUCCESS) text.replace(QLatin1String("[x]"), value);
    setMessage(text);
}
