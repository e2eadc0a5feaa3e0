/*
 * Drives a real FeedWindow in a graphics scene, with its XML coming from a fake web server and its
 * taps and drags made by hand. A test usually gives the server a reply, has panel() build the
 * window and wait for it, then checks positions, the lines caught by an EventLog and the addresses
 * the fake browser was asked to open. Server, browser and scene are shared by the tests, so init()
 * and cleanup() reset them around each one. Tweens are pushed to their end and not waited for.
 * Test functions ending in _data supply the rows for the function of the same name.
 */
#include "FakeBrowser.h"
#include "FakePictureHost.h"
#include "FakeWebService.h"
#include "NewsHost.h"
#include "TestWaits.h"
#include "game/joc/components/EventLog.h"
#include "game/joc/components/SceneInput.h"

#include "feed/FeedItem.h"
#include "feed/FeedWindow.h"
#include "platform/Platform.h"
#include "util/ArtPiece.h"
#include "util/CustomScrollbar.h"
#include "util/HitArea.h"
#include "util/Lang.h"
#include "util/PictureLoader.h"
#include "util/ScrollWindow.h"
#include "util/TextBox.h"

#include <QAbstractAnimation>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>
#include <QtTest>

namespace {
const QString Path = QStringLiteral("/mobile/load-feeds");

// The title is fixed at 300 x 30, which gives a plain item its height of 30 and the taps a target
// of known size. The texts go in as they are, so a caller must escape what XML would not accept.
// The three are filled in by one arg() call, so a "%1" inside a link is not replaced in turn.
QString feed(const QString &link, const QString &title, const QString &extra = QString()) {
    return QStringLiteral("<feed><link>%1</link><title width=\"300\" height=\"30\">%2</title>%3</feed>")
        .arg(link, title, extra);
}

// Runs every tween of an object to its end at once.
void finishTweens(QObject *target) {
    // The search goes through all descendants, so it also finds animations inside a group. Those
    // are skipped, because the group sets their time itself when it is moved to its own end.
    for (QAbstractAnimation *a : target->findChildren<QAbstractAnimation *>())
        if (!a->parent()->inherits("QAbstractAnimation")) a->setCurrentTime(a->totalDuration());
}
} // namespace

class tst_FeedWindow : public QObject {
    Q_OBJECT

    FakeWebService _web;
    FakeBrowser _browser;
    // Declared last, so it is destroyed first, while the server and the browser its items may use
    // still exist.
    QGraphicsScene _scene;

    // Builds a panel that has finished loading, or returns nullptr when the wait runs out. Callers
    // check the result with QVERIFY, which cannot be used in here because it returns without a
    // value. The scene owns the panel.
    FeedWindow *panel(const QString &reply, int items) {
        _web.setReply(Path, reply);
        auto *p = new FeedWindow;
        _scene.addItem(p);
        // With items expected, their count shows that the reply has been laid out. An empty reply
        // has no count to wait for, so the end of loading is awaited instead.
        if (items > 0) {
            if (!QTest::qWaitFor([&] { return p->items().size() == items; }, GENEROUS_WAIT_MS))
                return nullptr;
        } else if (!QTest::qWaitFor([&] { return !p->isLoading(); }, GENEROUS_WAIT_MS)) {
            return nullptr;
        }
        return p;
    }
    // Taps are given in scene coordinates, so the centre is mapped through all the item's parents.
    QPointF centreOf(QGraphicsItem *item) { return item->mapToScene(item->boundingRect().center()); }

private slots:
    // The server has to run before it is installed as the site. The language is set here because
    // layout() expects "en" in the request.
    void initTestCase() {
        QVERIFY(_web.start());
        _web.installAsSite();
        Platform::setBrowser(&_browser);
        Lang::populateLang(Lang::EN_LANG);
    }
    // Forgets earlier requests, so that the first one a test looks up is its own, and undoes a
    // status left by another test.
    void init() {
        _web.clearRequests();
        _web.setStatus(Path, 200);
        _browser.opened.clear();
    }
    // Deleting a top-level item deletes its children too, so only items without a parent are
    // deleted here.
    void cleanup() {
        for (QGraphicsItem *item : _scene.items())
            if (!item->parentItem()) delete item;
    }

