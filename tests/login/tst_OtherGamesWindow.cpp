/*
 * Runs the other-games screen against a fake web service and a fake browser. A test sets the XML
 * reply for the list path, adds the screen to a stage, which starts the request, and waits until
 * the busy indicator is gone before looking at tiles. Taps and drags then go in as scene
 * coordinates, and their results are read from the browser's opened links, the scroll offset or
 * the command lines collected by the stage. The service and the browser outlive the single test,
 * so init() empties their records and puts the status back to 200 before each run.
 */
#include "BusyHolds.h"
#include "FakeBrowser.h"
#include "FakeWebService.h"
#include "ScreenStage.h"
#include "TestWaits.h"

#include "login/OtherGamesWindow.h"
#include "platform/Platform.h"
#include "util/Lang.h"
#include "util/TextBox.h"

#include <QGraphicsRectItem>
#include <QtTest>

namespace {
const QString GAMES = QStringLiteral("/mobile/all-games");

QString game(const QString &name, const QString &icon, const QString &link) {
    // The three values are filled in by one arg() call, so a %1 inside a name or link is not
    // replaced again. Nothing is escaped here: a caller whose text may hold & or < must escape it
    // first.
    return QStringLiteral(
               "<game><gameName>%1</gameName><gameIcon>%2</gameIcon><gameLink>%3</gameLink></game>")
        .arg(name, icon, link);
}
QString list(const QString &games) {
    return QStringLiteral("<list>") + games + QStringLiteral("</list>");
}
// n games named g0, g1, ... with a poker entry after the second when asked.
QString games(int n, bool withPoker) {
    QString xml = QStringLiteral("<list>");
    for (int i = 0; i < n; ++i) {
        // The poker entry goes in just before g2, so it needs n of at least 3 to appear. games(5,
        // true) gives six entries, and g4 becomes tile 4 only because poker is dropped without
        // leaving a gap.
        if (withPoker && i == 2) xml += game("poker", "", "https://site.test/poker");
        xml += game(QStringLiteral("g%1").arg(i), "", QStringLiteral("https://site.test/g%1").arg(i));
    }
    return xml + QStringLiteral("</list>");
}
} // namespace

class tst_OtherGamesWindow : public QObject {
    Q_OBJECT
    FakeWebService web;
    FakeBrowser browser;

    OtherGamesWindow *screen(ScreenStage &stage, const QString &reply) {
        // The reply must be in place before the screen is added, since adding it sends the
        // request. A null result means the busy indicator was still there when the time ran out,
        // so callers check it before use.
        web.setReply(GAMES, reply);
        auto *w = stage.add(new OtherGamesWindow);
        if (!QTest::qWaitFor([&] { return !stage.busy->isVisible(); }, GENEROUS_WAIT_MS)) return nullptr;
        return w;
    }
    static QPointF tileCentre(QGraphicsRectItem *tile) { return ScreenStage::centre(tile); }

private slots:
    void initTestCase() {
        QVERIFY(web.start());
        web.installAsSite();
        Platform::setBrowser(&browser);
    }
    void cleanupTestCase() { Platform::setBrowser(nullptr); }
    // Runs after each data row as well, when the test's local stage is already gone. A request
    // that took a busy hold and did not give it back fails here, even if the test body passed.
    void cleanup() { QCOMPARE(BusyHolds::leftOver(), 0); }
    void init() {
        Lang::populateLang(Lang::EN_LANG);
        web.clearRequests();
        web.setStatus(GAMES, 200);
        browser.opened.clear();
    }

