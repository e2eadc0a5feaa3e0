// One load of each picture address for all who ask, and a failed load is
// asked again only by a later request.
#include "FakePictureHost.h"
#include "TestWaits.h"

#include "login/RoomPictureCache.h"

#include <QtTest>
#include <memory>

// All tests share one picture host whose request log keeps growing, while each test builds its own
// cache, so nothing loaded in one test can answer a request in another.
class tst_RoomPictureCache : public QObject {
    Q_OBJECT
    FakePictureHost _host;

    QString address(const QString &path) const { return _host.url() + path; }

private slots:
    void initTestCase() {
        QVERIFY(_host.start());
        _host.setPicture("/a.png", FakePictureHost::pngOf(30, 20, Qt::blue));
        // The host answers this address with HTML, so the transfer itself succeeds and the failure
        // can come only from reading the bytes as a picture.
        _host.setPicture("/not-a-picture.png", "<html>moved</html>");
    }

    void askersShareOneLoad() {
        // The log may already hold requests of earlier tests, so the checks below look just at
        // what is added after this count.
        const qsizetype before = _host.requested().size();
        RoomPictureCache cache;
        QObject first, second;
        auto gone = std::make_unique<QObject>();
        QList<QSize> shown;
        const auto show = [&shown](const QPixmap &p) { shown << p.size(); };
        cache.request(address("/a.png"), &first, show);
        cache.request(address("/a.png"), &second, show);
        bool goneShown = false;
        cache.request(address("/a.png"), gone.get(), [&goneShown](const QPixmap &) { goneShown = true; });
        // The receiver dies before the event loop has run, so its callback has to be dropped while
        // the shared load still serves the other two.
        gone.reset();
        QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 2, GENEROUS_WAIT_MS);
        QCOMPARE(shown, (QList<QSize>{{30, 20}, {30, 20}}));
        QVERIFY(!goneShown);
        // Once loaded, it is there at once.
        cache.request(address("/a.png"), &first, show);
        // Checked without waiting: for a loaded address the callback has to run inside request()
        // itself.
        QCOMPARE(shown.size(), 3);
        QCOMPARE(_host.requested().mid(before), QStringList{"/a.png"});
    }

    void failedLoadIsAskedAgainOnlyByALaterRequest_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << "/missing.png";
        QTest::newRow("not a picture") << "/not-a-picture.png";
    }
    void failedLoadIsAskedAgainOnlyByALaterRequest() {
        QFETCH(QString, path);
        const qsizetype before = _host.requested().size();
        RoomPictureCache cache;
        QObject receiver;
        int shown = 0;
        const auto show = [&shown](const QPixmap &) { ++shown; };
        cache.request(address(path), &receiver, show);
        cache.request(address(path), &receiver, show);
        QVERIFY(cache.isLoading(address(path)));
        QTRY_VERIFY_WITH_TIMEOUT(!cache.isLoading(address(path)), GENEROUS_WAIT_MS);
        QCOMPARE(_host.requested().mid(before), QStringList{path});
        // The failure must not be remembered: this request loads anew, which makes the log path,
        // path.
        cache.request(address(path), &receiver, show);
        QTRY_VERIFY_WITH_TIMEOUT(!cache.isLoading(address(path)), GENEROUS_WAIT_MS);
        QCOMPARE(_host.requested().mid(before), (QStringList{path, path}));
        QCOMPARE(shown, 0);
    }
};

QTEST_MAIN(tst_RoomPictureCache)
#include "tst_RoomPictureCache.moc"
