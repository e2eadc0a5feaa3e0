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
// more). No retry. A reply whose receiver was destroyed reaches nobody.
// Certificates are always verified: https trusts the system's authorities and
// those of the extra CA file of the build, and an SSL error fails the request.
// Outside input has limits, each of which fails the request: no progress for
// 20 s, no end within 60 s, a body over 4 MiB (8 MiB for raw bytes), a
// redirect to another scheme, host or port.
class WebClient : public QObject {
    Q_OBJECT
public:
    using TextHandler = std::function<void(bool ok, const QString &text)>;
    using BytesHandler = std::function<void(bool ok, const QByteArray &bytes)>;

    static constexpr int TRANSFER_TIMEOUT_MS = 20000;
    static constexpr int DEADLINE_MS = 60000;
    static constexpr qint64 TEXT_LIMIT = 4 * 1024 * 1024;
    static constexpr qint64 BYTES_LIMIT = 8 * 1024 * 1024;

    static WebClient &instance();
    ~WebClient() override;

    void post(const QString &address, const FormFields &fields, QObject *receiver, TextHandler handler);
    void get(const QString &address, const FormFields &query, QObject *receiver, TextHandler handler);
    // Raw bytes of an address (pictures, files).
    void getBytes(const QString &address, QObject *receiver, BytesHandler handler);

    // Test-only: the no-progress time-out of requests made from now on.
    void setTransferTimeoutForTest(int ms) { _transferTimeoutMs = ms; }
    // Test-only: the overall deadline of requests made from now on.
    void setDeadlineForTest(int ms) { _deadlineMs = ms; }

private:
    explicit WebClient(QObject *parent = nullptr);
    QNetworkRequest request(const QString &address);
    const QSslConfiguration &trust();
    void track(QNetworkReply *reply, qint64 limit, QObject *receiver, BytesHandler handler);
    QNetworkAccessManager *_nam;
    int _transferTimeoutMs = TRANSFER_TIMEOUT_MS;
    int _deadlineMs = DEADLINE_MS;
    // The trust built for the extra CA file named in _caFile.
    QString _caFile;
    std::unique_ptr<QSslConfiguration> _trust;
};
