#pragma once

#include "util/BuildSettings.h"

#include <QHostAddress>
#include <QTcpServer>

// A socket server that only accepts, so a lobby's connection stands; the
// client's socket address points here and its site nowhere.
class AcceptingServer {
public:
    AcceptingServer() {
        _server.listen(QHostAddress::LocalHost);
        BuildSettings s = BuildSettings::defaults();
        s.socketHost = QStringLiteral("127.0.0.1");
        s.socketPort = _server.serverPort();
        s.siteUrl = s.staticUrl = QStringLiteral("http://127.0.0.1:1");
        BuildSettings::setForTest(s);
    }

private:
    QTcpServer _server;
};
