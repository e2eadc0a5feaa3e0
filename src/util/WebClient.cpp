#include "util/WebClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>

WebClient::WebClient(QObject *parent) : QObject(parent), _nam(new QNetworkAccessManager(this)) {
    _nam->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

WebClient &WebClient::instance() {
    static WebClient *client = new WebClient;
    return *client;
}

void WebClient::post(const QString &address, const FormFields &fields, QObject *receiver,
                     TextHandler handler) {
    QNetworkRequest request{QUrl(address)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    track(_nam->post(request, FormEncoder::encode(fields)), receiver,
          [handler](bool ok, const QByteArray &bytes) { handler(ok, ok ? QString::fromUtf8(bytes) : QString()); });
}

void WebClient::get(const QString &address, const FormFields &query, QObject *receiver, TextHandler handler) {
    QString full = address;
    if (!query.isEmpty()) full += QLatin1Char('?') + QString::fromLatin1(FormEncoder::encode(query));
    track(_nam->get(QNetworkRequest{QUrl(full)}), receiver,
          [handler](bool ok, const QByteArray &bytes) { handler(ok, ok ? QString::fromUtf8(bytes) : QString()); });
}

void WebClient::getBytes(const QString &address, QObject *receiver, BytesHandler handler) {
    track(_nam->get(QNetworkRequest{QUrl(address)}), receiver, std::move(handler));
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
