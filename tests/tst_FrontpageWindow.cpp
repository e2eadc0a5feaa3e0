/*
 * Checks the splash screen's layering, its falling chips, its percent counter and the single
 * hideFrontpage line it raises at the end. Most tests build a Stage, which seeds the shuffle,
 * records raised lines and pauses the timeline, then jump to a chosen millisecond with seek()
 * instead of waiting. The chip tests read the tweens back out of the timeline through drops().
 * Real time passes only where the hide timer has to fire or a view has to appear on screen.
 */
#include "FrontpageWindow.h"
#include "HeaderWindow.h"
#include "TestWaits.h"
#include "util/ArtPiece.h"
#include "util/FrameTicker.h"

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QRandomGenerator>
#include <QSequentialAnimationGroup>
#include <QTimer>
#include <QtTest>

namespace {
struct Stage {
    // Declared before splash because members are initialised in declaration order and the window
    // is given a pointer to this generator. Members are destroyed in reverse, so it also outlives
    // the scene and the splash that the scene owns.
    QRandomGenerator random;
    QGraphicsScene scene{0, 0, 800, 480};
    FrontpageWindow *splash;
    QStringList lines;

    explicit Stage(quint32 seed = 7) : random(seed), splash(new FrontpageWindow(nullptr, &random)) {
        QObject::connect(splash, &BaseWindow::gameEvent, [this](const GameEvent &e) { lines << e.data; });
        scene.addItem(splash);
        // Driven by the test from here on.
        splash->timeline()->pause();
    }
    // Setting the time moves the tweens even while the timeline is paused; the tick by hand then
    // runs the per-frame work at once, so the counter can be read straight after.
    void seek(int ms) {
        splash->timeline()->setCurrentTime(ms);
        FrameTicker::instance().tick();
    }
};

// One chip's fall as read from the timeline: its start offset and duration in milliseconds, and
// the y values it moves between.
struct Drop {
    ArtPiece *chip;
    int startMs;
    int durationMs;
    qreal from;
    qreal to;
};

// The timeline's tweens in the order they were built.
QList<Drop> drops(QAbstractAnimation *timeline) {
    QList<Drop> list;
    auto *group = qobject_cast<QAnimationGroup *>(timeline);
    for (int i = 0; i < group->animationCount(); ++i) {
        auto *drop = qobject_cast<QSequentialAnimationGroup *>(group->animationAt(i));
        int start = 0;
        QPropertyAnimation *fall = nullptr;
        for (int j = 0; j < drop->animationCount(); ++j) {
            // The start is the sum of the pauses in the chip's own group, which holds as long as
            // the pauses come before the fall.
            if (auto *pause = qobject_cast<QPauseAnimation *>(drop->animationAt(j)))
                start += pause->duration();
            if (auto *p = qobject_cast<QPropertyAnimation *>(drop->animationAt(j))) fall = p;
        }
        // One group without a fall on y empties the whole result, so a changed timeline shows up
        // as a wrong size in stacks() rather than as a crash on a null tween.
        if (!fall || fall->propertyName() != "y") return {};
        list.append({qobject_cast<ArtPiece *>(fall->targetObject()), start, fall->duration(),
                     fall->startValue().toReal(), fall->endValue().toReal()});
    }
    return list;
}

// The part of the art name before the first underscore: "Blue_2" gives "Blue".
QString colourOf(const ArtPiece *chip) {
    return chip->name().section(QLatin1Char('_'), 0, 0);
}
} // namespace

