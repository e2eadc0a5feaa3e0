/*
 * Serves scripted answers over raw sockets, so that it can break off, delay or leave out parts of
 * a reply. A new socket collects bytes until the request head is complete, then the path picks the
 * answer. Short answers are written at once, while trickled and streamed ones go on from timer or
 * socket signals. Each connection gets one answer at most.
 */
#include "RawWebHost.h"

#include <QPointer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace {
// Each line in extra must bring its own line end; the last one added here is the blank line that
// closes the head.
QByteArray head(int status, const QByteArray &extra) {
    return "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Other") +
           "\r\nConnection: close\r\n" + extra + "\r\n";
}
QByteArray length(qint64 n) {
    return "Content-Length: " + QByteArray::number(n) + "\r\n";
}
constexpr qint64 CHUNK = 64 * 1024;
} // namespace

RawWebHost::RawWebHost(QObject *parent) : QTcpServer(parent) {
    connect(this, &QTcpServer::newConnection, this, &RawWebHost::onConnection);
}

bool RawWebHost::start() {
    return listen(QHostAddress::LocalHost, 0);
}

QString RawWebHost::url() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(serverPort());
}

void RawWebHost::incomingConnection(qintptr descriptor) {
    if (_certificate.isNull()) {
        QTcpServer::incomingConnection(descriptor);
        return;
    }
    // The socket starts unencrypted even with a certificate, so plain http still works on this
    // port. The first byte received decides.
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(_certificate);
    socket->setPrivateKey(_key);
    // Puts the socket in the queue that onConnection() empties, the same way as a plain one.
    addPendingConnection(socket);
}

void RawWebHost::onConnection() {
    while (QTcpSocket *socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Shared by all calls of the handler below, since a request may arrive in several pieces.
        auto received = std::make_shared<QByteArray>();
        auto answered = std::make_shared<bool>(false);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, received, answered] {
            if (*answered) return;
            // A TLS handshake opens with a record of type 22.
            auto *tls = qobject_cast<QSslSocket *>(socket);
            char first = 0;
            // The byte is only peeked at, because the handshake needs the whole record. Once
            // encryption has started the mode differs, so decrypted data goes on to the request
            // parsing.
            if (tls && tls->mode() == QSslSocket::UnencryptedMode && tls->peek(&first, 1) == 1 &&
                first == 0x16) {
                tls->startServerEncryption();
                return;
            }
            received->append(socket->readAll());
            if (!received->contains("\r\n\r\n")) return;
            // "GET /path?query HTTP/1.1"
            const QList<QByteArray> line = received->left(received->indexOf("\r\n")).split(' ');
            // "/a?b=1" gives "/a". A request line without a second word gives an empty path.
            const QString path = QString::fromLatin1(line.value(1)).section(QLatin1Char('?'), 0, 0);
            *answered = true;
            respond(socket, path);
        });
    }
}

void RawWebHost::respond(QTcpSocket *socket, const QString &path) {
    if (!_answers.contains(path)) {
        socket->write(head(404, length(0)));
        socket->disconnectFromHost();
        return;
    }
    const Answer a = _answers.value(path);
    switch (a.kind) {
    case Kind::Silent:
        // The connection stays open without a byte sent until the client gives up.
        return;
    case Kind::Body:
        socket->write(head(200, a.declareLength ? length(a.body.size()) : QByteArray()) + a.body);
        socket->disconnectFromHost();
        return;
    case Kind::StallMidBody:
        // Declares at least twice what is sent: a body of 100 bytes with size 0 announces 200,
        // with size 500 it announces 500. The client keeps waiting for the rest.
        socket->write(head(200, length(qMax(a.size, a.body.size() * 2))) + a.body);
        return;
    case Kind::Redirect:
        // The 5 is the length of "moved"; change both together.
        socket->write(head(302, "Location: " + a.location + "\r\n" + length(5)) + "moved");
        socket->disconnectFromHost();
        return;
    case Kind::Trickle: {
        socket->write(head(200, length(a.body.size())));
        // A child of the socket, so it stops when the client leaves early.
        auto *timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        // One byte goes out per tick, and the tick that sends the last one also closes: 3 bytes
        // take 3 ticks.
        connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body = a.body] {
            socket->write(body.mid((*sent)++, 1));
            if (*sent < body.size()) return;
            timer->stop();
            socket->disconnectFromHost();
        });
        timer->start(a.intervalMs);
        return;
    }
    case Kind::Stream:
        // Written as the client takes it, so the host holds a few chunks at most.
        socket->write(head(200, a.declareLength ? length(a.size) : QByteArray()));
        ++_streamsOpen;
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            --_streamsOpen;
            // Bytes not yet handed to the socket mean the client left before the host was done.
            if (socket->property("left").toLongLong() > 0) ++_dropped;
        });
        socket->setProperty("left", a.size);
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { stream(socket); });
        // The first call starts the flow, and bytesWritten keeps it going. The "left" property
        // must be set before this.
        stream(socket);
        return;
    }
}

void RawWebHost::stream(QTcpSocket *socket) {
    qint64 left = socket->property("left").toLongLong();
    static const QByteArray chunk(CHUNK, 'x');
    // Pauses once 256 KiB (4 * 65536) or more are waiting. A size of 100000 goes out as 65536 and
    // then 34464 bytes.
    while (left > 0 && socket->bytesToWrite() < 4 * CHUNK &&
           socket->state() == QAbstractSocket::ConnectedState) {
        const qint64 n = qMin(left, CHUNK);
        socket->write(chunk.constData(), n);
        left -= n;
        _streamed += n;
    }
    // Kept on the socket for the next call and for the count of dropped clients.
    socket->setProperty("left", left);
    if (left == 0) socket->disconnectFromHost();
}
