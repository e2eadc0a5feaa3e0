/*
 * Drives a TabWindow alone and on a small stage, checking its rows, labels, slide-in, touches and
 * strip. Stage lays the menu above a press counter on a clipping surface and records the lines it
 * sends through gameEvent. Tests with mouse input call show() first, since clicks go through the
 * view's viewport, and most then settle() the rows. Tests that compare positions on the way pause
 * the slide and seek by hand, so the wall clock plays no part. The language is static state, so
 * init() sets English before each run.
 */
#include "TabWindow.h"
#include "TestWaits.h"
#include "util/ArtPiece.h"
#include "util/Lang.h"

#include <QAbstractAnimation>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QtTest>

namespace {
// The order gives the index the tests use: x(2) is the settings row, which rests at y = 80, two
// rows of 40 down. The expected heights and slide times count on five entries.
const QStringList FIVE{TabWindow::HELP_WINDOW, TabWindow::OTHERGAMES_WINDOW, TabWindow::SETTINGS_WINDOW,
                       TabWindow::ROOM_LIST_WINDOW, TabWindow::ROOM_WINDOW};

// Whatever lies under the menu on the surface: it counts the presses it gets.
struct Beneath : QGraphicsRectItem {
    int presses = 0;
    explicit Beneath(QGraphicsItem *parent) : QGraphicsRectItem(0, 0, 800, 480, parent) { setPen(Qt::NoPen); }
    // Accepting the press ends its way through the items, so a count of 1 means the menu and its
    // rows let it pass.
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override {
        ++presses;
        event->accept();
    }
};

// The menu where the root puts it, on a clipping design surface like the
// root's, above what lies beneath, on a scene shown in a view.
struct Stage {
    // Members are built in this order, so the surface exists before Beneath takes it as parent.
    // They go in reverse: the view before the scene, and the scene then deletes the surface with
    // its children, so nothing here is deleted by hand.
    QGraphicsScene scene{0, 0, 800, 480};
    QGraphicsView view{&scene};
    QGraphicsRectItem *surface = new QGraphicsRectItem(0, 0, 800, 480);
    Beneath *beneath = new Beneath(surface);
    TabWindow *menu = new TabWindow;
    QStringList lines;
    // Runs parallel to lines: entry i tells whether the strip was still shown when line i was
    // sent. A check after the click could not tell that order.
    QList<bool> stripShownAtLine;

    explicit Stage(const QStringList &tabs = FIVE) {
        // Without scroll bars and frame the viewport is the full 800 x 480, so a scene point falls
        // on the view pixel with the same numbers.
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setFrameShape(QFrame::NoFrame);
        view.resize(800, 480);
        surface->setPen(Qt::NoPen);
        surface->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
        scene.addItem(surface);
        for (const QString &id : tabs)
            menu->addTab(id);
        menu->setPos(649, 50);
        menu->setParentItem(surface);
        QObject::connect(menu, &BaseWindow::gameEvent, [this](const GameEvent &e) {
            lines << e.data;
            stripShownAtLine << menu->linesShown();
        });
    }
    bool show() {
        view.show();
        return QTest::qWaitForWindowExposed(&view, GENEROUS_WAIT_MS);
    }
    // A touch at a point in the menu's own units.
    void click(const QPointF &p) {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(menu->mapToScene(p)));
    }
    qreal x(int i) const { return menu->tabRow(menu->tabs().at(i))->x(); }
    // Seeking to the end finishes the group at once, with the rows at x = 0, instead of waiting
    // 1.7 s for five tabs.
    void settle() {
        menu->animate();
        menu->animation()->setCurrentTime(menu->animation()->totalDuration());
    }
};
} // namespace

