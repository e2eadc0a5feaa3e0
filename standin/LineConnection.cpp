/*
 * Splits the socket's byte stream at zero bytes and passes on the first message as authLine and
 * later ones, once decoded, as lineReceived. A close from either side ends in announceClosed; from
 * the moment _closing is set, buffered messages are no longer handled and sendLine drops what it
 * is given.
 */
#include "LineConnection.h"

#include "util/Base64.h"

namespace {
bool isBase64Text(const QByteArray &bytes) {
    for (char ch : bytes) {
        const bool ok = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
                        ch == '+' || ch == '/' || ch == '=';
        if (!ok) return false;
    }
    return true;
}
} // namespace

LineConnection::LineConnection(QTcpSocket *socket, QObject *parent) : QObject(parent), _socket(socket) {
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, &LineConnection::onReadyRead);
    connect(socket, &QTcpSocket::disconnected, this, &LineConnection::announceClosed);
    _authTimer.setSingleShot(true);
    connect(&_authTimer, &QTimer::timeout, this, &LineConnection::close);
    _authTimer.start(AUTH_WAIT_MS);
}

LineConnection::~LineConnection() {
    // The socket is a child object, deleted only after this class's own members are gone, so its
    // signals are cut first.
    if (_socket) _socket->disconnect(this);
}

bool LineConnection::isOpen() const {
    return _socket && !_closing && _socket->state() == QAbstractSocket::ConnectedState;
}

void LineConnection::sendLine(const QString &line) {
    if (!isOpen()) return;
    // A peer that stopped reading would make the server hold its lines without end.
    if (_socket->bytesToWrite() > MAX_UNSENT) {
        close();
        return;
    }
    QByteArray bytes = Base64::Encode(line).toLatin1();
    bytes.append('\0');
    _socket->write(bytes);
}

void LineConnection::closeAfter(const QString &line) {
    sendLine(line);
    if (!_socket) return;
    // Set after sendLine, which would drop the line once _closing is true; disconnectFromHost
    // still writes out what is queued before it closes.
    _closing = true;
    _socket->disconnectFromHost();
}

void LineConnection::close() {
    if (!_socket || _socket->state() == QAbstractSocket::UnconnectedState) return;
    _socket->abort();
    // abort may already have led there through disconnected; _closedAnnounced keeps closed to a
    // single emission.
    announceClosed();
}

void LineConnection::announceClosed() {
    _closing = true;
    if (_closedAnnounced) return;
    _closedAnnounced = true;
    emit closed();
}

void LineConnection::onReadyRead() {
    if (!_socket) return;
    _buffer.append(_socket->readAll());
    qsizetype end;
    // Handling a message can close the connection, so _closing is tested before each one.
    while (!_closing && (end = _buffer.indexOf('\0')) >= 0) {
        const QByteArray message = _buffer.left(end);
        _buffer.remove(0, end + 1);
        handleMessage(message);
    }
    // While the connection is open, complete messages are already taken out, so this measures one
    // still waiting for its zero byte.
    if (_buffer.size() > MAX_MESSAGE) close();
}

void LineConnection::handleMessage(const QByteArray &message) {
    QByteArray body = message;
    while (body.endsWith('\n') || body.endsWith('\r'))
        body.chop(1);
    if (!_authSeen) {
        _authSeen = true;
        _authTimer.stop();
        const QList<QByteArray> words = body.split(' ');
        if (words.size() != 3 || words[0] != "auth") {
            close();
            return;
        }
        emit authLine(QString::fromLatin1(words[1]), QString::fromLatin1(words[2]));
        return;
    }
    if (body.isEmpty() || !isBase64Text(body)) return;
    QString line = Base64::Decode(QString::fromLatin1(body));
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    // An overlong line is dropped, and the connection stays open.
    if (line.isEmpty() || line.size() > MAX_LINE) return;
    emit lineReceived(line);
}
