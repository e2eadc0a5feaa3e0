#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

// A socket server on 127.0.0.1 (port chosen by the system) that speaks the
// client's framing: messages end with a zero byte; the first message from a
// client is the raw auth line, later ones are Base64 lines ending in a line
// feed. One client at a time: a new connection becomes the current client.
class FakeSocketServer : public QObject {
    Q_OBJECT
public:
    explicit FakeSocketServer(QObject *parent = nullptr);

    quint16 port() const { return _server.serverPort(); }
    bool hasClient() const { return _client && _client->state() == QAbstractSocket::ConnectedState; }
    int connectionCount() const { return _connections; }

    // Base64 of the line, then the zero byte.
    void sendLine(const QString &line);
    // Bytes exactly as given (add the zero byte yourself).
    void sendRaw(const QByteArray &bytes);
    void closeClient();
    // Stops listening, so that a connect is refused.
    void stopListening() { _server.close(); }

    // The first message, without its zero byte and trailing line feed.
    QString authLine() const { return _authLine; }
    // The later messages decoded, without their line feed.
    QStringList receivedLines() const { return _lines; }
    // Every message of the current client as sent, without the zero byte.
    QList<QByteArray> receivedRaw() const { return _raw; }
    void clearReceived();

signals:
    void clientConnected();
    void lineReceived(const QString &line);
    void clientDisconnected();

private:
    void onNewConnection();
    void onReadyRead();

    QTcpServer _server;
    QPointer<QTcpSocket> _client;
    QByteArray _buffer;
    QString _authLine;
    QStringList _lines;
    QList<QByteArray> _raw;
    int _connections = 0;
};
