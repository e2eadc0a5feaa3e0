/*
 * Checks the news strip, whose lines run to the left and queue up again at the right, against
 * replies from a fake web server. Two states are kept apart throughout: isAnimating() says that
 * the strip is hooked up to move, isTicking() that frames really reach it, which also needs the
 * strip to be visible. Tests that count frames keep the strip hidden and call step() themselves,
 * so no timer interferes. Each test ends with cleanup() making sure that the shared frame ticker
 * has stopped.
 */
#include "FakeWebService.h"
#include "TestWaits.h"

#include "feed/RollingFeedItem.h"
#include "feed/RollingFeedWindow.h"
#include "util/FrameTicker.h"
#include "util/Lang.h"
#include "util/TextBox.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QTextBlock>
#include <QtTest>

namespace {
const QString Path = QStringLiteral("/mobile/load-rolling-feeds");
}

class tst_RollingFeedWindow : public QObject {
    Q_OBJECT

    FakeWebService _web;
    QGraphicsScene _scene;

    // A ticker in the scene; a hidden one does not tick, so a test can step it by hand.
    RollingFeedWindow *ticker(const QString &reply, bool visible = false) {
        // The reply has to be in place before the strip exists, and the strip is hidden before it
        // enters the scene, so no frame moves it unseen.
        _web.setReply(Path, reply);
        auto *t = new RollingFeedWindow;
        t->setVisible(visible);
        _scene.addItem(t);
        return t;
    }

private slots:
    void initTestCase() {
        QVERIFY(_web.start());
        _web.installAsSite();
    }
    void init() {
        _web.clearRequests();
        _web.setStatus(Path, 200);
        // Set again for each test, because one of them switches to Romanian to see the language in
        // the request.
        Lang::populateLang(Lang::EN_LANG);
    }
    void cleanup() {
        for (QGraphicsItem *item : _scene.items())
            if (!item->parentItem()) delete item;
        // The ticker is shared by the whole program, so a strip that left its hook behind would
        // keep it running into the next test.
        QVERIFY(!FrameTicker::instance().isRunning());
    }

    void stepsAndRecycling() {
        Lang::populateLang(Lang::RO_LANG);
        RollingFeedWindow *t = ticker(QStringLiteral("<r><feed>a long line of news for the strip</feed>"
                                                     "<feed>short</feed></r>"));
        QTRY_COMPARE_WITH_TIMEOUT(t->items().size(), 2, GENEROUS_WAIT_MS);
        const auto request = _web.requestsTo(Path).value(0);
        QCOMPARE(request.field(QStringLiteral("gameId")), QStringLiteral("1"));
        QCOMPARE(request.field(QStringLiteral("appType")), QStringLiteral("0"));
        QCOMPARE(request.field(QStringLiteral("language")), QStringLiteral("ro"));

        RollingFeedItem *a = t->items()[0];
        RollingFeedItem *b = t->items()[1];
        QVERIFY(a->width() > b->width() && b->width() > 0);
        QCOMPARE(a->pos(), QPointF(420, 3));
        // The second line starts 200 px behind the end of the first.
        QCOMPARE(b->pos(), QPointF(420 + a->width() + 200, 3));
        // The reply hooks the step, but a hidden strip does not tick.
        QVERIFY(t->isAnimating());
        QVERIFY(!t->isTicking());
        t->setVisible(true);
        QVERIFY(t->isTicking());
        // From here on only the test's own calls to step() move the lines.
        t->stopAnimation();
        QVERIFY(!t->isTicking());

        // The first line goes to the back on the first frame it is wholly past
        // the left edge, 200 px behind the end of the second.
        int frames = 0;
        // The limit of 1000 frames ends the loop if the line is never moved to the back; the frame
        // count below then fails.
        while (t->items().first() == a && frames < 1000) {
            const qreal bx = b->x();
            t->step();
            ++frames;
            QCOMPARE(b->x(), bx - 2);
        }
        QCOMPARE(frames, int(std::floor((420 + a->width()) / 2)) + 1);
        QCOMPARE(t->items(), (QList<RollingFeedItem *>{b, a}));
        QCOMPARE(a->x(), b->x() + b->width() + 200);

        // Stopped and started again, it goes on from where the lines stood.
        const qreal ax = a->x();
        t->startAnimation();
        QVERIFY(t->isTicking());
        // No events are handled between start and stop, so the single step() that follows is the
        // whole movement. It also shows that step() works while the strip is stopped.
        t->stopAnimation();
        t->step();
        QCOMPARE(a->x(), ax - 2);
        t->startAnimation();
        t->cleanUp();
        QVERIFY(!t->isAnimating());
        QVERIFY(!t->isTicking());
    }

