#include "game/SocketManager.h"

#include "game/GameWindow.h"
#include "util/Base64.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

SocketManager::SocketManager(QObject *parent)
    : SocketManager([] { return Credentials(GameWindow::_a, GameWindow::_c); }, parent) {}

SocketManager::SocketManager(CredentialSource credentials, QObject *parent)
    : QObject(parent), _credentials(std::move(credentials)), _socket(new QTcpSocket(this)) {
    QObject::connect(_socket, &QTcpSocket::connected, this, &SocketManager::onConnect);
    QObject::connect(_socket, &QTcpSocket::disconnected, this, &SocketManager::onClose);
    QObject::connect(_socket, &QTcpSocket::errorOccurred, this, &SocketManager::onIOError);
    QObject::connect(_socket, &QTcpSocket::readyRead, this, &SocketManager::onSocketData);
}

SocketManager::~SocketManager() {
    // Dropped while still open: end the connection quietly.
    _socket->disconnect(this);
    _socket->abort();
}

bool SocketManager::safeCredential(const QString &word) {
    for (const QChar ch : word)
        if (ch.category() == QChar::Other_Control) return false;
    return true;
}

void SocketManager::connect(const QString &host, quint16 port) {
    if (_state != State::Created) return;
    const Credentials words = _credentials ? _credentials() : Credentials();
    if (!safeCredential(words.first) || !safeCredential(words.second)) {
        // A control character would cut or inject a message: never send it.
        // Reported from the event loop, as a transport failure would be.
        _state = State::Failed;
        QTimer::singleShot(0, this, [this] {
            if (_listening) raise(GameEvent::Connection_Error);
        });
        return;
    }
    _authLine = (QStringLiteral("auth ") + words.first + QLatin1Char(' ') + words.second + QLatin1Char('\n'))
                    .toUtf8();
    _state = State::Connecting;
    _socket->connectToHost(host, port);
}

void SocketManager::onConnect() {
    if (_state != State::Connecting) return;
    _state = State::Connected;
    QPointer<SocketManager> guard(this);
    raise(GameEvent::Connected);
    if (!guard || _state != State::Connected) return;

    writeMessage(_authLine);
    _authLine.clear();

    if (!_keepAlive) {
        _keepAlive = new QTimer(this);
        QObject::connect(_keepAlive, &QTimer::timeout, this, [this] { sendData(QStringLiteral("pong")); });
    }
    _keepAlive->start(_keepAliveMs);
}

void SocketManager::sendData(const QString &text) {
    if (_state != State::Connected) return;
    writeMessage(Base64::Encode(text).toLatin1() + '\n');
}

void SocketManager::writeMessage(const QByteArray &bytes) {
    QByteArray message = bytes;
    message.append('\0');
    _socket->write(message);
}

void SocketManager::disConnect() {
    if (_state != State::Connected) return;
    _state = State::Closed;
    _socket->disconnectFromHost(); // its disconnected() finds the state closed already
    QPointer<SocketManager> guard(this);
    raise(GameEvent::Connection_Closed);
    if (guard && _keepAlive) _keepAlive->stop();
}

void SocketManager::onClose() {
    if (_state != State::Connected) return;
    _state = State::Closed;
    QPointer<SocketManager> guard(this);
    raise(GameEvent::Connection_Closed);
    if (guard && _keepAlive) _keepAlive->stop();
}

void SocketManager::onIOError(QAbstractSocket::SocketError error) {
    // A close by the server arrives as this error too; it is a close.
    if (error == QAbstractSocket::RemoteHostClosedError) {
        onClose();
        return;
    }
    if (_state != State::Connecting && _state != State::Connected) return;
    fail();
}

void SocketManager::fail() {
    _state = State::Failed;
    _buffer.clear();
    // Nothing is read or reported after a failure. The keep-alive ticks on;
    // sendData drops its lines.
    _socket->abort();
    raise(GameEvent::Connection_Error);
}

void SocketManager::onSocketData() {
    if (_state != State::Connected) return;
    receiveBytes(_socket->readAll());
}

void SocketManager::receiveBytes(const QByteArray &bytes) {
    if (_state == State::Closed || _state == State::Failed) return;
    _buffer.append(bytes);
    QPointer<SocketManager> guard(this);
    qsizetype start = 0;
    while (true) {
        const qsizetype end = _buffer.indexOf('\0', start);
        if (end < 0) break;
        const QString message = QString::fromUtf8(_buffer.constData() + start, end - start);
        start = end + 1;
        raise(GameEvent::Data_Received, Base64::Decode(message));
        // A listener may have closed the connection or dropped this client.
        if (!guard || _state == State::Closed || _state == State::Failed) return;
    }
    _buffer.remove(0, start);
    if (_buffer.size() > MAX_PENDING_BYTES) fail();
}

bool SocketManager::keepAliveRunning() const {
    return _keepAlive && _keepAlive->isActive();
}

void SocketManager::cleanUp() {
    _listening = false;
    _socket->disconnect(this);
    if (_keepAlive) {
        _keepAlive->stop();
        _keepAlive->disconnect(this);
    }
}

void SocketManager::abort() {
    cleanUp();
    _state = State::Closed;
    _buffer.clear();
    _authLine.clear();
    _socket->abort();
}

void SocketManager::raise(const QString &type, const QString &data) {
    if (_listening) emit gameEvent(GameEvent(type, data));
}
