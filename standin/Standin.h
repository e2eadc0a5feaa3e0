#pragma once

#include "GuestCipher.h"
#include "Pictures.h"
#include "Site.h"

#include <QObject>
#include <QString>
#include <memory>

class SocketServer;
class WebService;

// The whole stand-in: the site's web service, the payment service over https,
// the static and help hosts and the socket server, all on 127.0.0.1.
class Standin : public QObject {
    Q_OBJECT
public:
    struct Options {
        quint16 sitePort = 8780;
        quint16 paymentPort = 8781;
        quint16 staticPort = 8782;
        quint16 helpPort = 8783;
        quint16 socketPort = 4447;
        QString handshakeKey;
        QString handshakeSymbols;
        QString caOut; // where the certificate of the payment service is written
        Site::Settings site;
    };

    explicit Standin(const Options &options, QObject *parent = nullptr);
    ~Standin() override;

    // Listens on every port (0 picks a free one); false with a plain message
    // when a port is taken or the certificate cannot be made.
    bool start(QString *error);

    quint16 sitePort() const { return _ports[0]; }
    quint16 paymentPort() const { return _ports[1]; }
    quint16 staticPort() const { return _ports[2]; }
    quint16 helpPort() const { return _ports[3]; }
    quint16 socketPort() const { return _ports[4]; }
    Site *site() const { return _site; }
    WebService *web() const { return _web; }
    bool guestLoginReady() const { return _cipher.ready(); }

private:
    Options _options;
    Site *_site;
    Pictures _pictures;
    GuestCipher _cipher;
    WebService *_web;
    WebService *_secure;
    SocketServer *_socket;
    quint16 _ports[5] = {};
};
