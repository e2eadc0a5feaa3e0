#pragma once

#include "GameEvent.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <utility>

class QTcpSocket;
class QTimer;

// The client side of one connection to the socket server. The first message
// is the auth line in clear; every later line goes, and every server message
// comes, as Base64 text; each message ends with a zero byte. It reports
// "connected", "dataReceived", "connectionError" and "connectionClosed" and
// never reconnects: one instance serves one connection.
class SocketManager : public QObject {
    Q_OBJECT
public:
    using Credentials = std::pair<QString, QString>;
    using CredentialSource = std::function<Credentials()>;

    static constexpr int KEEP_ALIVE_MS = 30000;
    // Bytes held without a zero byte before the connection counts as broken.
    static constexpr qsizetype MAX_PENDING_BYTES = 1024 * 1024;

    // The credentials are read at the moment of connecting; by default the
    // table screen's _a and _c.
    explicit SocketManager(QObject *parent = nullptr);
    explicit SocketManager(CredentialSource credentials, QObject *parent = nullptr);
    ~SocketManager() override;

    void setKeepAliveInterval(int ms) { _keepAliveMs = ms; }
    int keepAliveInterval() const { return _keepAliveMs; }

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

    bool isConnected() const { return _state == State::Connected; }
    bool keepAliveRunning() const;
    // Bytes received and held until their zero byte arrives.
    qsizetype pendingBytes() const { return _buffer.size(); }

signals:
    void gameEvent(const GameEvent &event);

private:
    enum class State { Created, Connecting, Connected, Closed, Failed };

    void onConnect();
    void onClose();
    void onIOError(QAbstractSocket::SocketError error);
    void onSocketData();
    void fail();
    void writeMessage(const QByteArray &bytes);
    void raise(const QString &type, const QString &data = QString());
    static bool safeCredential(const QString &word);

    CredentialSource _credentials;
    QTcpSocket *_socket = nullptr;
    QTimer *_keepAlive = nullptr;
    int _keepAliveMs = KEEP_ALIVE_MS;
    State _state = State::Created;
    QByteArray _buffer;
    QByteArray _authLine; // built at connect, sent once the connection is made
    bool _listening = true;
};
