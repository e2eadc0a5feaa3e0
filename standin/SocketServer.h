#pragma once

#include <QObject>
#include <QTcpServer>

class Site;
class LineConnection;

// The socket server: every connection names its lobby or table by the
// credentials of its auth line and is handed over to it.
class SocketServer : public QObject {
    Q_OBJECT
public:
    SocketServer(Site *site, QObject *parent = nullptr);
    bool listen(quint16 port);
    quint16 port() const { return _server.serverPort(); }

private:
    void onNewConnection();
    void onAuth(LineConnection *conn, const QString &a, const QString &c);

    Site *_site;
    QTcpServer _server;
};