    void layout() {
        FeedWindow *p = panel(
            QStringLiteral(
                "<r><feed><title x=\"10\" width=\"300\" fontSize=\"20\" fontColor=\"16711680\" "
                "bold=\"false\">First</title></feed>"
                "<feed showInTitle=\"\"><title>Second</title><text y=\"40\" width=\"200\" height=\"20\" "
                "x=\"abc\">one&amp;ntwo three four five six seven eight nine ten</text></feed></r>"),
            2);
        QVERIFY(p);
        // value(0) gives an empty request when none arrived, so the comparisons below fail and
        // nothing is read out of range.
        const auto request = _web.requestsTo(Path).value(0);
        QCOMPARE(request.field(QStringLiteral("gameId")), QStringLiteral("1"));
        QCOMPARE(request.field(QStringLiteral("appType")), QStringLiteral("0"));
        QCOMPARE(request.field(QStringLiteral("language")), QStringLiteral("en"));

        FeedItem *first = p->items()[0];
        FeedItem *second = p->items()[1];
        QCOMPARE(first->pos(), QPointF(0, 0));
        QCOMPARE(first->titleBox()->pos(), QPointF(10, 0));
        // The reply gives this title no height, so the 30 is the default.
        QCOMPARE(first->titleBox()->boundingRect(), QRectF(0, 0, 300, 30));
        const TextFormat f = first->titleBox()->defaultTextFormat();
        QCOMPARE(f.font, Fonts::Regular);
        QCOMPARE(f.size, 20.0);
        // The colour is sent as a decimal number: 16711680 is 0xFF0000, which is red 255 with no
        // green or blue.
        QCOMPARE(f.color, QColor(255, 0, 0));
        // The height of one item is the place of the next: the title covers 0 to 30, so the second
        // item starts at y 30.
        QCOMPARE(first->height(), 30.0);

        // A title without attributes: bold 16 black, 0 wide and 30 high at the origin.
        QCOMPARE(second->pos(), QPointF(0, 30));
        QCOMPARE(second->titleBox()->pos(), QPointF(0, 0));
        QCOMPARE(second->titleBox()->boundingRect(), QRectF(0, 0, 0, 30));
        const TextFormat t = second->titleBox()->defaultTextFormat();
        QVERIFY(t.isBold());
        QCOMPARE(t.size, 16.0);
        QCOMPARE(t.color, QColor(Qt::black));
        // The paragraph breaks at "&n", wraps, and grows to its text plus 5.
        TextBox *text = second->textBoxes().value(0);
        QVERIFY(text);
        // The XML reader turns "&amp;n" into "&n", and only then does the panel make it a line
        // break.
        QVERIFY(text->text().startsWith(QStringLiteral("one\ntwo three")));
        QCOMPARE(text->pos(), QPointF(0, 40)); // "abc" reads as 0
        QCOMPARE(text->defaultTextFormat().size, 16.0);
        QVERIFY(text->contentHeight() > 20);
        // The reply asks for a height of 20, which the wrapped text exceeds, so the box takes its
        // height from the content.
        QCOMPARE(text->height(), text->contentHeight() + 5);
        // The item reaches down to the end of its paragraph: y 40 plus the grown height, past the
        // title's 30.
        QCOMPARE(second->height(), 40 + text->height());
        QCOMPARE(p->itemWindow()->pos(), QPointF(85, 35));
        QCOMPARE(p->scrollbar()->pos(), QPointF(705, 37));
    }

