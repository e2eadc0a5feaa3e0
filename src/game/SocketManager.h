#pragma once

#include "GameEvent.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <utility>

class QDeadlineTimer;
class QTcpSocket;
class QTimer;

// The client side of one connection to the socket server. The first message
// is the auth line in clear; every later line goes, and every server message
// comes, as Base64 text; each message ends with a zero byte. It reports
// "connected", "dataReceived", "connectionError" and "connectionClosed" and
// never reconnects: one instance serves one connection.
//
// A connection not made within the connect time-out, or made but without an
// auth reply (the first text that holds "auth", as the screens read it) within
// the auth time-out, fails as an I/O error would. Once the reply has come the
// server may stay silent for good. What the socket brings is raised a slice of
// a few milliseconds at a time, so a flood leaves the event loop its turns.
class SocketManager : public QObject {
    Q_OBJECT
public:
    using Credentials = std::pair<QString, QString>;
    using CredentialSource = std::function<Credentials()>;

    static constexpr int KEEP_ALIVE_MS = 30000;
    static constexpr int CONNECT_TIMEOUT_MS = 20000;
    static constexpr int AUTH_TIMEOUT_MS = 30000;
    // How long one turn of the event loop may spend raising received messages.
    static constexpr int SLICE_MS = 5;
    // Bytes held without a zero byte before the connection counts as broken.
    static constexpr qsizetype MAX_PENDING_BYTES = 1024 * 1024;

    // The credentials are read at the moment of connecting; by default the
    // table screen's _a and _c.
    explicit SocketManager(QObject *parent = nullptr);
    explicit SocketManager(CredentialSource credentials, QObject *parent = nullptr);
    ~SocketManager() override;

    void setKeepAliveInterval(int ms) { _keepAliveMs = ms; }
    int keepAliveInterval() const { return _keepAliveMs; }
    // Also for a wait already running, which starts again with the new length.
    void setConnectTimeout(int ms);
    void setAuthTimeout(int ms);
    int connectTimeout() const;
    int authTimeout() const;

    void connect(const QString &host, quint16 port);
    // While connected: sends the line as Base64 and a line feed; otherwise drops it.
    void sendData(const QString &text);
    // While connected: closes, raises "connectionClosed", stops the keep-alive.
    void disConnect();
    // Removes the listeners and stops the keep-alive; the socket stays as it is.
    void cleanUp();
    // Ends the connection at once in every state, connecting included, and
    // raises nothing, then or later. For an owner that is being dropped.
    void abort();

    // The framing of what arrives: bytes are held until their zero byte, and
    // each message is decoded whole and reported, all before it returns. Also
    // fed directly by the router benchmark.
    void receiveBytes(const QByteArray &bytes);

    bool isConnected() const { return _state == State::Connected; }
    bool keepAliveRunning() const;
    // Bytes received and held until their zero byte arrives.
    qsizetype pendingBytes() const { return _buffer.size(); }
    // Bytes the framing has looked through for a zero byte, in all.
    qsizetype bytesExamined() const { return _examined; }

signals:
    void gameEvent(const GameEvent &event);

private:
    enum class State { Created, Connecting, Connected, Closed, Failed };
    enum class Held { Done, More, Gone };

    void onConnect();
    void onClose();
    void onIOError(QAbstractSocket::SocketError error);
    void onSocketData();
    void readSlice();
    Held raiseHeld(const QDeadlineTimer &deadline);
    void close();
    void stopWaits();
    void fail();
    void writeMessage(const QByteArray &bytes);
    void raise(const QString &type, const QString &data = QString());
    static bool safeCredential(const QString &word);

    CredentialSource _credentials;
    QTcpSocket *_socket = nullptr;
    QTimer *_keepAlive = nullptr;
    QTimer *_connectWait = nullptr;
    QTimer *_authWait = nullptr;
    QTimer *_nextSlice = nullptr; // a zero wait: the next slice after the loop's turn
    int _keepAliveMs = KEEP_ALIVE_MS;
    State _state = State::Created;
    QByteArray _buffer;
    qsizetype _scanned = 0; // bytes at the front of _buffer already known to hold no zero byte
    qsizetype _examined = 0;
    QByteArray _authLine; // built at connect, sent once the connection is made
    bool _listening = true;
    bool _closeHeld = false; // the server closed while messages it sent before are still held
};