    void hiddenByParentStopsTicking() {
        auto *parent = new QGraphicsRectItem;
        _scene.addItem(parent);
        _web.setReply(Path, QStringLiteral("<r><feed>one</feed></r>"));
        auto *t = new RollingFeedWindow(parent);
        QTRY_COMPARE_WITH_TIMEOUT(t->items().size(), 1, GENEROUS_WAIT_MS);
        QVERIFY(t->isTicking());
        // The strip itself was not hidden, only its parent, and that must be enough to stop the
        // frames. It stays hooked, which is how it can go on when the parent is shown again.
        parent->hide();
        QVERIFY(!t->isTicking());
        QVERIFY(t->isAnimating());
        parent->show();
        QVERIFY(t->isTicking());
        t->cleanUp();
    }

    void loneLineComesBackAtTheRightEnd() {
        RollingFeedWindow *t = ticker(QStringLiteral("<r><feed>only</feed></r>"));
        QTRY_COMPARE_WITH_TIMEOUT(t->items().size(), 1, GENEROUS_WAIT_MS);
        RollingFeedItem *item = t->items().first();
        qreal previous = item->x();
        // The line moves left until it jumps, so the first frame on which x grows is the one that
        // brought it back.
        for (int i = 0; i < 1000 && item->x() <= previous; ++i) {
            previous = item->x();
            t->step();
        }
        // With no other line to queue behind, it returns to the right edge and not to its own end
        // plus 200.
        QCOMPARE(item->x(), RollingFeedWindow::STRIP_WIDTH);
        t->cleanUp();
    }

    void runs() {
        RollingFeedWindow *t = ticker(QStringLiteral("<r><feed>Today <bold>double points</bold> for all "
                                                     "<other>  players </other></feed></r>"));
        QTRY_COMPARE_WITH_TIMEOUT(t->items().size(), 1, GENEROUS_WAIT_MS);
        TextBox *line = t->items().first()->textField();
        // A blank stands before each run, and the doubled blanks inside the last element shrink to
        // one.
        QCOMPARE(line->text(), QStringLiteral(" Today double points for all players"));
        QStringList fragments;
        // A fragment is a stretch of text in one format, so the two regular runs after the bold
        // one count as a single fragment.
        for (auto it = line->document()->begin().begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            fragments << (f.charFormat().font().bold() ? QStringLiteral("B:") : QStringLiteral("R:")) +
                             f.text();
        }
        // The blank before a bold run is bold too.
        QCOMPARE(fragments, (QStringList{QStringLiteral("R: Today"), QStringLiteral("B: double points"),
                                         QStringLiteral("R: for all players")}));
        t->cleanUp();
    }

    void emptyReplies_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("hooked");
        QTest::newRow("error -1") << QStringLiteral("<r><feed>x</feed></r> error -1") << 200 << false;
        QTest::newRow("not XML") << QStringLiteral("<r><feed>x</r>") << 200 << false;
        // A well-formed reply without lines still hooks the strip, unlike a failed one, but with
        // an empty queue it does not tick.
        QTest::newRow("no feed") << QStringLiteral("<r><other>x</other></r>") << 200 << true;
        QTest::newRow("I/O error") << QStringLiteral("<r><feed>x</feed></r>") << 500 << false;
    }
    void emptyReplies() {
        QFETCH(QString, reply);
        QFETCH(int, status);
        QFETCH(bool, hooked);
        _web.setStatus(Path, status);
        // The strip is visible here, so if it does not tick, that is because it has no lines.
        RollingFeedWindow *t = ticker(reply, true);
        QTRY_VERIFY_WITH_TIMEOUT(!t->isLoading(), GENEROUS_WAIT_MS);
        // One request only: the strip does not try again by itself after a failure, but waits for
        // checkIfFeedLoaded().
        QCOMPARE(_web.requestsTo(Path).size(), 1);
        QVERIFY(t->items().isEmpty());
        QCOMPARE(t->isAnimating(), hooked);
        QVERIFY(!t->isTicking());

        _web.setStatus(Path, 200);
        _web.setReply(Path, QStringLiteral("<r><feed>later</feed></r>"));
        t->checkIfFeedLoaded();
        QTRY_COMPARE_WITH_TIMEOUT(t->items().size(), 1, GENEROUS_WAIT_MS);
        QCOMPARE(_web.requestsTo(Path).size(), 2);
        QVERIFY(t->isTicking());
        // With lines in the queue there is nothing to load.
        t->checkIfFeedLoaded();
        // A load would show at once, so no waiting is needed to see that none was started.
        QVERIFY(!t->isLoading());
        t->cleanUp();
    }
};

QTEST_MAIN(tst_RollingFeedWindow)
#include "tst_RollingFeedWindow.moc"