    // Numbers from the site are held to what the 800 x 480 surface can show.
    void serverSizes_data() {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<qreal>("fontSize");
        // A negative position is kept, as -5 is here, but a negative width is not: -3 becomes 0.
        QTest::newRow("ordinary") << "x=\"-5\" y=\"7\" width=\"-3\" height=\"20\" fontSize=\"30\""
                                  << QPointF(-5, 7) << QSizeF(0, 20) << 30.0;
        // The limits themselves are allowed, on both the positive and the negative side, so these
        // values come through unchanged.
        QTest::newRow("at the edges") << "x=\"800\" y=\"-480\" width=\"800\" height=\"480\" fontSize=\"480\""
                                      << QPointF(800, -480) << QSizeF(800, 480) << 480.0;
        // Each value is cut to the nearest limit: x from -2000000000 to -800, y from 2000000000 to
        // 480, and the width, the largest 32-bit int, to 800.
        QTest::newRow("beyond") << "x=\"-2000000000\" y=\"2000000000\" width=\"2147483647\" "
                                   "height=\"1442783647\" fontSize=\"100000\""
                                << QPointF(-800, 480) << QSizeF(800, 480) << 480.0;
    }
    void serverSizes() {
        QFETCH(QString, attributes);
        QFETCH(QPointF, pos);
        QFETCH(QSizeF, size);
        QFETCH(qreal, fontSize);
        FeedWindow *p = panel(QStringLiteral("<r><feed><title %1>T</title></feed></r>").arg(attributes), 1);
        QVERIFY(p);
        const TextBox *title = p->items().first()->titleBox();
        QCOMPARE(title->pos(), pos);
        QCOMPARE(title->boundingRect().size(), size);
        QCOMPARE(title->defaultTextFormat().size, fontSize);
    }
    // A paragraph in a font far too big for the surface still shows its text.
    void hugeFontShows() {
        // The title is left empty so that the paragraph's single letter is the only thing to look
        // for.
        FeedWindow *p = panel(
            QStringLiteral("<r><feed><title/><text width=\"600\" fontSize=\"100000\">I</text></feed></r>"),
            1);
        QVERIFY(p);
        TextBox *text = p->items().first()->textBoxes().value(0);
        QVERIFY(text);
        QImage image(text->boundingRect().size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        // The scene normally fills this in. paint() is called directly here, so the test has to
        // say that the whole box is exposed.
        option.exposedRect = text->boundingRect();
        text->paint(&painter, &option, nullptr);
        painter.end();
        // Counts the pixels darker than middle grey on the white image. Asking for more than 1000
        // rules out a blank picture as well as a few stray dots.
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += qGray(image.pixel(x, y)) < 128;
        QVERIFY2(ink > 1000, qPrintable(QString::number(ink)));
    }

    void titleLines_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("lines");
        // Item A carries no showInTitle, so it is announced only when no other item is marked, and
        // then just once although the reply holds it twice.
        const QString a = feed(QString(), QStringLiteral("A"));
        const QString b = QStringLiteral("<feed showInTitle=\"yes\"><title>B</title></feed>");
        const QString c = QStringLiteral("<feed showInTitle=\"no\"><title>C</title></feed>");
        QTest::newRow("none marked") << QStringLiteral("<r>%1%1</r>").arg(a)
                                     << QStringList{QStringLiteral("game:feedWindowTitle A")};
        // The attribute counts by being there, not by its value: the item that says "no" is
        // announced too, and the unmarked A is not.
        QTest::newRow("two marked") << QStringLiteral("<r>%1%2%3</r>").arg(a, b, c)
                                    << QStringList{QStringLiteral("game:feedWindowTitle B"),
                                                   QStringLiteral("game:feedWindowTitle C")};
        // An item without a title is still announced, with nothing after the blank.
        QTest::newRow("no title element")
            << QStringLiteral("<r><feed/></r>") << QStringList{QStringLiteral("game:feedWindowTitle ")};
        QTest::newRow("no items") << QStringLiteral("<r/>") << QStringList();
        // The XML in front of the error text is well formed and holds an item, yet nothing may be
        // taken from it.
        QTest::newRow("error 1") << QStringLiteral("<r>%1</r>error 1").arg(a) << QStringList();
        QTest::newRow("error 10") << QStringLiteral("<r>%1</r>error 10").arg(a) << QStringList();
        // The root element is never closed, so the item inside it must not show up either.
        QTest::newRow("not XML") << QStringLiteral("<r>%1").arg(a) << QStringList();
    }
    void titleLines() {
        QFETCH(QString, reply);
        QFETCH(QStringList, lines);
        // The panel is built by hand here and not by panel(), because the log has to be listening
        // before the reply arrives and the title lines are sent.
        _web.setReply(Path, reply);
        auto *p = new FeedWindow;
        EventLog log(p);
        _scene.addItem(p);
        QTRY_VERIFY_WITH_TIMEOUT(!p->isLoading(), GENEROUS_WAIT_MS);
        QCOMPARE(log.lines, lines);
        // An empty panel loads again when asked; a filled one does not.
        p->checkIfFeedLoaded();
        // A row with items has at least one title line and a row without items has none, so an
        // empty list of lines also means an empty panel. The new load must have begun by the time
        // the call returns.
        QCOMPARE(p->isLoading(), lines.isEmpty());
    }

