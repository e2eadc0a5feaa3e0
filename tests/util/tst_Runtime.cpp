/*
 * Exercises the util classes in one program: fonts, window fit, web requests, XML, picture
 * decoding, the stored record, frame ticks and tweens. Requests go through the shared WebClient to
 * two hosts started in initTestCase: _web records what it receives and gives plain replies, while
 * _raw gives awkward ones that stay silent, trickle, run on or redirect. Replies arrive through
 * the event loop, so a test starts its request, waits with a QTRY macro and then checks what the
 * callback stored. WebClient and BuildSettings keep their state between tests, so a test that
 * changes a time-out, a deadline or a setting puts the usual value back right after starting its
 * request.
 */
#include "FakePictureHost.h"
#include "FakeWebService.h"
#include "RawWebHost.h"
#include "TestCertificates.h"
#include "TestWaits.h"

#include "util/BoldFace.h"
#include "util/BuildSettings.h"
#include "util/Fonts.h"
#include "util/FormEncoder.h"
#include "util/FrameTicker.h"
#include "util/GameView.h"
#include "util/KeyValueStore.h"
#include "util/PictureLoader.h"
#include "util/Tween.h"
#include "util/WebClient.h"
#include "util/XmlDoc.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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
    RawWebHost *_raw = nullptr;
    TestCertificates _certificates;

    // What became of one request. calls tells a reply that hasn't come (0) from one delivered
    // twice (2), and size starts at -1 so that an empty reply, which gives 0, differs from no
    // reply.
    struct Outcome {
        int calls = 0;
        bool ok = false;
        qsizetype size = -1;
    };
    // Asks the raw host for a path: text through GET or POST, or raw bytes.
    Outcome *ask(const QString &how, const QString &path) {
        // On the heap because the callbacks run after ask has returned. The caller owns it and has
        // to keep it until the reply has come, since the lambdas hold the bare pointer.
        auto *outcome = new Outcome;
        const auto text = [outcome](bool ok, const QString &t) {
            ++outcome->calls;
            outcome->ok = ok;
            // Counts UTF-16 units here but bytes in the getBytes branch. The two agree for ASCII
            // bodies, which is what lets the tests compare size with the length the host sent.
            outcome->size = t.size();
        };
        const QString address = _raw->url() + path;
        // Words other than "post" and "get" end in the getBytes branch, so a misspelt word in a
        // row asks for bytes without any complaint.
        if (how == QLatin1String("post"))
            WebClient::instance().post(address, {{"a", "1"}}, this, text);
        else if (how == QLatin1String("get"))
            WebClient::instance().get(address, {}, this, text);
        else
            WebClient::instance().getBytes(address, this, [outcome](bool ok, const QByteArray &b) {
                ++outcome->calls;
                outcome->ok = ok;
                outcome->size = b.size();
            });
        return outcome;
    }