class tst_FrontpageWindow : public QObject {
    Q_OBJECT
private slots:
    void layers() {
        Stage stage;
        QStringList order;
        // childItems() is sorted by stacking order, lowest first, so the collected names give the
        // order of painting and not just which children exist.
        for (QGraphicsItem *child : stage.splash->childItems()) {
            if (auto *art = dynamic_cast<ArtPiece *>(child))
                order << art->name();
            else if (child == stage.splash->column("Red"))
                order << "red";
            else if (child == stage.splash->column("Blue"))
                order << "blue";
            else if (child == stage.splash->column("Black"))
                order << "black";
            else if (child == stage.splash->column("Green"))
                order << "green";
            else if (dynamic_cast<QGraphicsSimpleTextItem *>(child))
                order << "percent";
        }
        QCOMPARE(order, (QStringList{"Login_Background", "Quarlix_Logo", "TexasHoldemLogo", "red", "blue",
                                     "black", "green", "FrontpageCards", "percent"}));
        // The unchecked cast relies on the comparison above: if the order differs, the test has
        // already returned and no index is read.
        const auto art = [&](int i) { return static_cast<ArtPiece *>(stage.splash->childItems().at(i)); };
        QCOMPARE(art(0)->size(), QSizeF(800, 480));
        QCOMPARE(art(1)->pos(), QPointF(310, 300));
        QCOMPARE(art(1)->size(), QSizeF(180, 40));
        QCOMPARE(art(2)->pos(), QPointF(140, 350));
        QCOMPARE(art(7)->pos(), QPointF(280, 105));
        QCOMPARE(stage.splash->childItems().at(8)->pos(), QPointF(740, 450));
        QCOMPARE(stage.splash->column("Blue")->pos(), QPointF(325, 0));
        QCOMPARE(stage.splash->column("Red")->pos(), QPointF(380, 0));
        QCOMPARE(stage.splash->column("Black")->pos(), QPointF(430, 0));
        QCOMPARE(stage.splash->column("Green")->pos(), QPointF(460, 0));
        // Before the first frame the counter reads the end.
        QCOMPARE(stage.splash->percentText(), QStringLiteral("100%"));
    }

    void stacks_data() {
        QTest::addColumn<quint32>("seed");
        QTest::newRow("seed 1") << 1u;
        QTest::newRow("seed 42") << 42u;
        QTest::newRow("seed 20240") << 20240u;
    }
    void stacks() {
        QFETCH(quint32, seed);
        Stage stage(seed);
        const QList<Drop> list = drops(stage.splash->timeline());
        // The four stacks together: 15 + 23 + 19 + 17 = 74.
        QCOMPARE(list.size(), 74);

        // One drop every 0.1 s, each 0.25 s long onto the top of its colour's stack.
        QHash<QString, int> k;
        for (int n = 0; n < list.size(); ++n) {
            const Drop &d = list[n];
            const QString colour = colourOf(d.chip);
            QCOMPARE(d.startMs, 100 * n);
            QCOMPARE(d.durationMs, 250);
            QCOMPARE(d.from, -50.0);
            // A colour not yet in the hash counts as 0, so its first chip lands on the base and
            // each later one 5 units higher; the 15th Blue chip ends 70 above the base.
            QCOMPARE(d.to, FrontpageWindow::stackBase(colour) - 5 * k[colour]);
            QCOMPARE(d.chip->parentItem(), stage.splash->column(colour));
            // The chips already wait at -50, above the scene's top edge, although their pauses
            // have not run out.
            QCOMPARE(d.chip->y(), -50.0);
            ++k[colour];
        }

        // The end of the last fall: drop 73 starts at 7300 ms and takes 250 ms.
        stage.seek(7550);
        const QHash<QString, int> counts{{"Blue", 15}, {"Red", 23}, {"Black", 19}, {"Green", 17}};
        const QHash<QString, qreal> tops{{"Blue", 110}, {"Red", 70}, {"Black", 100}, {"Green", 130}};
        for (const QString &colour : FrontpageWindow::colours()) {
            const QList<ArtPiece *> chips = stage.splash->chips(colour);
            QCOMPARE(chips.size(), counts[colour]);
            for (int i = 0; i < chips.size(); ++i) {
                QVERIFY2(QRegularExpression("^" + colour + "_[123]$").match(chips[i]->name()).hasMatch(),
                         qPrintable(chips[i]->name()));
                // Later chips lie on top and higher up.
                QCOMPARE(chips[i]->y(), FrontpageWindow::stackBase(colour) - 5 * i);
            }
            QCOMPARE(chips.last()->y(), tops[colour]);
        }
    }

    void orderFollowsTheSeed() {
        const auto sequence = [](quint32 seed) {
            Stage stage(seed);
            QStringList names;
            for (const Drop &d : drops(stage.splash->timeline()))
                names << d.chip->name();
            return names;
        };
        // Each call builds a new Stage, so equal sequences show that the order depends on the seed
        // alone and not on state left by an earlier window.
        QCOMPARE(sequence(5), sequence(5));
        QVERIFY(sequence(5) != sequence(6));
        // Not the order the list was built in.
        QStringList colours;
        for (const QString &name : sequence(5))
            colours << name.section('_', 0, 0);
        // There are 15 Blue chips, so a list still grouped by colour with Blue first would begin
        // with exactly this run.
        QVERIFY(colours.mid(0, 15) != QStringList(15, "Blue"));
    }

