/*
 * Serves pictures from memory on the loopback address. A start() call has to succeed first,
 * because url() and installAsStaticHost() use the port it obtained. Requests are noted whether or
 * not a picture is found.
 */
#include "FakePictureHost.h"

#include "util/BuildSettings.h"

#include <QBuffer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QImage>
#include <QPainter>
#include <QSslCertificate>
#include <QSslKey>

bool FakePictureHost::start() {
    _port = listen(QHostAddress::LocalHost, 0);
    return _port != 0;
}

bool FakePictureHost::start(const QSslCertificate &certificate, const QSslKey &key) {
    if (certificate.isNull() || key.isNull()) return false;
    // Must precede listen(), which decides from this setup whether connections are encrypted.
    sslSetup(certificate, key);
    _secure = true;
    return start();
}

QString FakePictureHost::url() const {
    return QStringLiteral("%1://127.0.0.1:%2").arg(_secure ? "https" : "http").arg(_port);
}

void FakePictureHost::installAsStaticHost() const {
    BuildSettings s = BuildSettings::current();
    s.staticUrl = url();
    BuildSettings::setForTest(s);
}

QByteArray FakePictureHost::pngOf(int width, int height, const QColor &colour) {
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so without this the corners around the disc would
    // hold random data.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(QPen(colour.darker(150), 2));
    // The inset of 1 leaves room for the outer half of the 2 wide pen.
    painter.drawEllipse(QRectF(1, 1, width - 2, height - 2));
    painter.end();
    return png(image);
}

QByteArray FakePictureHost::png(const QImage &image) {
    return encoded(image, "PNG");
}

QByteArray FakePictureHost::encoded(const QImage &image, const char *format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

bool FakePictureHost::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) {
    // Kept encoded to match the keys given to setPicture(): "a%20b.png" would not be found as "a
    // b.png".
    const QString path = request.url().path(QUrl::FullyEncoded);
    _requested << path;
    QHttpServerResponder responder = makeResponder(request, socket);
    const auto found = _pictures.constFind(path);
    if (found == _pictures.constEnd())
        responder.write(QHttpServerResponder::StatusCode::NotFound);
    else
        responder.write(*found, "image/png");
    return true;
}