    void grid_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("tiles");
        QTest::addColumn<bool>("draggable");
        QTest::addColumn<qreal>("maxOffset");
        QTest::newRow("only poker") << list(game("poker", "", "https://x.test")) << 0 << false << 0.0;
        // Nine entries would need a third row. Without poker eight remain, two rows of 130 make
        // 260, and that fits the 270 high view, so there is nothing to drag.
        QTest::newRow("nine with poker: two rows") << games(8, true) << 8 << false << 0.0;
        // The largest offset is the height of the rows less the view: 3 * 130 - 270 = 120.
        // Thirteen games need a fourth row, and 4 * 130 - 270 = 250.
        QTest::newRow("twelve: three rows") << games(12, false) << 12 << true << 120.0;
        QTest::newRow("thirteen: four rows") << games(13, true) << 13 << true << 250.0;
        QTest::newRow("not a document") << "error 1" << 0 << false << 0.0;
        // The match on the name is case-sensitive: "poker" is left out, while "Poker" gets a tile.
        QTest::newRow("Poker is a game") << list(game("Poker", "", "https://x.test")) << 1 << false << 0.0;
    }
    void grid() {
        QFETCH(QString, reply);
        QFETCH(int, tiles);
        QFETCH(bool, draggable);
        QFETCH(qreal, maxOffset);
        web.setReply(GAMES, reply);
        ScreenStage stage;
        auto *w = stage.add(new OtherGamesWindow);
        QVERIFY(stage.busy->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!stage.busy->isVisible(), GENEROUS_WAIT_MS);
        QCOMPARE(web.requestsTo(GAMES).first().fields, (QList<QPair<QString, QString>>{{"appType", "0"}}));
        QCOMPARE(w->gameNumber(), tiles);
        QCOMPARE(w->tiles().size(), tiles);
        QCOMPARE(w->isDraggable(), draggable);
        QCOMPARE(w->maxScrollOffset(), maxOffset);
        // Tiles fill rows of four from the left, 140 apart across and 130 down. Tile 5, for
        // example, stands at (140, 130).
        for (int i = 0; i < tiles; ++i)
            QCOMPARE(w->tiles()[i]->pos(), QPointF((i % 4) * 140, (i / 4) * 130));
    }

    void layout() {
        ScreenStage stage;
        OtherGamesWindow *w = screen(stage, games(5, true));
        QVERIFY(w);
        QCOMPARE(w->title()->text(), QStringLiteral("Other games by Velmor"));
        QCOMPARE(w->viewRect().size(), QSizeF(560, 270));
        const QRectF box(w->boxPos(), QSizeF(655, 380));
        QVERIFY(box.contains(w->viewRect()));
        // The fifth tile starts the second row; its name sits 100 below its top.
        QGraphicsRectItem *fifth = w->tiles()[4];
        QCOMPARE(fifth->mapToItem(w, QPointF()), w->viewRect().topLeft() + QPointF(0, 130));
        TextBox *name = nullptr;
        for (QGraphicsItem *child : fifth->childItems())
            if (auto *t = dynamic_cast<TextBox *>(child)) name = t;
        QVERIFY(name);
        QCOMPARE(name->text(), QStringLiteral("g4"));
        QCOMPARE(name->pos(), QPointF(0, 100));
        // The name ends at 100 + 30 = 130, exactly where the next row begins.
        QCOMPARE(QSizeF(name->width(), name->height()), QSizeF(96, 30));
        // The close button sits at the box's top right.
        const QRectF close = w->closeButton()->mapRectToItem(w, w->closeButton()->boundingRect());
        QVERIFY(box.contains(close));
        QVERIFY(close.right() > box.right() - 40 && close.top() < box.top() + 40);

        // Loading the language is not enough for a screen already built; updateLang() makes it
        // read its texts again.
        Lang::populateLang(Lang::RO_LANG);
        w->updateLang();
        QCOMPARE(w->title()->text(), QStringLiteral("Alte jocuri de la Velmor"));
    }

    void closeTakesTheWiderArea() {
        ScreenStage stage;
        OtherGamesWindow *w = screen(stage, games(1, false));
        QVERIFY(w);
        const QRectF close = w->closeButton()->mapRectToScene(w->closeButton()->boundingRect());
        // Beside the picture, still inside the 65 x 65 area.
        stage.click(QPointF(close.left() - 12, close.center().y()));
        QCOMPARE(stage.lines, QStringList{"closeWindow otherGamesWindow"});
        // After cleanUp() the same button must be dead, so the count stays at the one line from
        // the first click.
        w->cleanUp();
        stage.click(close.center());
        QCOMPARE(stage.lines.size(), 1);
    }

    void links_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://site.test/tabla?x=1" << true;
        QTest::newRow("http") << "http://site.test/tabla" << true;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("no host") << "https:///x" << false;
        QTest::newRow("other scheme") << "market://details?id=x" << false;
        QTest::newRow("empty") << "" << false;
    }
    void links() {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        ScreenStage stage;
        // The link is escaped for the XML and compared unescaped below, so a row with & in its
        // link would still arrive whole.
        OtherGamesWindow *w = screen(stage, list(game("tabla", "", link.toHtmlEscaped())));
        QVERIFY(w);
        QCOMPARE(w->tiles().size(), 1);
        stage.click(tileCentre(w->tiles()[0]));
        QCOMPARE(browser.opened, opened ? QStringList{link} : QStringList());
        // A refused link is dropped silently: no browser call and no command line either.
        QVERIFY(stage.lines.isEmpty());
    }

    void tapNeedsTheSameTile() {
        ScreenStage stage;
        OtherGamesWindow *w = screen(stage, games(3, false));
        QVERIFY(w);
        stage.press(tileCentre(w->tiles()[0]));
        stage.release(tileCentre(w->tiles()[1]));
        QVERIFY(browser.opened.isEmpty());
        // Between two tiles, or outside the grid, is no tile.
        stage.click(tileCentre(w->tiles()[0]) + QPointF(70, 0));
        QVERIFY(browser.opened.isEmpty());
        // Where the finger wanders in between does not matter here; press and release on the same
        // tile make the tap.
        stage.press(tileCentre(w->tiles()[2]));
        stage.move(tileCentre(w->tiles()[2]) + QPointF(0, 40));
        stage.release(tileCentre(w->tiles()[2]));
        QCOMPARE(browser.opened, QStringList{"https://site.test/g2"});
        // Without a drag, a move changes nothing.
        QCOMPARE(w->scrollOffset(), 0.0);
    }

    void drag() {
        ScreenStage stage;
        OtherGamesWindow *w = screen(stage, games(13, false));
        QVERIFY(w);
        QVERIFY(w->isDraggable());
        // A press anywhere on the screen, even outside the grid.
        const QPointF start(40, 400);
        stage.press(start);
        stage.move(start - QPointF(0, 100));
        QCOMPARE(w->scrollOffset(), 100.0);
        QCOMPARE(w->tiles()[0]->mapToItem(w, QPointF()).y(), w->viewRect().top() - 100);
        // The offset follows the distance from the press: 400 upwards would give 400, but it is
        // held at the maximum of 250.
        stage.move(start - QPointF(0, 400));
        QCOMPARE(w->scrollOffset(), 250.0);
        stage.release(start - QPointF(0, 400));
        QVERIFY(browser.opened.isEmpty());
        // A new drag starts from the offset left; downwards stops at 0.
        stage.press(start - QPointF(0, 300));
        stage.move(start - QPointF(0, 280));
        QCOMPARE(w->scrollOffset(), 230.0);
        // Measured from the press at 300 above start, this is 320 downwards: 250 - 320 = -70, held
        // at 0.
        stage.move(start + QPointF(0, 20));
        QCOMPARE(w->scrollOffset(), 0.0);
        stage.release(start);

        // After scrolling, the tile under the finger is the one opened.
        stage.press(start);
        // One row height, so the second row moves to the top of the view and the fifth tile can be
        // tapped there.
        stage.move(start - QPointF(0, 130));
        stage.release(start);
        QCOMPARE(w->scrollOffset(), 130.0);
        QGraphicsRectItem *fifth = w->tiles()[4];
        stage.click(tileCentre(fifth));
        QCOMPARE(browser.opened, QStringList{"https://site.test/g4"});
        // A tile scrolled out of the window takes no taps.
        QVERIFY(!w->viewRect().contains(w->mapFromScene(tileCentre(w->tiles()[0]))));
        stage.click(tileCentre(w->tiles()[0]));
        QCOMPARE(browser.opened.size(), 1);
    }

    void iconsOnlyFromWebAddresses() {
        ScreenStage stage;
        const QString icon = web.url() + QStringLiteral("/icons/a.png");
        OtherGamesWindow *w =
            screen(stage, list(game("a", icon, "https://x.test") + game("b", "file:///etc/hosts", "") +
                               game("c", "javascript:x", "") + game("d", "", "")));
        QVERIFY(w);
        QTRY_COMPARE_WITH_TIMEOUT(web.requestsTo(QStringLiteral("/icons/a.png")).size(), 1, GENEROUS_WAIT_MS);
        // An unwanted request cannot be waited for, so this gives it time to arrive before the
        // total is counted.
        QTest::qWait(50);
        QCOMPARE(web.requests().size(), 2); // the list and the one icon
        // A picture that does not decode leaves the name alone.
        QCOMPARE(w->tiles().size(), 4);
        QCOMPARE(w->tiles()[0]->childItems().size(), 1);
    }

    void ioError() {
        web.setStatus(GAMES, 500);
        ScreenStage stage;
        auto *w = stage.add(new OtherGamesWindow);
        QTRY_COMPARE_WITH_TIMEOUT(stage.lines, QStringList{"checkConnection"}, GENEROUS_WAIT_MS);
        QVERIFY(!stage.busy->isVisible()); // the request's end releases it
        QCOMPARE(w->tiles().size(), 0);
    }

    void lateReply() {
        web.setReply(GAMES, games(4, false));
        ScreenStage stage;
        auto *w = stage.add(new OtherGamesWindow);
        // cleanUp() comes while the request is still under way. The reply must then build no
        // tiles, yet still release the busy indicator.
        w->cleanUp();
        QTRY_VERIFY_WITH_TIMEOUT(!stage.busy->isVisible(), GENEROUS_WAIT_MS);
        QCOMPARE(w->tiles().size(), 0);
        QPointer<OtherGamesWindow> gone = stage.add(new OtherGamesWindow);
        // The harder case: the screen itself is gone when its reply comes. The count of 2 below
        // covers both screens' requests, and the busy indicator must go although no screen is left
        // to handle the reply.
        delete gone.data();
        QTRY_COMPARE_WITH_TIMEOUT(web.requestsTo(GAMES).size(), 2, GENEROUS_WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(!stage.busy->isVisible(), GENEROUS_WAIT_MS);
        QVERIFY(stage.lines.isEmpty());
    }
};

QTEST_MAIN(tst_OtherGamesWindow)
#include "tst_OtherGamesWindow.moc"
