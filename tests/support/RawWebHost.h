#pragma once

#include <QByteArray>
#include <QHash>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// A web host on 127.0.0.1 (a port the system picks) that misbehaves on
// purpose, per path: it stays silent, stalls in the middle of a body, trickles
// a body a few bytes at a time, streams a large body without a length, or
// redirects. Any other path is answered 404. Given a certificate, it also
// speaks https on the same port to a client that opens with a TLS handshake.
class RawWebHost : public QTcpServer {
    Q_OBJECT
public:
    enum class Kind { Body, Silent, StallMidBody, Trickle, Stream, Redirect };
    struct Answer {
        Kind kind = Kind::Body;
        QByteArray body;           // Body, StallMidBody (the part sent), Trickle
        qint64 size = 0;           // Stream: bytes sent before the host closes;
                                   // StallMidBody: the length declared, when larger
        bool declareLength = true; // Body, Stream: a Content-Length header
        int intervalMs = 0;        // Trickle: between two bytes
        QByteArray location;       // Redirect
    };

    explicit RawWebHost(QObject *parent = nullptr);
    bool start();
    QString url() const;
    void setCertificate(const QSslCertificate &certificate, const QSslKey &key) {
        _certificate = certificate;
        _key = key;
    }

    void answer(const QString &path, const Answer &answer) { _answers.insert(path, answer); }
    // Connections the client has closed before the host was done with them.
    int droppedByClient() const { return _dropped; }
    // Streams whose connection has not closed yet.
    int streamsOpen() const { return _streamsOpen; }
    qint64 streamedBytes() const { return _streamed; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void onConnection();
    void respond(QTcpSocket *socket, const QString &path);
    void stream(QTcpSocket *socket);

    QHash<QString, Answer> _answers;
    int _dropped = 0;
    int _streamsOpen = 0;
    qint64 _streamed = 0;
    QSslCertificate _certificate;
    QSslKey _key;
};