    void scrolling_data() {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("range");
        // The sum gives -2, and the range then reads 1, not 0 or less.
        QTest::newRow("fits") << 3 << 1;       // 300 + 5 - 307 < 0
        QTest::newRow("overflows") << 4 << 98; // 400 + 5 - 307
    }
    // Takes the two ways of scrolling in turn, a drag on the list and then the bar, and checks
    // after each that window, bar and content agree.
    void scrolling() {
        QFETCH(int, items);
        QFETCH(int, range);
        QString reply;
        // Each title is 600 x 100 and carries a link, so the list is 100 high per item and the
        // pointer is over something that could be tapped.
        for (int i = 0; i < items; ++i)
            reply += QStringLiteral(
                "<feed><link>goPlay</link><title width=\"600\" height=\"100\">T</title></feed>");
        FeedWindow *p = panel(QStringLiteral("<r>") + reply + QStringLiteral("</r>"), items);
        QVERIFY(p);
        EventLog log(p);
        ScrollWindow *w = p->itemWindow();
        QCOMPARE(w->maxScrollPosition(), qreal(range));
        QCOMPARE(p->scrollbar()->maxScrollPosition(), qreal(range));

        // A drag moves by the pointer's upward travel, held in the range, and
        // taps nothing on its way.
        const QPointF at(300, 100);
        // The scene point stays where it is and only the second point travels. From 400 up to 350
        // is 50: the long list scrolls by 50, the short one stops at its range of 1.
        SceneInput::press(&_scene, at, QPointF(500, 400));
        SceneInput::move(&_scene, at, QPointF(500, 350));
        QCOMPARE(w->scrollPosition(), qMin(50.0, qreal(range)));
        // 400 of travel in all is more than either range, so the list stops at its end and the
        // content stands that far above its start.
        SceneInput::move(&_scene, at, QPointF(500, 0));
        QCOMPARE(w->scrollPosition(), qreal(range));
        QCOMPARE(p->scrollbar()->scrollPosition(), qreal(range));
        QCOMPARE(w->content()->y(), -qreal(range));
        // The button is released over a link, which must count as the end of the drag and not as a
        // tap.
        SceneInput::release(&_scene, at, QPointF(500, 0));
        QVERIFY(log.lines.isEmpty());
        // The bar moves the window, and an arrow by one line of the default text.
        p->scrollbar()->setScrollPosition(0);
        QCOMPARE(w->content()->y(), 0.0);
        // A range of 1 would cut the step of a whole line short, so the arrows are tried only on
        // the long list.
        if (range > 1) {
            CustomScrollbar *bar = p->scrollbar();
            SceneInput::tap(&_scene, bar->mapToScene(bar->downArrowRect().center()));
            const TextBox *title = p->items().first()->titleBox();
            // The expected step is read from the line as it was laid out, so it holds for whatever
            // font height the machine has.
            QCOMPARE(w->scrollPosition(), title->document()->firstBlock().layout()->lineAt(0).height());
            SceneInput::tap(&_scene, bar->mapToScene(bar->upArrowRect().center()));
            QCOMPARE(w->content()->y(), 0.0);
        }
        // The window starts at (85, 35), so the point (300, 100) lies at (215, 65) in it, on the
        // first title. The earlier drag must not have stopped plain taps from working.
        SceneInput::tap(&_scene, at);
        QCOMPARE(log.take(), QStringList{QStringLiteral("game:goPlay")});
    }

