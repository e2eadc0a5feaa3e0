#pragma once

#include "LineSink.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

// One client connection of the socket server: messages end with a zero byte;
// the client's first message is the raw auth line, every later one the Base64
// of a line followed by a line feed. The server's messages are Base64 alone.
// A client that floods, stalls its reading or never authenticates is cut off
// without touching the others.
class LineConnection : public QObject, public LineSink {
    Q_OBJECT
public:
    explicit LineConnection(QTcpSocket *socket, QObject *parent = nullptr);
    ~LineConnection() override;

    void sendLine(const QString &line) override;
    void closeAfter(const QString &line) override;
    void close() override;
    bool isOpen() const;

    static constexpr int MAX_MESSAGE = 16 * 1024;
    static constexpr int MAX_LINE = 2000;
    static constexpr qint64 MAX_UNSENT = 1024 * 1024;
    static constexpr int AUTH_WAIT_MS = 15000;

signals:
    void authLine(const QString &a, const QString &c);
    void lineReceived(const QString &line);
    void closed();

private:
    void onReadyRead();
    void handleMessage(const QByteArray &message);
    void announceClosed();

    QPointer<QTcpSocket> _socket;
    QByteArray _buffer;
    bool _authSeen = false;
    bool _closing = false;
    bool _closedAnnounced = false;
    QTimer _authTimer;
};
