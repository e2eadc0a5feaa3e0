#include "support/FakePictureHost.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QSslCertificate>
#include <QSslKey>

FakePictureHost::FakePictureHost(QObject *parent) : QAbstractHttpServer(parent) {}

bool FakePictureHost::start(const QSslCertificate &certificate, const QSslKey &key) {
    if (certificate.isNull() || key.isNull()) return false;
    sslSetup(certificate, key);
    _port = listen(QHostAddress::LocalHost, 0);
    return _port != 0;
}

QString FakePictureHost::url() const {
    return QStringLiteral("https://127.0.0.1:%1").arg(_port);
}

bool FakePictureHost::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) {
    const QString path = request.url().path();
    _requested << path;
    QHttpServerResponder responder = makeResponder(request, socket);
    if (_bytes.contains(path))
        responder.write(_bytes.value(path), "image/png");
    else
        responder.write(QHttpServerResponder::StatusCode::NotFound);
    return true;
}

void FakePictureHost::missingHandler(const QHttpServerRequest &, QTcpSocket *) {}