    void taps_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("lines");
        const QString web = QStringLiteral("http://news.example.com/a?b=1&c=2");
        // The address holds an "&", so this row also shows that a query comes through XML
        // unharmed.
        QTest::newRow("http address") << web << QStringList{web} << QStringList();
        QTest::newRow("https address")
            << QStringLiteral("https://example.com/") << QStringList{QStringLiteral("https://example.com/")}
            << QStringList();
        QTest::newRow("command") << QStringLiteral("openPaymentWindow") << QStringList()
                                 << QStringList{QStringLiteral("game:openPaymentWindow")};
        // The panel passes every other link on; the room list holds it to the allowed words.
        QTest::newRow("other line") << QStringLiteral("logout") << QStringList()
                                    << QStringList{QStringLiteral("game:logout")};
        // Having "http" somewhere in the text does not make a link a web address. Such a link is
        // neither opened nor passed on as a command, and the same goes for the intent and file
        // rows.
        QTest::newRow("mentions http")
            << QStringLiteral("javascript:alert('http')") << QStringList() << QStringList();
        QTest::newRow("intent") << QStringLiteral("intent://x#Intent;scheme=http;end") << QStringList()
                                << QStringList();
        QTest::newRow("file") << QStringLiteral("file:///etc/hosts?http") << QStringList() << QStringList();
        // The scheme is right but there is no host to go to, so nothing is opened.
        QTest::newRow("no host") << QStringLiteral("http:///path") << QStringList() << QStringList();
        QTest::newRow("no link") << QString() << QStringList() << QStringList();
    }
    void taps() {
        QFETCH(QString, link);
        QFETCH(QStringList, opened);
        QFETCH(QStringList, lines);
        // The link is escaped for the reply, where "&" has to be written "&amp;"; the panel must
        // hand it back as it was.
        FeedWindow *p =
            panel(QStringLiteral("<r>%1</r>").arg(feed(link.toHtmlEscaped(), QStringLiteral("T"))), 1);
        QVERIFY(p);
        EventLog log(p);
        SceneInput::tap(&_scene, centreOf(p->items().first()->titleBox()));
        QCOMPARE(_browser.opened, opened);
        QCOMPARE(log.lines, lines);
        // Beside the title the item has nothing that reacts.
        log.take();
        // The title ends at x 300, so 400 is to the right of it but still level with the item.
        SceneInput::tap(&_scene, p->items().first()->mapToScene(QPointF(400, 10)));
        QVERIFY(log.lines.isEmpty());
    }

    void allowList_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("allowed");
        // Each of these is a complete line; the words after openWindow belong to what is allowed.
        for (const char *ok : {"goPlay", "openPaymentWindow", "toggleTabWindow", "openWindow helpWindow",
                               "openWindow settingsWindow", "openWindow otherGamesWindow",
                               "openWindow roomListWindow", "openWindow roomWindow"})
            QTest::newRow(ok) << QString::fromLatin1(ok) << true;
        // The match has to be exact. An extra blank, another case, an added argument or a window
        // that is not listed is enough to refuse a line. The row names put the line in quotes so
        // that empty ones and outer blanks can be seen.
        for (const char *no : {"",
                               "logout",
                               "newLang",
                               "guestToFacebook",
                               "updateUserData",
                               "checkConnection",
                               "hideFrontpage",
                               "toggleTabWindow 2",
                               "goPlay now",
                               " goPlay",
                               "goPlay ",
                               "GOPLAY",
                               "openWindow",
                               "openWindow roomListWindow c1 bob",
                               "openWindow registrationWindow 1 a@b.c",
                               "openWindow slotmachineWindow 1_2_3_4",
                               "openWindow guestToFacebookWindow",
                               "openWindow loginWindow",
                               "openWindow gameWindow",
                               "openWindow helpWindow ",
                               "openWindow  helpWindow",
                               "openwindow helpWindow",
                               "openLobby a c 1",
                               "openGame a c",
                               "userDataChanged bob 1 2 3 e",
                               "closeWindow roomWindow",
                               "closePaymentWindow",
                               "feedWindowTitle x"})
            QTest::newRow(qPrintable(QStringLiteral("refused: \"%1\"").arg(QLatin1String(no))))
                << QString::fromLatin1(no) << false;
    }
    void allowList() {
        QFETCH(QString, line);
        QFETCH(bool, allowed);
        QCOMPARE(FeedWindow::isFeedCommand(line), allowed);
    }

    // The room list's side: titles name the tab, allowed lines go on, others stop.
    void relayThroughTheRoomList() {
        // Four links, four outcomes to tell apart: "logout" is not allowed, the room list line is
        // refused for its arguments, the help window is allowed, and the last one is itself a
        // title line.
        _web.setReply(Path,
                      QStringLiteral("<r>%1%2%3%4</r>")
                          .arg(feed(QStringLiteral("logout"), QStringLiteral("News")),
                               feed(QStringLiteral("openWindow roomListWindow c2 eve"), QStringLiteral("B")),
                               feed(QStringLiteral("openWindow helpWindow"), QStringLiteral("C")),
                               feed(QStringLiteral("feedWindowTitle Renamed"), QStringLiteral("D"))));
        _web.setReply(QStringLiteral("/mobile/load-rolling-feeds"), QStringLiteral("<r/>"));
        auto *host = new NewsHost;
        _scene.addItem(host);
        host->ensureBuilt();
        QTRY_COMPARE_WITH_TIMEOUT(host->panel()->items().size(), 4, GENEROUS_WAIT_MS);
        // No item is marked for the title, so the first item's title names the tab.
        QCOMPARE(host->tabTitle(), QStringLiteral("News"));
        // Puts the panel in place at once, without a tween, before the taps are worked out from
        // the scene positions of its items.
        host->panel()->setX(0);
        for (FeedItem *item : host->panel()->items())
            SceneInput::tap(&_scene, centreOf(item->titleBox()));
        // Of the four taps only one is relayed. The title line is used up by renaming the tab, as
        // the next check shows.
        QCOMPARE(host->relayed, QStringList{QStringLiteral("openWindow helpWindow")});
        QCOMPARE(host->tabTitle(), QStringLiteral("Renamed"));
        host->cleanUp();
    }

    // A picture is stretched to its place and decoded no larger than it is drawn there.
    void pictures_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QSize>("decoded");
        // The expected size depends on the screen. At a scale of 1.5, for example, the 80 x 40
        // place would be decoded at 120 x 60.
        const qreal scale = PictureLoader::largestSurfaceScale();
        // A picture smaller than its place keeps its own 4 x 2 pixels when decoded; only the
        // drawing is stretched.
        QTest::newRow("http") << QStringLiteral("%1/pic.png") << QSize(4, 2);
        // The source is a square of 1600, so the result also shows that its proportions give way
        // to those of the place.
        QTest::newRow("larger than drawn")
            << QStringLiteral("%1/large.png") << QSize(qCeil(80 * scale), qCeil(40 * scale));
        // An invalid size marks the rows in which no picture may appear, whether the load fails or
        // the address is of a kind that is not loaded.
        QTest::newRow("fails") << QStringLiteral("%1/missing.png") << QSize();
        QTest::newRow("file") << QStringLiteral("file:///etc/hosts") << QSize();
        QTest::newRow("resource") << QStringLiteral("qrc:/assets/art/Win_Beige.svg") << QSize();
        QTest::newRow("data") << QStringLiteral("data:image/png;base64,iVBORw0KGgo=") << QSize();
    }
    void pictures() {
        QFETCH(QString, address);
        QFETCH(QSize, decoded);
        _web.setBytesReply(QStringLiteral("/pic.png"), FakePictureHost::pngOf(4, 2, Qt::red));
        _web.setBytesReply(QStringLiteral("/large.png"), FakePictureHost::pngOf(1600, 1600, Qt::red));
        _web.setStatus(QStringLiteral("/missing.png"), 404);
        // The server's address is known only when the test runs, so the rows hold "%1" for it.
        // Rows without the marker skip arg(), which would print a warning.
        const QString img =
            QStringLiteral("<img x=\"20\" y=\"5\" width=\"80\" height=\"40\">%1</img>")
                .arg(address.contains(QLatin1String("%1")) ? address.arg(_web.url()) : address);
        FeedWindow *p = panel(QStringLiteral("<r>%1</r>").arg(feed(QString(), QStringLiteral("T"), img)), 1);
        QVERIFY(p);
        QGraphicsPixmapItem *picture = p->items().first()->pictures().value(0);
        QVERIFY(picture);
        if (decoded.isValid()) {
            QTRY_VERIFY_WITH_TIMEOUT(!picture->pixmap().isNull(), GENEROUS_WAIT_MS);
            QCOMPARE(picture->pixmap().size(), decoded);
            // Mapping to the parent takes in the stretch, so the place must come out the same
            // whatever size was decoded.
            QCOMPARE(picture->mapRectToParent(picture->boundingRect()), QRectF(20, 5, 80, 40));
        } else {
            // There is no event that says a picture will not come, so a short wait gives a wrong
            // load the time to show itself.
            QTest::qWait(50);
            QVERIFY(picture->pixmap().isNull());
        }
        // Pictures add nothing to the item's height.
        QCOMPARE(p->items().first()->height(), 30.0);
    }

    void roomTabSwipe_data() {
        QTest::addColumn<int>("dx");
        QTest::addColumn<bool>("slides");
        // The swipe must be longer than 100: 101 slides the panel, exactly 100 does not, and a
        // swipe to the left does not however long it is.
        QTest::newRow("101 px right") << 101 << true;
        QTest::newRow("100 px right") << 100 << false;
        QTest::newRow("left") << -150 << false;
    }
    void roomTabSwipe() {
        QFETCH(int, dx);
        QFETCH(bool, slides);
        FeedWindow *p = panel(QStringLiteral("<r/>"), 0);
        QVERIFY(p);
        // Tab and text start 50 to the left of their open places, and animateRoomTab() brings both
        // in by that amount.
        QCOMPARE(p->roomTab()->x(), -330.0);
        QCOMPARE(p->roomTabText()->x(), -50.0);
        p->animateRoomTab();
        finishTweens(p->roomTab());
        finishTweens(p->roomTabText());
        QCOMPARE(p->roomTab()->x(), -280.0);
        QCOMPARE(p->roomTabText()->x(), 0.0);

        const QPointF at(20, 200);
        // The tab has to be open first, as it is now, for this point to lie on it.
        SceneInput::press(&_scene, at, at);
        const QPointF to = at + QPointF(dx, 0);
        SceneInput::release(&_scene, to, to);
        // The tab and its text belong to the panel, so this one call also ends their way back.
        // After a slide they are at their starting places again, ready for the next opening.
        finishTweens(p);
        QCOMPARE(p->x(), slides ? 900.0 : 0.0);
        QCOMPARE(p->roomTab()->x(), slides ? -330.0 : -280.0);
        QCOMPARE(p->roomTabText()->x(), slides ? -50.0 : 0.0);
    }

    void panelCoversWhatIsBeneath() {
        // Added to the scene before the panel, so the panel lies on top of it.
        auto *beneath = new HitArea(800, 430);
        _scene.addItem(beneath);
        QSignalSpy taps(beneath, &HitArea::clicked);
        FeedWindow *p = panel(QStringLiteral("<r/>"), 0);
        QVERIFY(p);
        SceneInput::tap(&_scene, QPointF(40, 400));
        QCOMPARE(taps.count(), 0);
        // The same tap with the panel out of the way does arrive, which proves that the first one
        // was aimed at the area beneath.
        p->setX(FeedWindow::OUT_X);
        SceneInput::tap(&_scene, QPointF(40, 400));
        QCOMPARE(taps.count(), 1);
    }

    void cleanUpStopsReacting() {
        FeedWindow *p =
            panel(QStringLiteral("<r>%1</r>").arg(feed(QStringLiteral("goPlay"), QStringLiteral("T"))), 1);
        QVERIFY(p);
        EventLog log(p);
        // Opens the tab first; with the tab closed, the swipe below would prove nothing.
        p->animateRoomTab();
        finishTweens(p->roomTab());
        p->cleanUp();
        SceneInput::tap(&_scene, centreOf(p->items().first()->titleBox()));
        // From x 20 to 300 is 280, well over the 100 that slides a panel still in use.
        SceneInput::press(&_scene, QPointF(20, 200), QPointF(20, 200));
        SceneInput::release(&_scene, QPointF(300, 200), QPointF(300, 200));
        finishTweens(p);
        QVERIFY(log.lines.isEmpty());
        QCOMPARE(p->x(), 0.0);
    }
};

QTEST_MAIN(tst_FeedWindow)
#include "tst_FeedWindow.moc"
