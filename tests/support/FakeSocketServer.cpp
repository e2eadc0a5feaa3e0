/*
 * Accepts loopback connections and turns the incoming bytes into lines a test can read. Received
 * bytes gather in one buffer, are cut at zero bytes, and become either the auth line or a decoded
 * line with a signal. Buffer and records belong to the current client alone, so a new connection
 * starts them afresh.
 */
#include "FakeSocketServer.h"

#include "util/Base64.h"

#include <QHostAddress>

FakeSocketServer::FakeSocketServer(QObject *parent) : QObject(parent) {
    connect(&_server, &QTcpServer::newConnection, this, &FakeSocketServer::onNewConnection);
    _server.listen(QHostAddress::LocalHost, 0);
}

void FakeSocketServer::onNewConnection() {
    while (QTcpSocket *socket = _server.nextPendingConnection()) {
        socket->setParent(this);
        ++_connections;
        _client = socket;
        _buffer.clear();
        _authLine.clear();
        _lines.clear();
        _raw.clear();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // A replaced client may still be connected; its data and its closing must not touch
            // the new client's records.
            if (socket == _client) onReadyRead();
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (socket == _client) emit clientDisconnected();
            socket->deleteLater();
        });
        emit clientConnected();
    }
}

void FakeSocketServer::onReadyRead() {
    _buffer.append(_client->readAll());
    qsizetype end;
    // One read may hold several messages or part of one; an unfinished tail stays in the buffer
    // for the next read.
    while ((end = _buffer.indexOf('\0')) >= 0) {
        const QByteArray message = _buffer.left(end);
        _buffer.remove(0, end + 1);
        const bool first = _raw.isEmpty();
        _raw.append(message);
        QByteArray body = message;
        if (body.endsWith('\n')) body.chop(1);
        if (first) {
            _authLine = QString::fromUtf8(body);
        } else {
            const QString line = Base64::Decode(QString::fromLatin1(body));
            _lines.append(line);
            emit lineReceived(line);
        }
    }
}

void FakeSocketServer::sendLine(const QString &line) {
    QByteArray bytes = Base64::Encode(line).toLatin1();
    bytes.append('\0');
    sendRaw(bytes);
}

void FakeSocketServer::sendRaw(const QByteArray &bytes) {
    if (!_client) return;
    _client->write(bytes);
    _client->flush();
}

void FakeSocketServer::closeClient() {
    if (_client) _client->disconnectFromHost();
}

// Leaves _raw alone, because an empty _raw would make the next message count as the auth line.
void FakeSocketServer::clearReceived() {
    _lines.clear();
}
