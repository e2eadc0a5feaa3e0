#include "util/WebClient.h"

#include "util/BuildSettings.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

namespace {
int defaultPort(const QUrl &url) {
    return url.scheme() == QLatin1String("https") ? 443 : 80;
}

bool samePlace(const QUrl &a, const QUrl &b) {
    return a.scheme() == b.scheme() && a.host() == b.host() &&
           a.port(defaultPort(a)) == b.port(defaultPort(b));
}
} // namespace

WebClient::WebClient(QObject *parent) : QObject(parent), _nam(new QNetworkAccessManager(this)) {
    // Each redirect is checked in track: only within the same scheme, host and port.
    _nam->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

WebClient::~WebClient() = default;

WebClient &WebClient::instance() {
    static WebClient *client = nullptr;
    if (!client) {
        client = new WebClient;
        // Gone as the application object goes: the network thread, left
        // running, handled a socket's last events with the application gone.
        qAddPostRoutine([] {
            delete client;
            client = nullptr;
        });
    }
    return *client;
}

const QSslConfiguration &WebClient::trust() {
    const QString file = BuildSettings::current().extraCaFile;
    if (!_trust || file != _caFile) {
        _caFile = file;
        _trust = std::make_unique<QSslConfiguration>(QSslConfiguration::defaultConfiguration());
        const QList<QSslCertificate> extra =
            file.isEmpty() ? QList<QSslCertificate>() : QSslCertificate::fromPath(file, QSsl::Pem);
        // Setting the list replaces the system's on-demand store, so it is named too.
        if (!extra.isEmpty()) _trust->setCaCertificates(QSslConfiguration::systemCaCertificates() + extra);
    }
    return *_trust;
}

QNetworkRequest WebClient::request(const QString &address) {
    QNetworkRequest request{QUrl(address)};
    // With no extra CA file the trust is Qt's default, which a request has
    // anyway; building it would load the TLS library for plain http too.
    if (!BuildSettings::current().extraCaFile.isEmpty()) request.setSslConfiguration(trust());
    request.setTransferTimeout(_transferTimeoutMs);
    return request;
}

void WebClient::post(const QString &address, const FormFields &fields, QObject *receiver,
                     TextHandler handler) {
    QNetworkRequest request = this->request(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    track(_nam->post(request, FormEncoder::encode(fields)), TEXT_LIMIT, receiver,
          [handler](bool ok, const QByteArray &bytes) {
              handler(ok, ok ? QString::fromUtf8(bytes) : QString());
          });
}

void WebClient::get(const QString &address, const FormFields &query, QObject *receiver, TextHandler handler) {
    QString full = address;
    if (!query.isEmpty()) full += QLatin1Char('?') + QString::fromLatin1(FormEncoder::encode(query));
    track(_nam->get(request(full)), TEXT_LIMIT, receiver, [handler](bool ok, const QByteArray &bytes) {
        handler(ok, ok ? QString::fromUtf8(bytes) : QString());
    });
}

void WebClient::getBytes(const QString &address, QObject *receiver, BytesHandler handler) {
    track(_nam->get(request(address)), BYTES_LIMIT, receiver, std::move(handler));
}

void WebClient::track(QNetworkReply *reply, qint64 limit, QObject *receiver, BytesHandler handler) {
    QPointer<QObject> guard(receiver);
    const bool hadReceiver = receiver != nullptr;
    // The body is taken as it comes, so a reply that passes the limit is
    // aborted at once instead of piling up (an aborted reply is an error).
    auto body = std::make_shared<QByteArray>();
    // A reply that trickles in never trips the no-progress time-out; this ends
    // it all the same (an aborted reply is an error).
    QTimer::singleShot(_deadlineMs, reply, &QNetworkReply::abort);
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, limit] {
        const QVariant declared = reply->header(QNetworkRequest::ContentLengthHeader);
        if (declared.isValid() && declared.toLongLong() > limit) reply->abort();
    });
    connect(reply, &QNetworkReply::readyRead, this, [reply, limit, body] {
        body->append(reply->read(limit + 1 - body->size()));
        if (body->size() > limit) reply->abort();
    });
    // Every hop allowed stays in the place asked for.
    connect(reply, &QNetworkReply::redirected, this, [reply](const QUrl &target) {
        const QUrl asked = reply->request().url();
        if (samePlace(asked, asked.resolved(target)))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [reply, limit, guard, hadReceiver, handler, body] {
        reply->deleteLater();
        if (hadReceiver && !guard) return;
        if (reply->isOpen() && body->size() <= limit) body->append(reply->read(limit + 1 - body->size()));
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool ok = reply->error() == QNetworkReply::NoError && status < 400 && body->size() <= limit;
        handler(ok, ok ? *body : QByteArray());
    });
}
