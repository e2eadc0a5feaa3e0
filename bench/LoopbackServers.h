#pragma once

#include "util/Base64.h"
#include "util/BuildSettings.h"

#include <QByteArray>
#include <QHostAddress>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

// What the benchmarks talk to on 127.0.0.1: a web service that answers every
// request with one fixed text, and a table server that takes the client's
// auth line and then sends whatever bytes it is given.
class LoopbackServers : public QObject {
public:
    explicit LoopbackServers(const QByteArray &webReply = QByteArrayLiteral("1.8")) : _webReply(webReply) {
        _web.listen(QHostAddress::LocalHost, 0);
        connect(&_web, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = _web.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // One short request per connection: answer once its head is in.
                    if (!s->readAll().isEmpty() && !s->property("answered").toBool()) {
                        s->setProperty("answered", true);
                        s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: "
                                 "close\r\nContent-Length: " +
                                 QByteArray::number(_webReply.size()) + "\r\n\r\n" + _webReply);
                        s->disconnectFromHost();
                    }
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        _table.listen(QHostAddress::LocalHost, 0);
        connect(&_table, &QTcpServer::newConnection, this, [this] {
            _client = _table.nextPendingConnection();
            connect(_client, &QTcpSocket::readyRead, this, [this] { _received += _client->readAll(); });
        });
    }

    QString webUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(_web.serverPort()); }
    // Points the client's site and table server here.
    void installAsSite() const {
        BuildSettings s = BuildSettings::defaults();
        s.siteUrl = webUrl();
        s.socketHost = QStringLiteral("127.0.0.1");
        s.socketPort = tablePort();
        BuildSettings::setForTest(s);
    }
    quint16 tablePort() const { return _table.serverPort(); }
    // The client has connected and its auth line (the first zero-ended message) is in.
    bool authReceived() const { return _client && _received.contains('\0'); }
    qint64 send(const QByteArray &bytes) { return _client ? _client->write(bytes) : -1; }
    qint64 bytesToWrite() const { return _client ? _client->bytesToWrite() : 0; }

    // A line as the server frames it: Base64, then the zero byte.
    static QByteArray frame(const QString &line) { return Base64::Encode(line).toLatin1() + '\0'; }

private:
    QByteArray _webReply;
    QTcpServer _web;
    QTcpServer _table;
    QPointer<QTcpSocket> _client;
    QByteArray _received;
};
