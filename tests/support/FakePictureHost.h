#pragma once

#include <QAbstractHttpServer>
#include <QColor>
#include <QHash>
#include <QStringList>

class QImage;
class QSslCertificate;
class QSslKey;

// A picture host on 127.0.0.1 (a port the system picks), plain or over https
// with a certificate the test hands it: bytes per path, 404 for any other
// path, and the path of every request as it was sent (percent-encoded).
class FakePictureHost : public QAbstractHttpServer {
    Q_OBJECT
public:
    explicit FakePictureHost(QObject *parent = nullptr) : QAbstractHttpServer(parent) {}
    bool start();
    bool start(const QSslCertificate &certificate, const QSslKey &key);
    QString url() const;
    // Points the client's static-asset host here.
    void installAsStaticHost() const;

    // The path as it arrives on the wire, e.g. "/images/ui/payment/a%20b.png".
    void setPicture(const QString &encodedPath, const QByteArray &bytes) {
        _pictures.insert(encodedPath, bytes);
    }
    QStringList requested() const { return _requested; }
    // A coloured disc of the size, as PNG bytes.
    static QByteArray pngOf(int width, int height, const QColor &colour);
    static QByteArray png(const QImage &image);
    // The image's file in the format Qt names ("PNG", "JPEG", "BMP" ...).
    static QByteArray encoded(const QImage &image, const char *format);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override {}

private:
    quint16 _port = 0;
    bool _secure = false;
    QHash<QString, QByteArray> _pictures;
    QStringList _requested;
};
