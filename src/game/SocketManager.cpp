#include "game/SocketManager.h"

#include "game/GameWindow.h"
#include "util/Base64.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>

SocketManager::SocketManager(QObject *parent)
    : SocketManager([] { return Credentials(GameWindow::_a, GameWindow::_c); }, parent) {}

SocketManager::SocketManager(CredentialSource credentials, QObject *parent)
    : QObject(parent), _credentials(std::move(credentials)), _socket(new QTcpSocket(this)) {
    QObject::connect(_socket, &QTcpSocket::connected, this, &SocketManager::onConnect);
    QObject::connect(_socket, &QTcpSocket::disconnected, this, &SocketManager::onClose);
    QObject::connect(_socket, &QTcpSocket::errorOccurred, this, &SocketManager::onIOError);
    QObject::connect(_socket, &QTcpSocket::readyRead, this, &SocketManager::onSocketData);
    // What the socket takes from the network while messages wait to be raised
    // stays bounded: past it the server is held back.
    _socket->setReadBufferSize(MAX_PENDING_BYTES);

    // A wait that fails the connection when it runs out while still in its state.
    const auto wait = [this](int ms, State during) {
        auto *timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setInterval(ms);
        QObject::connect(timer, &QTimer::timeout, this, [this, during] {
            if (_state == during) fail();
        });
        return timer;
    };
    _connectWait = wait(CONNECT_TIMEOUT_MS, State::Connecting);
    _authWait = wait(AUTH_TIMEOUT_MS, State::Connected);
    _nextSlice = new QTimer(this);
    _nextSlice->setSingleShot(true);
    _nextSlice->setInterval(0);
    QObject::connect(_nextSlice, &QTimer::timeout, this, &SocketManager::readSlice);
}

SocketManager::~SocketManager() {
    // Dropped while still open: end the connection quietly.
    _socket->disconnect(this);
    _socket->abort();
}

void SocketManager::setConnectTimeout(int ms) {
    _connectWait->setInterval(ms); // a running wait starts again
}

void SocketManager::setAuthTimeout(int ms) {
    _authWait->setInterval(ms);
}

int SocketManager::connectTimeout() const {
    return _connectWait->interval();
}

int SocketManager::authTimeout() const {
    return _authWait->interval();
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
    _connectWait->start();
    _socket->connectToHost(host, port);
}

void SocketManager::onConnect() {
    if (_state != State::Connecting) return;
    _state = State::Connected;
    _connectWait->stop();
    _authWait->start();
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
    close();
}

void SocketManager::onClose() {
    if (_state != State::Connected) return;
    // The messages that came before the close are raised first.
    if (_nextSlice->isActive()) {
        _closeHeld = true;
        return;
    }
    close();
}

void SocketManager::close() {
    _state = State::Closed;
    _buffer.clear();
    _scanned = 0;
    stopWaits();
    QPointer<SocketManager> guard(this);
    raise(GameEvent::Connection_Closed);
    if (guard && _keepAlive) _keepAlive->stop();
}

void SocketManager::stopWaits() {
    _connectWait->stop();
    _authWait->stop();
    _nextSlice->stop();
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
    _scanned = 0;
    stopWaits();
    // Nothing is read or reported after a failure. The keep-alive ticks on;
    // sendData drops its lines.
    _socket->abort();
    raise(GameEvent::Connection_Error);
}

void SocketManager::onSocketData() {
    // A slice already waiting reads on by itself.
    if (_state != State::Connected || _nextSlice->isActive()) return;
    readSlice();
}

void SocketManager::readSlice() {
    const QDeadlineTimer deadline(SLICE_MS, Qt::PreciseTimer);
    while (_state == State::Connected) {
        const Held held = raiseHeld(deadline);
        if (held == Held::Gone) return;
        if (held == Held::More) {
            _nextSlice->start();
            return;
        }
        // Every whole message held is raised: take more, no further than one
        // byte past the cap, so an endless message fails without growing.
        const qint64 take =
            std::min<qint64>(_socket->bytesAvailable(), MAX_PENDING_BYTES + 1 - _buffer.size());
        if (take <= 0) break;
        const qsizetype kept = _buffer.size();
        _buffer.resize(kept + take);
        const qint64 got = _socket->read(_buffer.data() + kept, take);
        _buffer.resize(kept + std::max<qint64>(got, 0));
        if (got <= 0) break;
    }
    if (_state == State::Connected && _closeHeld) close();
}

void SocketManager::receiveBytes(const QByteArray &bytes) {
    if (_state == State::Closed || _state == State::Failed) return;
    _buffer.append(bytes);
    raiseHeld(QDeadlineTimer(QDeadlineTimer::Forever));
}

SocketManager::Held SocketManager::raiseHeld(const QDeadlineTimer &deadline) {
    QPointer<SocketManager> guard(this);
    qsizetype start = 0;
    // A message that comes in many pieces is looked through once, not once a piece.
    qsizetype from = _scanned;
    Held held = Held::Done;
    while (true) {
        const qsizetype end = _buffer.indexOf('\0', from);
        _examined += (end < 0 ? _buffer.size() : end + 1) - from;
        if (end < 0) {
            from = _buffer.size();
            break;
        }
        if (start > 0 && deadline.hasExpired()) {
            held = Held::More;
            from = end;
            break;
        }
        const QString message = QString::fromUtf8(_buffer.constData() + start, end - start);
        start = end + 1;
        from = start;
        const QString text = Base64::Decode(message);
        if (_authWait->isActive() && text.contains(QLatin1String("auth"))) _authWait->stop();
        raise(GameEvent::Data_Received, text);
        // A listener may have closed the connection or dropped this client.
        if (!guard || _state == State::Closed || _state == State::Failed) return Held::Gone;
    }
    _buffer.remove(0, start);
    _scanned = from - start;
    if (held == Held::Done && _buffer.size() > MAX_PENDING_BYTES) {
        fail();
        return Held::Gone;
    }
    return held;
}

bool SocketManager::keepAliveRunning() const {
    return _keepAlive && _keepAlive->isActive();
}

void SocketManager::cleanUp() {
    _listening = false;
    _socket->disconnect(this);
    stopWaits();
    if (_keepAlive) {
        _keepAlive->stop();
        _keepAlive->disconnect(this);
    }
}

void SocketManager::abort() {
    cleanUp();
    _state = State::Closed;
    _buffer.clear();
    _scanned = 0;
    _authLine.clear();
    _socket->abort();
}

void SocketManager::raise(const QString &type, const QString &data) {
    if (_listening) emit gameEvent(GameEvent(type, data));
}
