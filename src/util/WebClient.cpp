#include "util/WebClient.h"

#include "util/BuildSettings.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>

WebClient::WebClient(QObject *parent) : QObject(parent), _nam(new QNetworkAccessManager(this)) {
    _nam->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

WebClient::~WebClient() = default;

WebClient &WebClient::instance() {
    static WebClient *client = new WebClient;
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
    return request;
}

void WebClient::post(const QString &address, const FormFields &fields, QObject *receiver,
                     TextHandler handler) {
    QNetworkRequest request = this->request(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    track(_nam->post(request, FormEncoder::encode(fields)), receiver,
          [handler](bool ok, const QByteArray &bytes) { handler(ok, ok ? QString::fromUtf8(bytes) : QString()); });
}

void WebClient::get(const QString &address, const FormFields &query, QObject *receiver, TextHandler handler) {
    QString full = address;
    if (!query.isEmpty()) full += QLatin1Char('?') + QString::fromLatin1(FormEncoder::encode(query));
    track(_nam->get(request(full)), receiver,
          [handler](bool ok, const QByteArray &bytes) { handler(ok, ok ? QString::fromUtf8(bytes) : QString()); });
}

void WebClient::getBytes(const QString &address, QObject *receiver, BytesHandler handler) {
    track(_nam->get(request(address)), receiver, std::move(handler));
}

void WebClient::track(QNetworkReply *reply, QObject *receiver, BytesHandler handler) {
    QPointer<QObject> guard(receiver);
    const bool hadReceiver = receiver != nullptr;
    connect(reply, &QNetworkReply::finished, this, [reply, guard, hadReceiver, handler] {
        reply->deleteLater();
        if (hadReceiver && !guard) return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool ok = reply->error() == QNetworkReply::NoError && status < 400;
        handler(ok, ok ? reply->readAll() : QByteArray());
    });
}