    void counter_data() {
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << 0 << "0%";
        // 76 of 7550 ms is 1.007 percent, while 75 ms would still be 0.99 and read 0%.
        QTest::newRow("first percent") << 76 << "1%";
        QTest::newRow("half") << 3775 << "50%";
        // 7549 of 7550 ms is 99.99 percent, which rounding would turn into 100% before the last
        // chip has landed.
        QTest::newRow("cut, not rounded") << 7549 << "99%";
    }
    void counter() {
        QFETCH(int, ms);
        QFETCH(QString, text);
        Stage stage;
        QCOMPARE(stage.splash->timeline()->totalDuration(), 7550);
        stage.seek(ms);
        QCOMPARE(stage.splash->percentText(), text);
    }

    void hideFrontpageOnceAfterTheDrop() {
        Stage stage;
        stage.seek(3000);
        QVERIFY(!stage.splash->hideTimer()->isActive());
        stage.seek(7550);
        // Reaching its total duration stops a Qt animation even when it was paused, so the jump by
        // seek() ends the timeline as a normal run would.
        QCOMPARE(stage.splash->timeline()->state(), QAbstractAnimation::Stopped);
        QCOMPARE(stage.splash->percentText(), QStringLiteral("100%"));
        QTimer *timer = stage.splash->hideTimer();
        QVERIFY(timer->isActive());
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), 1000);
        QVERIFY(stage.lines.isEmpty());

        // Frames no longer move the counter.
        stage.splash->timeline()->setCurrentTime(100);
        // At 100 ms a counter still following the timeline would fall back to 1%.
        FrameTicker::instance().tick();
        QCOMPARE(stage.splash->percentText(), QStringLiteral("100%"));

        // Spins the event loop so that the real one-second timer can fire; the long bound matters
        // only on a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(stage.lines, QStringList{"hideFrontpage"}, GENEROUS_WAIT_MS);
        QVERIFY(!timer->isActive());
    }

    void removedWithoutNotice_data() {
        QTest::addColumn<int>("ms");
        QTest::addColumn<bool>("byCleanUp");
        QTest::newRow("mid drop, taken off") << 3000 << false;
        QTest::newRow("final second, taken off") << 7550 << false;
        QTest::newRow("final second, cleaned up") << 7550 << true;
    }
    // Taking the splash off early has to stop whichever part is running: the timeline in mid drop,
    // or the hide timer during the final second. The inactive timer is what shows that no
    // hideFrontpage line can follow later, since the lines are checked without waiting.
    void removedWithoutNotice() {
        QFETCH(int, ms);
        QFETCH(bool, byCleanUp);
        Stage stage;
        stage.seek(ms);
        const QString before = stage.splash->percentText();
        if (byCleanUp) stage.splash->cleanUp();
        // removeItem() hands ownership back to the caller, hence the delete at the end of the
        // test.
        stage.scene.removeItem(stage.splash);
        QCOMPARE(stage.splash->timeline()->state(), QAbstractAnimation::Stopped);
        QVERIFY(!stage.splash->hideTimer()->isActive());
        FrameTicker::instance().tick();
        QCOMPARE(stage.splash->percentText(), before);
        QVERIFY(stage.lines.isEmpty());
        delete stage.splash;
    }

    void coversTheHeader() {
        QGraphicsScene scene(0, 0, 800, 480);
        QGraphicsView view(&scene);
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // With no frame or scroll bars, the viewport has the scene's own size, so a scene point
        // maps to the same pixel.
        view.resize(800, 480);
        auto *header = new HeaderWindow;
        scene.addItem(header);
        QStringList lines;
        connect(header, &BaseWindow::gameEvent, [&](const GameEvent &e) { lines << e.data; });
        QRandomGenerator random(3);
        auto *splash = new FrontpageWindow(nullptr, &random);
        scene.addItem(splash);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view, GENEROUS_WAIT_MS));
        // The point lies on the header's menu button. The same click is repeated once the splash
        // is gone, which proves that the splash, and not a missed target, kept the first one from
        // the header.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(775, 20));
        QVERIFY(lines.isEmpty());
        scene.removeItem(splash);
        delete splash;
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(775, 20));
        QCOMPARE(lines, QStringList{"toggleTabWindow"});
    }
};

QTEST_MAIN(tst_FrontpageWindow)
#include "tst_FrontpageWindow.moc"
