#pragma once

#include "util/FormEncoder.h"

#include <QObject>
#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QSslConfiguration;

// Form POSTs and GETs. A request ends in exactly one of two ways: the reply
// text, or an input/output error (which includes any HTTP status of 400 or
// more). No time-out and no retry. A reply whose receiver was destroyed
// reaches nobody. Certificates are always verified: https trusts the system's
// authorities and those of the extra CA file of the build, and an SSL error
// fails the request.
class WebClient : public QObject {
    Q_OBJECT
public:
    using TextHandler = std::function<void(bool ok, const QString &text)>;
    using BytesHandler = std::function<void(bool ok, const QByteArray &bytes)>;

    static WebClient &instance();
    ~WebClient() override;

    void post(const QString &address, const FormFields &fields, QObject *receiver, TextHandler handler);
    void get(const QString &address, const FormFields &query, QObject *receiver, TextHandler handler);
    // Raw bytes of an address (pictures, files).
    void getBytes(const QString &address, QObject *receiver, BytesHandler handler);

private:
    explicit WebClient(QObject *parent = nullptr);
    QNetworkRequest request(const QString &address);
    const QSslConfiguration &trust();
    void track(QNetworkReply *reply, QObject *receiver, BytesHandler handler);
    QNetworkAccessManager *_nam;
    // The trust built for the extra CA file named in _caFile.
    QString _caFile;
    std::unique_ptr<QSslConfiguration> _trust;
};
