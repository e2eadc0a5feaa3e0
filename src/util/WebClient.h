#pragma once

#include "util/FormEncoder.h"

#include <QObject>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// Form POSTs and GETs. A request ends in exactly one of two ways: the reply
// text, or an input/output error (which includes any HTTP status of 400 or
// more). No time-out and no retry. A reply whose receiver was destroyed
// reaches nobody.
class WebClient : public QObject {
    Q_OBJECT
public:
    using TextHandler = std::function<void(bool ok, const QString &text)>;
    using BytesHandler = std::function<void(bool ok, const QByteArray &bytes)>;

    static WebClient &instance();

    void post(const QString &address, const FormFields &fields, QObject *receiver, TextHandler handler);
    void get(const QString &address, const FormFields &query, QObject *receiver, TextHandler handler);
    // Raw bytes of an address (pictures, files).
    void getBytes(const QString &address, QObject *receiver, BytesHandler handler);

private:
    explicit WebClient(QObject *parent = nullptr);
    void track(QNetworkReply *reply, QObject *receiver, BytesHandler handler);
    QNetworkAccessManager *_nam;
};
