#include "FakeWebService.h"

#include "util/BoldFace.h"
#include "util/Fonts.h"
#include "util/FormEncoder.h"
#include "util/FrameTicker.h"
#include "util/GameView.h"
#include "util/KeyValueStore.h"
#include "util/Tween.h"
#include "util/WebClient.h"
#include "util/XmlDoc.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QtTest>

class tst_Runtime : public QObject {
    Q_OBJECT
    FakeWebService *_web = nullptr;

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        _web = new FakeWebService(this);
        QVERIFY(_web->start());
    }

    void fontsMapToTheEmbeddedFamily() {
        QVERIFY(Fonts::registerFonts());
        QCOMPARE(Fonts::family(), QStringLiteral("Tahoma"));
        const QFont regular = Fonts::font(Fonts::Regular, 16);
        const QFont bold = Fonts::font(Fonts::Bold, 16);
        QCOMPARE(QFontInfo(regular).family(), QStringLiteral("Tahoma"));
        QCOMPARE(regular.pixelSize(), 16);
        QVERIFY(!regular.bold());
        QVERIFY(bold.bold());
    }

    // The registered bold keeps the bold file's widths but carries clearly
    // more ink than that file's thin strokes.
    void boldIsHeavierAtTheBoldWidths_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("12 chat sender") << 12 << "bob: nice hand";
        QTest::newRow("16 stand up") << 16 << "Stand up ";
        QTest::newRow("20 title") << 20 << "Rejoin the game";
        QTest::newRow("28 romanian") << 28 << QString::fromUtf8("Ieșire țară WAVE");
    }
    void boldIsHeavierAtTheBoldWidths() {
        QFETCH(int, size);
        QFETCH(QString, text);
        QFile file(QStringLiteral(":/fonts/tahomabd.ttf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QRawFont shipped(file.readAll(), size, QFont::PreferNoHinting);
        QVERIFY(shipped.isValid());
        const QFont bold = Fonts::font(Fonts::Bold, size);

        qreal shippedWidth = 0;
        for (const QPointF &a : shipped.advancesForGlyphIndexes(shipped.glyphIndexesForString(text)))
            shippedWidth += a.x();
        const qreal width = QFontMetricsF(bold).horizontalAdvance(text);
        QVERIFY2(qAbs(width - shippedWidth) <= shippedWidth * 0.01,
                 qPrintable(QStringLiteral("%1 against %2").arg(width).arg(shippedWidth)));

        auto ink = [&](auto draw) {
            QImage image(int(width) + 20, size * 2, QImage::Format_Grayscale8);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::black);
            draw(p, QPointF(5, size * 1.4));
            p.end();
            qint64 sum = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    sum += 255 - qGray(image.pixel(x, y));
            return sum;
        };
        const qint64 registered = ink([&](QPainter &p, QPointF at) {
            p.setFont(bold);
            p.drawText(at, text);
        });
        const qint64 thin = ink([&](QPainter &p, QPointF at) {
            QPainterPath path;
            qreal x = 0;
            const QList<quint32> glyphs = shipped.glyphIndexesForString(text);
            const QList<QPointF> advances = shipped.advancesForGlyphIndexes(glyphs);
            for (int i = 0; i < glyphs.size(); ++i) {
                path.addPath(shipped.pathForGlyph(glyphs[i]).translated(at.x() + x, at.y()));
                x += advances[i].x();
            }
            p.fillPath(path, Qt::black);
        });
        QVERIFY2(registered > thin * 13 / 10,
                 qPrintable(QStringLiteral("%1 against %2").arg(registered).arg(thin)));
    }

    // The face the build grows is the one the shipped file gives at the
    // registered strengths.
    void registeredBoldIsTheShippedFileGrown() {
        QFile file(QStringLiteral(":/fonts/tahomabd.ttf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray grown =
            BoldFace::embolden(file.readAll(), Fonts::BoldStemGrowth, Fonts::BoldBarGrowth);
        QVERIFY(QRawFont(grown, 16).isValid());
        QCOMPARE(Fonts::boldFaceData(), grown);
    }

    // Whatever it cannot read it hands back untouched; cut anywhere, the
    // bold file never makes it read past its end.
    void boldFaceLeavesWhatItCannotRead() {
        QFile file(QStringLiteral(":/fonts/tahomabd.ttf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ttf = file.readAll();
        QCOMPARE(BoldFace::embolden(QByteArray(), 0.06, 0.03), QByteArray());
        QCOMPARE(BoldFace::embolden(QByteArray("not a font at all"), 0.06, 0.03),
                 QByteArray("not a font at all"));
        for (qsizetype cut : {qsizetype(12), qsizetype(200), ttf.size() / 3, ttf.size() - 1}) {
            const QByteArray part = ttf.left(cut);
            QCOMPARE(BoldFace::embolden(part, 0.06, 0.03), part);
        }
        const QByteArray derived = BoldFace::embolden(ttf, 0.06, 0.03);
        QVERIFY(derived != ttf);
        QVERIFY(QRawFont(derived, 16).isValid());
    }

    void windowFitsTheScreen_data() {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("client");
        const QMargins titled(8, 32, 8, 8);
        QTest::newRow("large screen") << QSize(1920, 1040) << titled << QSize(1280, 720);
        QTest::newRow("just fits with the frame") << QSize(1296, 760) << titled << QSize(1280, 720);
        QTest::newRow("one pixel short") << QSize(1296, 759) << titled << QSize(1278, 718);
        QTest::newRow("1280 x 720 screen") << QSize(1280, 720) << titled << QSize(1208, 679);
        QTest::newRow("1024 x 768") << QSize(1024, 768) << titled << QSize(1008, 567);
        QTest::newRow("800 x 480 framed") << QSize(800, 480) << titled << QSize(782, 439);
        QTest::newRow("800 x 480 no frame") << QSize(800, 480) << QMargins() << QSize(800, 450);
    }
    void windowFitsTheScreen() {
        QFETCH(QSize, available);
        QFETCH(QMargins, frame);
        QFETCH(QSize, client);
        const QSize size = GameView::fittingSize(available, frame);
        QCOMPARE(size, client);
        QVERIFY(size.grownBy(frame).width() <= available.width());
        QVERIFY(size.grownBy(frame).height() <= available.height());
    }

    void formEncoding_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("plus and ampersand") << "a+b&c=d";
        QTest::newRow("blanks") << "two  words ";
        QTest::newRow("base64") << "QUJD+/9=";
        QTest::newRow("romanian and euro") << QString::fromUtf8("șțăîâ €");
        QTest::newRow("percent") << "100%25";
        QTest::newRow("empty") << "";
    }
    void formEncoding() {
        QFETCH(QString, value);
        const QByteArray body = FormEncoder::encode({{"k&ey", value}, {"x", "1"}});
        QVERIFY(!body.contains('+'));
        QCOMPARE(body.count('&'), 1);

        _web->clearRequests();
        bool done = false;
        QString reply;
        _web->setReply("/echo", QString::fromUtf8("réponse ok"));
        WebClient::instance().post(_web->url() + "/echo", {{"k&ey", value}, {"x", "1"}}, this,
                                   [&](bool ok, const QString &text) {
                                       done = ok;
                                       reply = text;
                                   });
        QTRY_VERIFY(done);
        QCOMPARE(reply, QString::fromUtf8("réponse ok"));
        const auto req = _web->requestsTo("/echo");
        QCOMPARE(req.size(), 1);
        QCOMPARE(req.first().method, QStringLiteral("POST"));
        QCOMPARE(req.first().fields, (QList<QPair<QString, QString>>{{"k&ey", value}, {"x", "1"}}));

        _web->clearRequests();
        done = false;
        WebClient::instance().get(_web->url() + "/echo", {{"q", value}}, this,
                                  [&](bool ok, const QString &) { done = ok; });
        QTRY_VERIFY(done);
        QCOMPARE(_web->requestsTo("/echo").first().method, QStringLiteral("GET"));
        QCOMPARE(_web->requestsTo("/echo").first().field("q"), value);
    }

    void failuresAreInputOutputErrors_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("ok");
        QTest::newRow("200") << 200 << true;
        QTest::newRow("302 without target") << 204 << true;
        QTest::newRow("400") << 400 << false;
        QTest::newRow("404") << 404 << false;
        QTest::newRow("500") << 500 << false;
    }
    void failuresAreInputOutputErrors() {
        QFETCH(int, status);
        QFETCH(bool, ok);
        _web->setStatus("/status", status);
        _web->setReply("/status", "body");
        int calls = 0;
        bool result = !ok;
        QString text = "unset";
        WebClient::instance().post(_web->url() + "/status", {}, this, [&](bool success, const QString &t) {
            ++calls;
            result = success;
            text = t;
        });
        QTRY_COMPARE(calls, 1);
        QCOMPARE(result, ok);
        if (!ok) QCOMPARE(text, QString());
    }

    void refusedConnectionIsAnError() {
        bool called = false, result = true;
        WebClient::instance().post("http://127.0.0.1:1/x", {}, this, [&](bool ok, const QString &) {
            called = true;
            result = ok;
        });
        QTRY_VERIFY(called);
        QVERIFY(!result);
    }

    void droppedReceiverHearsNothing() {
        auto *receiver = new QObject;
        int calls = 0;
        _web->clearRequests();
        WebClient::instance().post(_web->url() + "/late", {}, receiver,
                                   [&](bool, const QString &) { ++calls; });
        delete receiver;
        int witness = 0;
        WebClient::instance().post(_web->url() + "/late", {}, this,
                                   [&](bool, const QString &) { ++witness; });
        QTRY_COMPARE(_web->requestsTo("/late").size(), 2);
        QTRY_COMPARE(witness, 1);
        QCOMPARE(calls, 0);
    }

    void xmlByChildName() {
        XmlDoc doc("<anything><a>tok1</a><c>tok2</c><list><i>1</i><i>2</i></list></anything>");
        QVERIFY(doc.isValid());
        QCOMPARE(doc.text("a"), QStringLiteral("tok1"));
        QCOMPARE(doc.text("missing"), QString());
        QCOMPARE(XmlDoc::children(doc.root().firstChildElement("list"), "i").size(), 2);
        XmlDoc broken("not xml");
        QVERIFY(!broken.isValid());
        QCOMPARE(broken.text("a"), QString());
    }

    void storeIsPrivateAndDurable() {
        KeyValueStore &store = KeyValueStore::instance();
        QFile::remove(store.filePath());
        store.reload();
        QVERIFY(store.value("cid").isEmpty());
        store.setValue("cid", "secret-cid");
        store.setValue("language", "ro");
        QVERIFY(store.flush());
        const QFileDevice::Permissions perms = QFile::permissions(store.filePath());
        QVERIFY(perms.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(perms & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                          QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        store.setValue("cid", "unflushed");
        store.reload();
        QCOMPARE(store.value("cid"), QStringLiteral("secret-cid"));
        QCOMPARE(store.value("language"), QStringLiteral("ro"));
    }

    void tickerRunsOnlyWhileSomethingListens() {
        FrameTicker &ticker = FrameTicker::instance();
        QVERIFY(!ticker.isRunning());
        int ticks = 0;
        auto *owner = new QObject;
        const int id = ticker.subscribe(owner, [&] { ++ticks; });
        QVERIFY(ticker.isRunning());
        ticker.tick();
        QCOMPARE(ticks, 1);
        ticker.unsubscribe(id);
        QVERIFY(!ticker.isRunning());
        ticker.subscribe(owner, [&] { ++ticks; });
        delete owner; // the owner's end removes its callback
        QVERIFY(!ticker.isRunning());
        ticker.tick();
        QCOMPARE(ticks, 1);
    }

    void tweenEndsAndCallsBack() {
        QObject target;
        target.setObjectName("a");
        bool done = false;
        auto *item = new QTimer(&target); // any object with a numeric property
        item->setInterval(0);
        QAbstractAnimation *anim =
            Tween::to(item, "interval", 100, 200, QEasingCurve::Linear, 50, [&] { done = true; });
        anim->setCurrentTime(150);
        QCOMPARE(item->interval(), 50);
        anim->setCurrentTime(250);
        QCOMPARE(item->interval(), 100);
        QVERIFY(done);
    }
};

QTEST_MAIN(tst_Runtime)
#include "tst_Runtime.moc"
