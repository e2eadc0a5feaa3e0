#pragma once

#include <QAbstractHttpServer>
#include <QHash>
#include <QStringList>

class QSslCertificate;
class QSslKey;

// A picture host over https on 127.0.0.1 (a port the system picks), with a
// certificate the test hands it. Serves the bytes set per path and records
// the paths asked for.
class FakePictureHost : public QAbstractHttpServer {
    Q_OBJECT
public:
    explicit FakePictureHost(QObject *parent = nullptr);
    bool start(const QSslCertificate &certificate, const QSslKey &key);
    QString url() const;

    void setBytes(const QString &path, const QByteArray &bytes) { _bytes.insert(path, bytes); }
    QStringList requested() const { return _requested; }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    quint16 _port = 0;
    QHash<QString, QByteArray> _bytes;
    QStringList _requested;
};
