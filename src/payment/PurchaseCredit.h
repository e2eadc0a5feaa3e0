#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class PurchaseService;

// One request to the payment service to credit one purchase, with that
// purchase's own product id, record and receipt and the user it was made for.
// It lives apart from the store, so a reply that comes after the store was
// closed still settles the purchase; the store hears the outcome only while it
// exists. A purchase is consumed at the purchase service only once its credit
// is settled: on a credit, and (for a purchase found pending) on the refusal
// "error"; in every other case it stays pending for the next attempt.
class PurchaseCredit : public QObject {
    Q_OBJECT
public:
    enum Outcome { Credited, Refused, Unreadable, Failed };
    struct Purchase {
        QString productId;
        QString recordText;  // the record, sent as the receipt
        QString receiptJson; // the record's receipt, handed back to the service
        QString userName;
        bool pendingAtOpening = false;
    };
    using Handler = std::function<void(Outcome outcome, const QString &points)>;

    // The handler runs only while `store` exists. The request belongs to the service.
    static void start(const Purchase &purchase, PurchaseService *service, QObject *store, Handler handler);

    // A credit reply counts only as "<product id> <whole number>" without "error".
    static bool readCredit(const QString &reply, const QString &productId, QString *points);
    static Outcome outcomeOf(bool ok, const QString &reply, const QString &productId, QString *points);

private:
    PurchaseCredit(const Purchase &purchase, PurchaseService *service, QObject *store, Handler handler);
    void onReply(bool ok, const QString &reply);

    Purchase _purchase;
    QPointer<PurchaseService> _service;
    QPointer<QObject> _store;
    Handler _handler;
};