class tst_TabWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { Lang::populateLang(Lang::EN_LANG); }

    void addRemoveRepack() {
        // The root adds tabs before the menu is ever on a scene.
        TabWindow menu;
        QCOMPARE(menu.background()->name(), QStringLiteral("MenuBackground"));
        QCOMPARE(menu.background()->height(), 0.0);
        for (const QString &id : FIVE)
            menu.addTab(id);
        QCOMPARE(menu.tabs(), FIVE);
        QCOMPARE(menu.background()->height(), 200.0);
        for (int i = 0; i < FIVE.size(); ++i)
            QCOMPARE(menu.tabRow(FIVE[i])->pos(), QPointF(0, 40 * i));

        // Adding an id that is present must keep its row object and its place, not build a second
        // one; comparing the pointers shows it.
        QGraphicsObject *settings = menu.tabRow(TabWindow::SETTINGS_WINDOW);
        menu.addTab(TabWindow::SETTINGS_WINDOW);
        QCOMPARE(menu.tabs(), FIVE);
        QCOMPARE(menu.tabRow(TabWindow::SETTINGS_WINDOW), settings);
        QCOMPARE(menu.background()->height(), 200.0);

        // Settings is index 2, so the two rows after it move up by 40 and the height drops to 4 *
        // 40 = 160.
        menu.removeTab(TabWindow::SETTINGS_WINDOW);
        const QStringList four{TabWindow::HELP_WINDOW, TabWindow::OTHERGAMES_WINDOW,
                               TabWindow::ROOM_LIST_WINDOW, TabWindow::ROOM_WINDOW};
        QCOMPARE(menu.tabs(), four);
        QCOMPARE(menu.background()->height(), 160.0);
        for (int i = 0; i < four.size(); ++i)
            QCOMPARE(menu.tabRow(four[i])->pos(), QPointF(0, 40 * i));

        // Absent: only the re-pack.
        menu.removeTab(TabWindow::GAME_WINDOW);
        QCOMPARE(menu.tabs(), four);
        QCOMPARE(menu.background()->height(), 160.0);

        // What logout leaves.
        menu.removeTab(TabWindow::SETTINGS_WINDOW);
        menu.removeTab(TabWindow::ROOM_LIST_WINDOW);
        menu.removeTab(TabWindow::ROOM_WINDOW);
        QCOMPARE(menu.tabs(), (QStringList{TabWindow::HELP_WINDOW, TabWindow::OTHERGAMES_WINDOW}));
        QCOMPARE(menu.background()->height(), 80.0);
        QCOMPARE(menu.tabRow(TabWindow::OTHERGAMES_WINDOW)->pos(), QPointF(0, 40));

        // A removed tab can come back, at the end.
        menu.addTab(TabWindow::SETTINGS_WINDOW);
        QCOMPARE(menu.tabRow(TabWindow::SETTINGS_WINDOW)->pos(), QPointF(0, 80));
        QCOMPARE(menu.background()->height(), 120.0);
    }

    void labels_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("key");
        QTest::newRow("lobby") << TabWindow::ROOM_WINDOW << "tab_room";
        QTest::newRow("help") << TabWindow::HELP_WINDOW << "tab_help";
        QTest::newRow("game") << TabWindow::GAME_WINDOW << "tab_game";
        QTest::newRow("settings") << TabWindow::SETTINGS_WINDOW << "tab_settings";
        QTest::newRow("login") << TabWindow::LOGIN_WINDOW << "tab_login";
        QTest::newRow("room list") << TabWindow::ROOM_LIST_WINDOW << "tab_room_list";
        QTest::newRow("registration") << TabWindow::REGISTRATION_WINDOW << "tab_registration";
        QTest::newRow("other games") << TabWindow::OTHERGAMES_WINDOW << "tab_other_games";
        QTest::newRow("slot machine") << TabWindow::SLOT_MACHINE_WINDOW << "";
        QTest::newRow("guest to facebook") << TabWindow::GUEST_TO_FACEBOOK_WINDOW << "";
    }
    void labels() {
        QFETCH(QString, id);
        QFETCH(QString, key);
        TabWindow menu;
        menu.addTab(id);
        QCOMPARE(TabWindow::labelKey(id), key);
        QCOMPARE(menu.tabLabel(id), key.isEmpty() ? QString() : Lang::getLang(key));

        // No tab is added again after the switch: updateLang() alone must bring the new text to
        // the existing row.
        Lang::populateLang(Lang::RO_LANG);
        menu.updateLang();
        QCOMPARE(menu.tabLabel(id), key.isEmpty() ? QString() : Lang::getLang(key));
    }

    void staggeredSlide() {
        Stage stage;
        stage.menu->showLines();
        stage.menu->animate();
        QVERIFY(!stage.menu->linesShown());
        QAbstractAnimation *slide = stage.menu->animation();
        QVERIFY(slide);
        // Paused, the group moves just when setCurrentTime() moves it. Row i starts at 300 * i and
        // runs for 500 ms.
        slide->pause();
        // Tab 4 starts at 1.2 s and ends at 1.7 s.
        QCOMPARE(slide->totalDuration(), 1700);

        slide->setCurrentTime(0);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(stage.x(i), 150.0);

        // Seeks go forwards only: a group taken back over a finished child complains.
        const QEasingCurve back(QEasingCurve::OutBack);
        for (int i = 0; i < 5; ++i) {
            const int start = 300 * i;
            // 250 ms is half of a row's 500, while row i + 1 starts 50 ms later and must still
            // wait at 150. The next pass seeks to this start + 550, past the start + 400 below, so
            // time runs forwards.
            slide->setCurrentTime(start + 250);
            QCOMPARE(stage.x(i), 150 * (1 - back.valueForProgress(0.5)));
            if (i + 1 < 5) QCOMPARE(stage.x(i + 1), 150.0);
            // The back ease overshoots past 0 before it settles.
            slide->setCurrentTime(start + 400);
            QVERIFY2(stage.x(i) < 0, qPrintable(QString::number(stage.x(i))));
        }
        slide->setCurrentTime(1700);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(stage.x(i), 0.0);
            QCOMPARE(stage.menu->tabRow(FIVE[i])->y(), 40.0 * i);
        }
        QCOMPARE(slide->state(), QAbstractAnimation::Stopped);

        stage.menu->animate();
        slide = stage.menu->animation();
        slide->pause();
        // At 1200 row 2 has ended (at 1100), row 3 is 300 ms into its 500, and row 4 is just due
        // to start. Row 3 may lie a little below 0 because of the overshoot, hence the range.
        slide->setCurrentTime(1200);
        QCOMPARE(stage.x(0), 0.0);
        QCOMPARE(stage.x(2), 0.0);
        QVERIFY(stage.x(3) > -20 && stage.x(3) < 150);
        QCOMPARE(stage.x(4), 150.0);
    }

    void slideRunsOnItsOwn() {
        Stage stage;
        stage.menu->animate();
        QTRY_COMPARE_WITH_TIMEOUT(stage.menu->animation()->state(), QAbstractAnimation::Stopped,
                                  GENEROUS_WAIT_MS);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(stage.x(i), 0.0);
    }

    void animateAgainRestarts() {
        Stage stage;
        stage.menu->animate();
        stage.menu->animation()->pause();
        // At 700 row 0 is done, as it ends at 500, and row 1 is under way, so the restart has
        // something to undo.
        stage.menu->animation()->setCurrentTime(700);
        QCOMPARE(stage.x(0), 0.0);
        stage.menu->animate();
        QAbstractAnimation *slide = stage.menu->animation();
        slide->pause();
        slide->setCurrentTime(0);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(stage.x(i), 150.0);
    }

    void removeDuringSlide() {
        Stage stage;
        stage.menu->animate();
        stage.menu->animation()->pause();
        stage.menu->animation()->setCurrentTime(400);
        // At 400 ms row 0 is in its overshoot and row 1 is 100 ms into its slide. Removal drops
        // the group and must put the rows that are left at x = 0 at once.
        stage.menu->removeTab(TabWindow::HELP_WINDOW);
        QCOMPARE(stage.menu->animation(), nullptr);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(stage.menu->tabRow(stage.menu->tabs().at(i))->pos(), QPointF(0, 40 * i));
        stage.menu->animate();
        stage.menu->animation()->setCurrentTime(stage.menu->animation()->totalDuration());
        QCOMPARE(stage.menu->animation()->totalDuration(), 1400);
    }

    void touches_data() {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("reachesBeneath");
        // Points are in menu units with the rows at rest, so y / 40 names the row: 85 falls in row
        // 2, 130 in row 3 and 190 in row 4.
        QTest::newRow("first tab label") << QPointF(75, 17) << "openWindow helpWindow" << false;
        QTest::newRow("third tab touch rect edge") << QPointF(5, 85) << "openWindow settingsWindow" << false;
        QTest::newRow("label box left of the touch rect")
            << QPointF(1, 130) << "openWindow roomListWindow" << false;
        QTest::newRow("last tab") << QPointF(140, 190) << "openWindow roomWindow" << false;
        // The background under the rows is the menu's face.
        QTest::newRow("corner outside the touch shape") << QPointF(1, 2) << "" << false;
        QTest::newRow("below the menu") << QPointF(75, 205) << "" << true;
        QTest::newRow("hidden strip") << QPointF(75, -25) << "" << true;
        QTest::newRow("hidden strip's menu icon") << QPointF(120, -27) << "" << true;
        QTest::newRow("left of the rows") << QPointF(-40, 17) << "" << true;
    }
    void touches() {
        QFETCH(QPointF, at);
        QFETCH(QString, line);
        QFETCH(bool, reachesBeneath);
        Stage stage;
        QVERIFY(stage.show());
        stage.settle();
        stage.click(at);
        QCOMPARE(stage.lines, line.isEmpty() ? QStringList{} : QStringList{line});
        QCOMPARE(stage.beneath->presses, reachesBeneath ? 1 : 0);
    }

    void touchFollowsSlidingRows() {
        Stage stage;
        // Where the surface shows the rows still sliding in.
        stage.menu->setX(400);
        // With the menu at 400 a waiting row starts at scene x = 550. At the usual 649 it would
        // start at 799, and the surface would clip all but one unit of it.
        QVERIFY(stage.show());
        stage.menu->animate();
        stage.menu->animation()->pause();
        stage.menu->animation()->setCurrentTime(0);
        // Every row waits at x = 150: its old place takes no touch, its new place does.
        stage.click({75, 17});
        QVERIFY(stage.lines.isEmpty());
        stage.click({225, 17});
        QCOMPARE(stage.lines, QStringList{"openWindow helpWindow"});
    }

    void strip() {
        Stage stage;
        QVERIFY(stage.show());
        stage.settle();
        stage.menu->showLines();
        QVERIFY(stage.menu->linesShown());
        QVERIFY(stage.menu->menuStrip()->isVisible());
        QCOMPARE(stage.menu->mapRectToScene(stage.menu->menuStrip()->boundingRect()).top(), 0.0);
        stage.click({120, -27});
        QCOMPARE(stage.lines, QStringList{"toggleTabWindow"});
        // It hid itself before it said so.
        QCOMPARE(stage.stripShownAtLine, QList<bool>{false});
        QVERIFY(!stage.menu->linesShown());
        // The same point again: the strip is hidden by now, so the count of lines must stay at 1.
        stage.click({120, -27});
        QCOMPARE(stage.lines.size(), 1);
    }

    void selectTabSendsOpenWindow() {
        Stage stage;
        stage.menu->selectTab(TabWindow::SETTINGS_WINDOW);
        QCOMPARE(stage.lines, QStringList{"openWindow settingsWindow"});
    }
};

QTEST_MAIN(tst_TabWindow)
#include "tst_TabWindow.moc"