private slots:
    void initTestCase() {
        // Moves QStandardPaths to its separate test locations, so it has to come before anything
        // asks for a path.
        QStandardPaths::setTestModeEnabled(true);
        _web = new FakeWebService(this);
        // When a check in initTestCase fails, Qt Test runs none of the test functions, so the
        // others can use both hosts without testing the pointers.
        QVERIFY(_web->start());
        _raw = new RawWebHost(this);
        QVERIFY(_raw->start());
        QVERIFY2(_certificates.make(), qPrintable(_certificates.error()));
        // Lets the raw host answer https as well, which the "other scheme" row of
        // redirectsStayInPlace needs.
        _raw->setCertificate(_certificates.serverCertificate(), _certificates.serverKey());
    }

    void fontsMapToTheEmbeddedFamily() {
        // The one call to registerFonts in this class. The font tests further down use Fonts
        // without repeating it, so this one should stay ahead of them.
        QVERIFY(Fonts::registerFonts());
        QCOMPARE(Fonts::family(), QStringLiteral("Tahoma"));
        const QFont regular = Fonts::font(Fonts::Regular, 16);
        const QFont bold = Fonts::font(Fonts::Bold, 16);
        // QFontInfo reports the font that was really matched, while QFont::family only repeats the
        // request. A fallback to another family would therefore show up here.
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
        // Reads the bold file directly, past the font database, to get the face as it was before
        // growing. Without hinting its advances aren't fitted to whole pixels.
        const QRawFont shipped(file.readAll(), size, QFont::PreferNoHinting);
        QVERIFY(shipped.isValid());
        const QFont bold = Fonts::font(Fonts::Bold, size);

        qreal shippedWidth = 0;
        for (const QPointF &a : shipped.advancesForGlyphIndexes(shipped.glyphIndexesForString(text)))
            shippedWidth += a.x();
        const qreal width = QFontMetricsF(bold).horizontalAdvance(text);
        // Allows one percent of the shipped width: where the file gives 200 pixels, the registered
        // face may give 198 to 202.
        QVERIFY2(qAbs(width - shippedWidth) <= shippedWidth * 0.01,
                 qPrintable(QStringLiteral("%1 against %2").arg(width).arg(shippedWidth)));

        // Draws black text on white and adds up the darkness of the pixels: a white one counts 0,
        // a black one 255, a smoothed edge something between. Both faces get the same image size
        // and the same starting point, so the two sums can be compared.
        auto ink = [&](auto draw) {
            // Leaves room around the text, which starts 5 pixels in. At size 20 the image is 40
            // high with the baseline at 28, so 12 pixels remain for what hangs below it.
            QImage image(int(width) + 20, size * 2, QImage::Format_Grayscale8);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::black);
            draw(p, QPointF(5, size * 1.4));
            // The painter has to be finished with the image before its pixels are read.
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
        // Fills the file's own glyph outlines and doesn't go through a QFont, so the registered
        // face can't take the place of the shipped one. Each outline is moved right by the sum of
        // the advances before it.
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
        // Asks for more than 30 percent extra ink: a thin sum of 100000 needs a registered one
        // above 130000. Multiplying comes first because 13 / 10 alone would be 1 in whole numbers.
        QVERIFY2(registered > thin * 13 / 10,
                 qPrintable(QStringLiteral("%1 against %2").arg(registered).arg(thin)));
    }

    // The face the build grows is the one the shipped file gives at the
    // registered strengths.
    void registeredBoldIsTheShippedFileGrown() {
        QFile file(QStringLiteral(":/fonts/tahomabd.ttf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Grows the file a second time with the constants of Fonts and compares byte for byte.
        // embolden therefore has to give the same bytes for the same input, and a new strength
        // belongs in those constants.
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
        // The cuts run from the first 12 bytes to one byte short of the whole, so a nearly
        // complete file has to be refused just like a stub. The casts give the list a single type,
        // which the loop needs.
        for (qsizetype cut : {qsizetype(12), qsizetype(200), ttf.size() / 3, ttf.size() - 1}) {
            const QByteArray part = ttf.left(cut);
            QCOMPARE(BoldFace::embolden(part, 0.06, 0.03), part);
        }
        // Without these last checks an embolden that returned each input as it came would pass
        // everything above.
        const QByteArray derived = BoldFace::embolden(ttf, 0.06, 0.03);
        QVERIFY(derived != ttf);
        QVERIFY(QRawFont(derived, 16).isValid());
    }

    void windowFitsTheScreen_data() {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("client");
        // Left, top, right and bottom: this frame adds 16 pixels to the width and 40 to the
        // height.
        const QMargins titled(8, 32, 8, 8);
        QTest::newRow("large screen") << QSize(1920, 1040) << titled << QSize(1280, 720);
        // 1296 - 16 = 1280 and 760 - 40 = 720, so the full size fits with nothing to spare.
        QTest::newRow("just fits with the frame") << QSize(1296, 760) << titled << QSize(1280, 720);
        // 759 - 40 leaves 719 for the height. At 16 to 9 that allows a width of 1278.2, cut to
        // 1278, and the height that goes with it is 718.9, cut to 718. Both sides are rounded
        // down, so the result can be a little smaller than the space.
        QTest::newRow("one pixel short") << QSize(1296, 759) << titled << QSize(1278, 718);
        QTest::newRow("1280 x 720 screen") << QSize(1280, 720) << titled << QSize(1208, 679);
        // Here the width decides: 1024 - 16 = 1008, and 1008 * 9 / 16 = 567, well under the 728
        // pixels left in height.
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
        // Checks the rule itself beside the row's own numbers: the window with its frame may not
        // be larger than the available space.
        QVERIFY(size.grownBy(frame).width() <= available.width());
        QVERIFY(size.grownBy(frame).height() <= available.height());
    }

    void formEncoding_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("plus and ampersand") << "a+b&c=d";
        QTest::newRow("blanks") << "two  words ";
        QTest::newRow("base64") << "QUJD+/9=";
        QTest::newRow("romanian and euro") << QString::fromUtf8("șțăîâ €");
        // Looks as if it were encoded already. It has to come back as "100%25" and not as "100%",
        // so the percent sign needs encoding like the rest.
        QTest::newRow("percent") << "100%25";
        QTest::newRow("empty") << "";
    }
    void formEncoding() {
        QFETCH(QString, value);
        // The name holds an ampersand too, so names have to be encoded in the same way as values.
        const QByteArray body = FormEncoder::encode({{"k&ey", value}, {"x", "1"}});
        // A form decoder reads a bare plus as a blank, so neither a blank nor a real plus may be
        // sent as one; both have to be percent-encoded.
        QVERIFY(!body.contains('+'));
        // Two fields need one separator. An ampersand left bare in the name or the value would
        // raise the count and split the field.
        QCOMPARE(body.count('&'), 1);

        _web->clearRequests();
        bool done = false;
        QString reply;
        _web->setReply("/echo", QString::fromUtf8("réponse ok"));
        WebClient::instance().post(_web->url() + "/echo", {{"k&ey", value}, {"x", "1"}}, this,
                                   [&](bool ok, const QString &text) {
                                       // done takes the value of ok, so a failed reply doesn't end
                                       // the wait and the test fails by running out of time.
                                       done = ok;
                                       reply = text;
                                   });
        QTRY_VERIFY_WITH_TIMEOUT(done, GENEROUS_WAIT_MS);
        QCOMPARE(reply, QString::fromUtf8("réponse ok"));
        const auto req = _web->requestsTo("/echo");
        QCOMPARE(req.size(), 1);
        QCOMPARE(req.first().method, QStringLiteral("POST"));
        // Compares the fields as the host decoded them, in the order they were given, which shows
        // that the round trip keeps the text whole.
        QCOMPARE(req.first().fields, (QList<QPair<QString, QString>>{{"k&ey", value}, {"x", "1"}}));

        // The host keeps its requests until they are cleared. Without this, first() below would
        // give the POST from above and not the GET.
        _web->clearRequests();
        done = false;
        WebClient::instance().get(_web->url() + "/echo", {{"q", value}}, this,
                                  [&](bool ok, const QString &) { done = ok; });
        QTRY_VERIFY_WITH_TIMEOUT(done, GENEROUS_WAIT_MS);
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
        // Both values start as something the row doesn't expect, so a check can pass only if the
        // callback has set them.
        bool result = !ok;
        QString text = "unset";
        WebClient::instance().post(_web->url() + "/status", {}, this, [&](bool success, const QString &t) {
            ++calls;
            result = success;
            text = t;
        });
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, GENEROUS_WAIT_MS);
        QCOMPARE(result, ok);
        // The host sends a body with the error status as well, but the caller must get an empty
        // text and can't take an error page for an answer.
        if (!ok) QCOMPARE(text, QString());
    }

    void refusedConnectionIsAnError() {
        bool called = false, result = true;
        // Uses a low port of this machine where normally nothing listens, so the connection is
        // refused without any network. result starts as true and has to be turned by the callback.
        WebClient::instance().post("http://127.0.0.1:1/x", {}, this, [&](bool ok, const QString &) {
            called = true;
            result = ok;
        });
        QTRY_VERIFY_WITH_TIMEOUT(called, GENEROUS_WAIT_MS);
        QVERIFY(!result);
    }

    void droppedReceiverHearsNothing() {
        auto *receiver = new QObject;
        int calls = 0;
        _web->clearRequests();
        WebClient::instance().post(_web->url() + "/late", {}, receiver,
                                   [&](bool, const QString &) { ++calls; });
        // No event loop has run since the request began, so its callback can't have been called
        // yet. From here on the reply finds its receiver gone.
        delete receiver;
        int witness = 0;
        // A second request whose receiver lives on. Waiting for its answer gives a stray callback
        // of the first one time to come; checking calls at once would prove nothing.
        WebClient::instance().post(_web->url() + "/late", {}, this,
                                   [&](bool, const QString &) { ++witness; });
        // Both requests are expected at the host: losing the receiver silences the callback but
        // doesn't keep the request from being sent.
        QTRY_COMPARE_WITH_TIMEOUT(_web->requestsTo("/late").size(), 2, GENEROUS_WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(witness, 1, GENEROUS_WAIT_MS);
        QCOMPARE(calls, 0);
    }

    // A reply without progress ends as an error; one that keeps coming does
    // not, unless it is still coming at the overall deadline.
    void stalledRepliesTimeOut_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("deadline");
        QTest::addColumn<bool>("ok");
        // The usual deadline, which these rows are not meant to reach, so that the transfer
        // time-out alone decides them.
        const int never = WebClient::DEADLINE_MS;
        QTest::newRow("never answers a post") << "post" << int(RawWebHost::Kind::Silent) << never << false;
        QTest::newRow("never answers a get") << "get" << int(RawWebHost::Kind::Silent) << never << false;
        QTest::newRow("stalls in the body")
            << "bytes" << int(RawWebHost::Kind::StallMidBody) << never << false;
        // The gaps of 100 ms stay under the 500 ms time-out, so the reply may take its whole 1.2
        // s. With the 600 ms deadline of the next rows the same reply is cut off about halfway,
        // although it is still making progress.
        QTest::newRow("trickles past the time-out")
            << "get" << int(RawWebHost::Kind::Trickle) << never << true;
        QTest::newRow("trickles past the deadline")
            << "get" << int(RawWebHost::Kind::Trickle) << 600 << false;
        QTest::newRow("bytes trickle past the deadline")
            << "bytes" << int(RawWebHost::Kind::Trickle) << 600 << false;
    }
    void stalledRepliesTimeOut() {
        QFETCH(QString, how);
        QFETCH(int, kind);
        QFETCH(int, deadline);
        QFETCH(bool, ok);
        RawWebHost::Answer answer;
        answer.kind = RawWebHost::Kind(kind);
        answer.body = QByteArray(12, 'b');
        answer.intervalMs = 100; // 1.2 s in all, well past the time-out
        _raw->answer("/slow", answer);
        WebClient::instance().setTransferTimeoutForTest(500);
        WebClient::instance().setDeadlineForTest(deadline);
        QElapsedTimer clock;
        clock.start();
        const std::unique_ptr<Outcome> outcome(ask(how, "/slow"));
        // The usual values come back as soon as the request has started, before any check can
        // leave the function. The request has to take up its limits when it starts, or the short
        // ones would have no effect.
        WebClient::instance().setTransferTimeoutForTest(WebClient::TRANSFER_TIMEOUT_MS);
        WebClient::instance().setDeadlineForTest(WebClient::DEADLINE_MS);
        QTRY_COMPARE_WITH_TIMEOUT(outcome->calls, 1, GENEROUS_WAIT_MS);
        // By the short time-out or deadline, well before the usual ones.
        QVERIFY2(clock.elapsed() < WebClient::TRANSFER_TIMEOUT_MS / 2,
                 qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(outcome->ok, ok);
        // A failed request delivers nothing, even when part of the body had arrived: the size is
        // 0, and not the -1 of a callback that was never called.
        QCOMPARE(outcome->size, ok ? 12 : 0);
        // Waits a little longer so that a second callback, for instance from a deadline that
        // passes after the time-out, would still be counted.
        QTest::qWait(100);
        QCOMPARE(outcome->calls, 1);
    }

    // A body over the limit is an error, with or without a declared length,
    // and the client stops reading it: the host sees the connection dropped.
    void bodiesHaveALimit_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("declared");
        QTest::addColumn<bool>("ok");
        const qint64 text = WebClient::TEXT_LIMIT, bytes = WebClient::BYTES_LIMIT;
        // The limit itself is allowed and one byte more is not. Text and raw bytes have separate
        // limits: the same text + 1 bytes fail as text and pass through getBytes.
        QTest::newRow("text at the limit") << "get" << text << true << true;
        QTest::newRow("text past the limit") << "get" << text + 1 << false << false;
        QTest::newRow("posted text past the limit") << "post" << text + 1 << true << false;
        QTest::newRow("bytes past the text limit") << "bytes" << text + 1 << false << true;
        QTest::newRow("bytes at the limit") << "bytes" << bytes << false << true;
        QTest::newRow("bytes past the limit") << "bytes" << bytes + 1 << true << false;
        QTest::newRow("text without end") << "get" << 16 * text << false << false;
        QTest::newRow("bytes without end, declared") << "bytes" << 16 * text << true << false;
    }
    void bodiesHaveALimit() {
        QFETCH(QString, how);
        QFETCH(qint64, size);
        QFETCH(bool, declared);
        QFETCH(bool, ok);
        RawWebHost::Answer answer;
        answer.kind = RawWebHost::Kind::Stream;
        answer.size = size;
        answer.declareLength = declared;
        _raw->answer("/large", answer);
        // An earlier row's dropped connection may reach the host late.
        QTRY_COMPARE_WITH_TIMEOUT(_raw->streamsOpen(), 0, GENEROUS_WAIT_MS);
        // Read once no stream is open, so that a connection dropped by an earlier row isn't
        // counted for this one.
        const int dropped = _raw->droppedByClient();
        const std::unique_ptr<Outcome> outcome(ask(how, "/large"));
        QTRY_COMPARE_WITH_TIMEOUT(outcome->calls, 1, GENEROUS_WAIT_MS);
        QCOMPARE(outcome->ok, ok);
        QCOMPARE(outcome->size, ok ? size : 0);
        // The drop is checked only for bodies more than twice the larger limit. A shorter one may
        // already have left the host whole when the client hangs up, and the host would then see
        // nothing dropped.
        if (size > 2 * WebClient::BYTES_LIMIT)
            QTRY_COMPARE_WITH_TIMEOUT(_raw->droppedByClient(), dropped + 1, GENEROUS_WAIT_MS);
    }

    // A declared length over the limit ends the request at once, before any
    // of the body: the host sends a little and then nothing, for longer than
    // the test waits.
    void declaredLengthOverTheLimit_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<qint64>("declared");
        QTest::newRow("text") << "get" << WebClient::TEXT_LIMIT + 1;
        QTest::newRow("posted text") << "post" << WebClient::TEXT_LIMIT + 1;
        QTest::newRow("bytes") << "bytes" << WebClient::BYTES_LIMIT + 1;
    }
    void declaredLengthOverTheLimit() {
        QFETCH(QString, how);
        QFETCH(qint64, declared);
        RawWebHost::Answer answer;
        answer.kind = RawWebHost::Kind::StallMidBody;
        answer.body = QByteArray(100, 'b');
        // The declared length is over the limit while the body above has just 100 bytes, so
        // counting what arrives would never reach it.
        answer.size = declared;
        _raw->answer("/declared", answer);
        // Ten minutes, so that the transfer time-out can't end the request and let the row pass
        // for the wrong reason.
        WebClient::instance().setTransferTimeoutForTest(600000);
        const std::unique_ptr<Outcome> outcome(ask(how, "/declared"));
        WebClient::instance().setTransferTimeoutForTest(WebClient::TRANSFER_TIMEOUT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(outcome->calls, 1, GENEROUS_WAIT_MS);
        QVERIFY(!outcome->ok);
    }

    // Redirects are followed only to the same scheme, host and port.
    void redirectsStayInPlace_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("ok");
        // HERE and ELSEWHERE stand for the ports of the two hosts, which are known only once these
        // are running.
        QTest::newRow("same place") << "http://127.0.0.1:HERE/final" << true;
        QTest::newRow("same place, relative") << "/final" << true;
        QTest::newRow("other port") << "http://127.0.0.1:ELSEWHERE/final" << false;
        QTest::newRow("other host") << "http://localhost:HERE/final" << false;
        // The host answers https on the same port, with a certificate the client trusts.
        QTest::newRow("other scheme") << "https://127.0.0.1:HERE/final" << false;
    }
    void redirectsStayInPlace() {
        QFETCH(QString, target);
        QFETCH(bool, ok);
        RawWebHost elsewhere;
        QVERIFY(elsewhere.start());
        RawWebHost::Answer final;
        final.body = "final";
        _raw->answer("/final", final);
        // The second host has the same page, so the "other port" row fails because the redirect
        // was refused and not because the page was missing.
        elsewhere.answer("/final", final);
        RawWebHost::Answer moved;
        moved.kind = RawWebHost::Kind::Redirect;
        // ELSEWHERE has to be replaced first, because it ends in HERE: the other way round it
        // would become ELSEW followed by the wrong port.
        moved.location = QString(target)
                             .replace("ELSEWHERE", QString::number(elsewhere.serverPort()))
                             .replace("HERE", QString::number(_raw->serverPort()))
                             .toLatin1();
        _raw->answer("/moved", moved);
        const BuildSettings settings = BuildSettings::current();
        BuildSettings trusting = settings;
        // Makes the client accept the test certificate. Otherwise the https row would fail on the
        // certificate and say nothing about the change of scheme.
        trusting.extraCaFile = _certificates.caFile();
        BuildSettings::setForTest(trusting);
        const std::unique_ptr<Outcome> outcome(ask("get", "/moved"));
        BuildSettings::setForTest(settings);
        QTRY_COMPARE_WITH_TIMEOUT(outcome->calls, 1, GENEROUS_WAIT_MS);
        QCOMPARE(outcome->ok, ok);
        // 5 is the length of "final", so a followed redirect must deliver the page it points to. A
        // refused one delivers nothing.
        QCOMPARE(outcome->size, ok ? 5 : 0);
    }

    void xmlByChildName() {
        XmlDoc doc("<anything><a>tok1</a><c>tok2</c><list><i>1</i><i>2</i></list></anything>");
        QVERIFY(doc.isValid());
        // Children are found by their own name, and the name of the root plays no part. A missing
        // child gives an empty string, as does a document that isn't valid, so a caller who must
        // tell these apart has to ask isValid.
        QCOMPARE(doc.text("a"), QStringLiteral("tok1"));
        QCOMPARE(doc.text("missing"), QString());
        QCOMPARE(XmlDoc::children(doc.root().firstChildElement("list"), "i").size(), 2);
        XmlDoc broken("not xml");
        QVERIFY(!broken.isValid());
        QCOMPARE(broken.text("a"), QString());
    }

    // Nesting past the limit is no document, and is refused before one is built.
    void xmlHasADepth_data() {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("valid");
        QTest::newRow("at the limit") << XmlDoc::MAX_DEPTH << true;
        QTest::newRow("one past the limit") << XmlDoc::MAX_DEPTH + 1 << false;
        QTest::newRow("100000 levels") << 100000 << false;
    }
    void xmlHasADepth() {
        QFETCH(int, depth);
        QFETCH(bool, valid);
        // Wide at the top, deep below: <r><i>1</i>...<d><d>...<a>x</a>...</d></d></r>
        QString text = "<r>" + QString("<i>1</i>").repeated(1000);
        // r and a take up two levels, which leaves depth - 2 for the d elements: a depth of 5 is
        // r, three times d, and a.
        text +=
            QString("<d>").repeated(depth - 2) + "<a>x</a>" + QString("</d>").repeated(depth - 2) + "</r>";
        QElapsedTimer clock;
        clock.start();
        const XmlDoc doc(text);
        QCOMPARE(doc.isValid(), valid);
        // The 1000 siblings must not add up, so the limit concerns how many elements are open at
        // once and not how many there are. A refused document has none of them to give.
        QCOMPARE(XmlDoc::children(doc.root(), "i").size(), valid ? 1000 : 0);
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    }

    // A picture is decoded no larger than it is drawn, and refused when it
    // would take more than the limit.
    void picturesHaveADecodeSize_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("bound");
        QTest::addColumn<bool>("keepShape");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("small, no bound") << QSize(40, 20) << QSize() << true << QSize(40, 20);
        QTest::newRow("within its bound") << QSize(40, 20) << QSize(100, 100) << true << QSize(40, 20);
        // An invalid bound, as in the first row, means no bound. Here 400 x 200 must go into 100 x
        // 100 with its shape kept, so both sides shrink to a quarter, 100 x 50.
        QTest::newRow("fitted into its bound")
            << QSize(400, 200) << QSize(100, 100) << true << QSize(100, 50);
        QTest::newRow("stretched to its bound")
            << QSize(400, 200) << QSize(100, 100) << false << QSize(100, 100);
        // Without keeping the shape each side is held to the bound by itself: 400 comes down to
        // 100, while 50 is within it and isn't stretched up.
        QTest::newRow("stretched, one side smaller")
            << QSize(400, 50) << QSize(100, 100) << false << QSize(100, 50);
        // 4096 * 2048 pixels at four bytes each make 32 MiB. One more row of pixels is past the
        // limit.
        QTest::newRow("at the limit") << QSize(4096, 2048) << QSize() << true << QSize(4096, 2048);
        QTest::newRow("past the limit") << QSize(4096, 2049) << QSize() << true << QSize();
        // The limit goes by the picture's own size: 4000 * 4000 pixels would take 64 million
        // bytes, so it is refused although just 50 x 50 would be drawn.
        QTest::newRow("past the limit, drawn small") << QSize(4000, 4000) << QSize(50, 50) << true << QSize();
    }
    void picturesHaveADecodeSize() {
        QFETCH(QSize, picture);
        QFETCH(QSize, bound);
        QFETCH(bool, keepShape);
        QFETCH(QSize, decoded);
        // One bit a pixel: small to hold and to send, four bytes a pixel once shown.
        QImage image(picture, QImage::Format_Mono);
        image.fill(1);
        const QPixmap pixmap = PictureLoader::decode(FakePictureHost::png(image), bound,
                                                     keepShape ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio);
        // A row marks a refusal with an invalid QSize, which is -1 x -1, while the null pixmap
        // that decode then returns measures 0 x 0. Hence the exchange before comparing.
        QCOMPARE(pixmap.size(), decoded.isValid() ? decoded : QSize(0, 0));
        QVERIFY(PictureLoader::decode("not a picture").isNull());
    }

    // Pictures from the web are decoded only from raster files, judged by their bytes.
    void picturesAreRasterFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("decoded");
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const auto saved = [&image](const char *format) { return FakePictureHost::encoded(image, format); };
        // Qt writes no GIF: one pixel, as the smallest files of the kind are made.
        const QByteArray gif =
            QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c0000"
                                "0000010001000002024401003b");
        const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
                               "<rect width='40' height='20' fill='green'/></svg>";
        QTest::newRow("png") << saved("PNG") << QSize(40, 20);
        QTest::newRow("jpeg") << saved("JPEG") << QSize(40, 20);
        QTest::newRow("gif") << gif << QSize(1, 1);
        QTest::newRow("svg") << svg << QSize();
        QTest::newRow("svg with an xml prologue") << "<?xml version='1.0'?>" + svg << QSize();
        // BMP and PPM are raster files that Qt can read by itself. They are refused all the same,
        // so decode has to hold to its own choice of formats and not to what Qt offers.
        QTest::newRow("bmp") << saved("BMP") << QSize();
        QTest::newRow("ppm") << saved("PPM") << QSize();
        // The first eight bytes of a PNG are its signature. With SVG text after them the data
        // starts like a PNG, and decode must then fail and not turn to another reader.
        QTest::newRow("png header, svg body") << saved("PNG").left(8) + svg << QSize();
    }
    void picturesAreRasterFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, decoded);
        // Empty data would be refused as well, so a format that couldn't be saved would let its
        // row pass without testing anything.
        QVERIFY(!bytes.isEmpty());
        QCOMPARE(PictureLoader::decode(bytes).size(), decoded.isValid() ? decoded : QSize(0, 0));
    }

    // The bound follows the surface's fit, which lays it in landscape whichever
    // way up the screen reports itself.
    void pictureScaleFollowsTheSurface_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<qreal>("scale");
        // The expected scales are the smaller of the long side over 800 and the short side over
        // 480: 2400 / 800 = 3 against 1080 / 480 = 2.25 gives 2.25. The square screen is held by
        // the other side, 960 / 800 = 1.2.
        QTest::newRow("landscape") << QSize(2400, 1080) << 1.0 << 2.25;
        QTest::newRow("portrait") << QSize(1080, 2400) << 1.0 << 2.25;
        // The screen size is multiplied by the pixel ratio first: 540 x 1200 at 2.0 counts as 1080
        // x 2400 and gives the same scale as the row above.
        QTest::newRow("portrait, dense") << QSize(540, 1200) << 2.0 << 2.25;
        QTest::newRow("wide desktop") << QSize(1920, 1080) << 1.0 << 2.25;
        QTest::newRow("square") << QSize(960, 960) << 1.0 << 1.2;
    }
    void pictureScaleFollowsTheSurface() {
        QFETCH(QSize, screen);
        QFETCH(qreal, ratio);
        QFETCH(qreal, scale);
        QCOMPARE(PictureLoader::surfaceScale(screen, ratio), scale);
    }

    // A record larger than the limit is a fresh one, left unread.
    void storeHasALimit_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("at the limit") << KeyValueStore::SIZE_LIMIT << true;
        QTest::newRow("past the limit") << KeyValueStore::SIZE_LIMIT + 1 << false;
    }
    void storeHasALimit() {
        QFETCH(qint64, size);
        QFETCH(bool, read);
        KeyValueStore &store = KeyValueStore::instance();
        QDir().mkpath(QFileInfo(store.filePath()).absolutePath());
        // The padding brings the file to exactly size bytes. It is well-formed JSON in both rows,
        // so its size is the one reason to leave it unread.
        const QByteArray head = "{\"cid\":\"kept\",\"pad\":\"", tail = "\"}";
        QFile file(store.filePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(head + QByteArray(size - head.size() - tail.size(), 'p') + tail);
        file.close();
        QCOMPARE(QFileInfo(store.filePath()).size(), size);
        store.reload();
        QCOMPARE(store.value("cid"), read ? QStringLiteral("kept") : QString());
        // The store is shared and would keep this record, so the file is removed and the store
        // reloaded to leave it empty for the next test.
        QFile::remove(store.filePath());
        store.reload();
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
        // The mask leaves out the remaining bits, because Qt may also set those for the current
        // user. Just the rights of group and others have to be absent.
        QCOMPARE(perms & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                          QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        // Setting a value changes the record in memory. Without a flush the reload drops it and
        // brings back what was last written, so "secret-cid" returns.
        store.setValue("cid", "unflushed");
        store.reload();
        QCOMPARE(store.value("cid"), QStringLiteral("secret-cid"));
        QCOMPARE(store.value("language"), QStringLiteral("ro"));
    }

    void tickerRunsOnlyWhileSomethingListens() {
        FrameTicker &ticker = FrameTicker::instance();
        // The ticker is shared, so this also fails if an earlier test has left a subscription
        // behind.
        QVERIFY(!ticker.isRunning());
        int ticks = 0;
        auto *owner = new QObject;
        const int id = ticker.subscribe(owner, [&] { ++ticks; });
        QVERIFY(ticker.isRunning());
        // The tick is made by hand, and no event loop runs in this test, so the count doesn't
        // depend on real frames.
        ticker.tick();
        QCOMPARE(ticks, 1);
        ticker.unsubscribe(id);
        QVERIFY(!ticker.isRunning());
        // The id isn't kept this time, so deleting the owner is the one way this callback gets
        // removed.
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
        // Runs from the current value 0 to 100 in 200 ms, after a delay of 50 ms.
        QAbstractAnimation *anim =
            Tween::to(item, "interval", 100, 200, QEasingCurve::Linear, 50, [&] { done = true; });
        // The time is set by hand and not waited for. At 150 ms the delay has used up 50, and 100
        // of the 200 ms have passed, so the linear curve stands at half, 50.
        anim->setCurrentTime(150);
        QCOMPARE(item->interval(), 50);
        // 250 ms is the delay and the duration together. The end value has to be set and the
        // callback made within this call, as no event loop runs before the checks.
        anim->setCurrentTime(250);
        QCOMPARE(item->interval(), 100);
        QVERIFY(done);
    }
};

// The fonts and pixmaps used above need a GUI application object, which QTEST_MAIN creates; the
// guiless and appless variants would not do here.
QTEST_MAIN(tst_Runtime)
#include "tst_Runtime.moc"
