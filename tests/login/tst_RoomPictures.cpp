// Room pictures come from the secure payment host over https: the client
// verifies the host's certificate against the system's authorities and the
// extra CA file of the build, and never ignores an SSL error.
#include "FakePictureHost.h"
#include "TestCertificates.h"
#include "TestWaits.h"

#include "login/RoomElement.h"
#include "util/BuildSettings.h"
#include "util/WebClient.h"

#include <QBuffer>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImage>
#include <QtTest>
#include <memory>

class tst_RoomPictures : public QObject {
    Q_OBJECT
    TestCertificates _certificates;
    QByteArray _png;

    static QByteArray png(const QSize &size) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(QColor(0x20, 0x80, 0xC0));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

private slots:
    void initTestCase() {
        QVERIFY2(_certificates.make(), qPrintable(_certificates.error()));
        _png = png(QSize(48, 40));
    }

    void pictureOverTls_data() {
        QTest::addColumn<QString>("trust");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("test authority trusted") << "ca" << true;
        QTest::newRow("no extra authority") << "" << false;
        QTest::newRow("another authority") << "other" << false;
    }
    void pictureOverTls() {
        QFETCH(QString, trust);
        QFETCH(bool, loaded);
        // A fresh host each time, so no connection of an earlier row is reused.
        FakePictureHost host;
        QVERIFY(host.start(_certificates.serverCertificate(), _certificates.serverKey()));
        host.setPicture("/static/images/gifts/spade.png", _png);

        BuildSettings s = BuildSettings::defaults();
        s.paymentUrl = host.url();
        s.extraCaFile = trust == "ca"      ? _certificates.caFile()
                        : trust == "other" ? _certificates.otherCaFile()
                                           : "";
        BuildSettings::setForTest(s);
        QCOMPARE(RoomElement::pictureAddress("spade"), host.url() + "/static/images/gifts/spade.png");

        QGraphicsScene scene;
        auto *tile = new RoomElement("spade", 1, "Beginners", 1, 10);
        scene.addItem(tile);
        QVERIFY(tile->isBuilt());

        if (loaded) {
            QTRY_VERIFY_WITH_TIMEOUT(tile->picture(), GENEROUS_WAIT_MS);
            QCOMPARE(tile->picture()->pixmap().size(), QSize(48, 40));
            // Unscaled, centred across the box near its top.
            QCOMPARE(tile->picture()->mapToItem(tile, QPointF(0, 0)).x(), RoomElement::BOX.center().x() - 24);
            QCOMPARE(host.requested(), QStringList{"/static/images/gifts/spade.png"});
        } else {
            // The same address asked again ends in an error once the handshake is refused.
            bool done = false, ok = true;
            WebClient::instance().getBytes(RoomElement::pictureAddress("spade"), this,
                                           [&](bool success, const QByteArray &) {
                                               done = true;
                                               ok = success;
                                           });
            QTRY_VERIFY_WITH_TIMEOUT(done, GENEROUS_WAIT_MS);
            QVERIFY(!ok);
            QVERIFY(!tile->picture());
            QVERIFY(host.requested().isEmpty());
        }
    }
};

QTEST_MAIN(tst_RoomPictures)
#include "tst_RoomPictures.moc"
