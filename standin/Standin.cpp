#include "Standin.h"

#include "LoopbackCertificate.h"
#include "SocketServer.h"
#include "WebService.h"

#include <QFile>
#include <QSaveFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>

Standin::Standin(const Options &options, QObject *parent)
    : QObject(parent), _options(options), _site(new Site(options.site, this)),
      _cipher(options.handshakeKey, options.handshakeSymbols),
      _web(new WebService(_site, &_pictures, &_cipher, this)),
      _secure(new WebService(_site, &_pictures, &_cipher, this)), _socket(new SocketServer(_site, this)) {}

Standin::~Standin() = default;

bool Standin::start(QString *error) {
    auto taken = [&](const char *what, quint16 port, const char *option) {
        *error = QStringLiteral("port %1 (%2) is taken: stop what uses it, or pass %3 with another port")
                     .arg(port)
                     .arg(QLatin1String(what), QLatin1String(option));
        return false;
    };
    const Options &o = _options;
    if (!(_ports[0] = _web->listen(QHostAddress::LocalHost, o.sitePort)))
        return taken("web service", o.sitePort, "--site-port");
    if (!(_ports[2] = _web->listen(QHostAddress::LocalHost, o.staticPort)))
        return taken("static pictures", o.staticPort, "--static-port");
    if (!(_ports[3] = _web->listen(QHostAddress::LocalHost, o.helpPort)))
        return taken("help files", o.helpPort, "--help-port");
    if (!_socket->listen(o.socketPort)) return taken("socket server", o.socketPort, "--socket-port");
    _ports[4] = _socket->port();

    if (!QSslSocket::supportsSsl()) {
        *error = QStringLiteral("this Qt has no TLS support, so the payment service cannot speak https");
        return false;
    }
    const LoopbackCertificate made = LoopbackCertificate::make();
    const QSslCertificate certificate(made.certificatePem, QSsl::Pem);
    const QSslKey key(made.keyPem, QSsl::Ec, QSsl::Pem);
    if (certificate.isNull() || key.isNull()) {
        *error = QStringLiteral("the loopback certificate could not be made");
        return false;
    }
    if (!o.caOut.isEmpty()) {
        QSaveFile file(o.caOut);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(made.certificatePem) != made.certificatePem.size() || !file.commit()) {
            *error = QStringLiteral("cannot write the certificate to %1").arg(o.caOut);
            return false;
        }
    }
    _secure->sslSetup(certificate, key);
    if (!(_ports[1] = _secure->listen(QHostAddress::LocalHost, o.paymentPort)))
        return taken("payment service", o.paymentPort, "--payment-port");

    const QString staticUrl = QStringLiteral("http://127.0.0.1:%1").arg(_ports[2]);
    _web->setStaticUrl(staticUrl);
    _secure->setStaticUrl(staticUrl);
    _secure->setPaymentHost(true);
    return true;
}
