/*
 * Drives the slot machine screen inside a graphics scene, with a fake web service and a fake
 * browser standing in for the outside world. A window is built from a gift string and tapped
 * through SceneTap, and its reel animations are usually pushed to their ends by hand, which makes
 * it post the gift. The reply comes back through the event loop, so checks on it poll with a time
 * limit. Game events collect in _lines, which init() empties before each data row. The scene owns
 * the windows that open() builds, and cleanup() deletes them with it, even in the middle of a
 * spin.
 */
#include "BusyHolds.h"
#include "FakeBrowser.h"
#include "FakeWebService.h"
#include "SceneTap.h"
#include "TestWaits.h"

#include "TabWindow.h"
#include "platform/Platform.h"
#include "quarlixPoker.h"
#include "slot/BonusWindow.h"
#include "slot/MessageDialog.h"
#include "slot/ReelStrip.h"
#include "slot/SlotMachineButton.h"
#include "slot/SlotMachineWindow.h"
#include "util/BuildSettings.h"
#include "util/CustomButton.h"
#include "util/Lang.h"
#include "util/TextBox.h"

#include <QAbstractAnimation>
#include <QBrush>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPointer>
#include <QRandomGenerator>
#include <QtTest>

namespace {
const QString CONFIRM = QStringLiteral("/mobile/confirm-slot-machine-data");

// Takes the first animation found among the reel's child objects. The result is null for a reel
// that owns none, so it has to be tested before use.
QAbstractAnimation *runOf(ReelStrip *reel) {
    const auto list = reel->findChildren<QAbstractAnimation *>();
    return list.isEmpty() ? nullptr : list.first();
}
} // namespace

class tst_SlotMachineWindow : public QObject {
    Q_OBJECT

    FakeWebService *_web = nullptr;
    FakeBrowser _browser;
    QGraphicsScene *_scene = nullptr;
    // Turns null by itself once the window is destroyed, which droppedWhileSpinningStillConfirms()
    // waits for. It never owns the window.
    QPointer<SlotMachineWindow> _slot;
    QStringList _lines;
    // The fixed seed makes the number sequence repeat from run to run. One generator serves the
    // windows of the whole test object, so what a window draws from it depends on what earlier
    // windows drew.
    QRandomGenerator _random{7};

    // A gift is four fields joined by underscores: "31_2_4_120" is later posted as giftId 31,
    // gameId 2, bonus 4 and points 120. The scene becomes the owner, so a test must not delete the
    // window itself. Events raised inside the constructor would not reach _lines, since the
    // connection comes after it.
    SlotMachineWindow *open(const QString &gift) {
        _slot = new SlotMachineWindow(gift, nullptr, &_random);
        _scene->addItem(_slot);
        connect(_slot, &BaseWindow::gameEvent, this, [this](const GameEvent &e) { _lines << e.data; });
        return _slot;
    }
    void tap(QGraphicsItem *item) { SceneTap::tap(*_scene, SceneTap::centreOf(item)); }
    // Runs the moving reels to their ends; the units reel posts the confirmation.
    void finishReels() {
        // Four reels run and the fifth stands still. Setting an animation to its total duration
        // ends it at once, so a spin of 5000 ms costs no real time. The units reel has index 3 and
        // is finished last, as it would be in a real spin.
        for (int c = 0; c < 4; ++c)
            if (QAbstractAnimation *run = runOf(_slot->reel(c))) run->setCurrentTime(run->totalDuration());
    }
    void spinToStop() {
        tap(_slot->spinButton());
        finishReels();
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        _web = new FakeWebService(this);
        QVERIFY(_web->start());
        _web->installAsSite();
        BuildSettings s = BuildSettings::current();
        s.storeUrl = QStringLiteral("https://store.example");
        // The game number of a gift is the index into this list: game 4 gives g.table, the id that
        // tryOutOpensTheGamePage() expects in the store address.
        s.slotGameIds = {QStringLiteral("g.poker"), QStringLiteral("g.holdem"), QStringLiteral("g.rentz"),
                         QStringLiteral("g.whist"), QStringLiteral("g.table"),  QStringLiteral("g.chess"),
                         QStringLiteral("g.stack"), QStringLiteral("g.rummy")};
        BuildSettings::setForTest(s);
        Platform::setBrowser(&_browser);
        quarlixPoker::cid = QStringLiteral("c42");
    }
    void cleanupTestCase() { Platform::setBrowser(nullptr); }
    void init() {
        Lang::populateLang(Lang::EN_LANG);
        _scene = new QGraphicsScene(0, 0, 800, 430);
        _lines.clear();
        _browser.opened.clear();
        _web->clearRequests();
        // Some tests replace the reply or the status, so both are set again before each row. A
        // window takes "ok" as a confirmation.
        _web->setReply(CONFIRM, QStringLiteral("ok"));
        _web->setStatus(CONFIRM, 200);
    }
    void cleanup() {
        // The scene deletes the windows still in it, some of them mid-spin or waiting for a reply.
        // The holds are counted only afterwards, so one that outlives its window fails the test.
        delete _scene;
        _scene = nullptr;
        QCOMPARE(BusyHolds::leftOver(), 0);
    }

    void reelStops_data() {
        QTest::addColumn<QString>("gift");
        QTest::addColumn<QList<int>>("shown"); // game, hundreds, tens, units
        QTest::addColumn<QString>("drawn");
        QTest::newRow("whist 450") << "1_3_5_450" << QList<int>{3, 4, 5, 0} << "whist";
        QTest::newRow("poker 7") << "1_0_1_7" << QList<int>{0, 0, 0, 7} << "poker";
        QTest::newRow("rummy 999") << "1_7_9_999" << QList<int>{7, 9, 9, 9} << "rummy";
        QTest::newRow("one") << "1_1_2_1" << QList<int>{1, 0, 0, 1} << "holdem";
        // The reels must stop somewhere even for a game outside 0 to 7: 9 mod 8 shows cell 1, yet
        // no game counts as drawn. Points above 999 lose their thousands, so 1234 shows 2, 3, 4.
        QTest::newRow("game 9, points 1234") << "1_9_5_1234" << QList<int>{1, 2, 3, 4} << "";
        // Negative numbers wrap upwards: -3 becomes 5 of 8, and -5 becomes 995 of 1000, which
        // shows 9, 9, 5.
        QTest::newRow("negative") << "1_-3_5_-5" << QList<int>{5, 9, 9, 5} << "";
        // 2147483647 leaves 7 when divided by 8 and 647 when divided by 1000. A sum formed before
        // taking the remainder could overflow a 32-bit int here.
        QTest::newRow("largest") << "1_2147483647_1_2147483647" << QList<int>{7, 6, 4, 7} << "";
        // Text that is no number counts as 0. That is a valid game, so poker is drawn, unlike in
        // the three rows above.
        QTest::newRow("not numbers") << "a_b_c_d" << QList<int>{0, 0, 0, 0} << "poker";
        QTest::newRow("blanks around") << " 2 _ 4 _ 3 _ 12 " << QList<int>{4, 0, 1, 2} << "backgammon";
    }
    void reelStops() {
        QFETCH(QString, gift);
        QFETCH(QList<int>, shown);
        QFETCH(QString, drawn);
        open(gift);
        QCOMPARE(_slot->drawnGame(), drawn);
        // Before the spin: any start, the fifth reel at 0 showing 1.
        QCOMPARE(_slot->reel(4)->offset(), 0.0);
        QCOMPARE(_slot->reel(4)->shownValue(), 1);
        // The button is hidden when no game was drawn and also when the drawn game is poker.
        const bool tryOutShown = !drawn.isEmpty() && drawn != QLatin1String("poker");
        QCOMPARE(_slot->tryOutButton()->isVisible(), tryOutShown);

        tap(_slot->spinButton());
        QCOMPARE(_slot->spinState(), SlotMachineWindow::Spinning);
        QVERIFY(!_slot->spinButton()->isEnabled());
        for (int c = 0; c < 4; ++c) {
            ReelStrip *reel = _slot->reel(c);
            QAbstractAnimation *run = runOf(reel);
            QVERIFY(run);
            // The reels run for 2000, 3000, 4000 and 5000 ms, so the game reel stops first and the
            // units reel last.
            QCOMPARE(run->totalDuration(), 2000 + 1000 * c);
            // Always downward: the offset never falls during the run.
            qreal last = reel->offset();
            QCOMPARE(last, 0.0);
            // Each duration is a multiple of 250, so the last step lands exactly on the end and
            // finishes the reel. This loop therefore does the work of finishReels().
            for (int t = 250; t <= run->totalDuration(); t += 250) {
                run->setCurrentTime(t);
                QVERIFY2(reel->offset() >= last,
                         qPrintable(QStringLiteral("reel %1 at %2 ms").arg(c).arg(t)));
                last = reel->offset();
            }
            // A run is a number of whole strips plus the stop within one more strip. The upper
            // bound is inclusive because value 1 on eight cells stops at 8 * 122 = 976, a full
            // strip further on.
            const qreal turns = QList<qreal>{7, 6, 7, 8}.at(c) * reel->length();
            QVERIFY(reel->offset() > turns && reel->offset() <= turns + reel->length());
            QCOMPARE(reel->shownValue(), shown.at(c));
        }
        QCOMPARE(_slot->reel(4)->offset(), 0.0);
        // The state changes as soon as the units reel ends, before any reply. The post itself
        // reaches the fake service through the event loop, hence the wait below.
        QCOMPARE(_slot->spinState(), SlotMachineWindow::Confirming);
        QCOMPARE(_slot->tryOutButton()->isEnabled(), true);
        QTRY_COMPARE_WITH_TIMEOUT(_web->requestsTo(CONFIRM).size(), 1, GENEROUS_WAIT_MS);
    }

    void stopOffsets() {
        // The stated stops: 122 for 0, (9 - v) or (11 - v) cells otherwise.
        QCOMPARE(ReelStrip::stopOffset(0, 8), 122.0);
        QCOMPARE(ReelStrip::stopOffset(0, 10), 122.0);
        // On eight cells value 1 stops at 8 * 122 = 976 and value 7 at 2 * 122 = 244, so higher
        // values come sooner, with 0 before them at a single cell.
        for (int v = 1; v < 8; ++v)
            QCOMPARE(ReelStrip::stopOffset(v, 8), (9 - v) * 122.0);
        for (int v = 1; v < 10; ++v)
            QCOMPARE(ReelStrip::stopOffset(v, 10), (11 - v) * 122.0);
    }

    void confirmation_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("boxKey"); // "-" for a hidden box
        QTest::newRow("confirmed") << "1" << int(SlotMachineWindow::Confirmed)
                                   << QStringList{"updateUserData"} << "-";
        QTest::newRow("error 1") << "error 1" << int(SlotMachineWindow::Refused) << QStringList{}
                                 << "error_1";
        // Errors 2 and 3 share one text, so the key does not follow the number in the reply.
        QTest::newRow("error 2") << "error 2" << int(SlotMachineWindow::Refused) << QStringList{}
                                 << "error_3";
        QTest::newRow("error 3") << "error 3" << int(SlotMachineWindow::Refused) << QStringList{}
                                 << "error_3";
        // The line break at the end of the reply must not keep the number from being recognised.
        QTest::newRow("error 4") << "error 4\n"
                                 << int(SlotMachineWindow::Refused) << QStringList{} << "error_4";
        // An unknown number still refuses the gift and opens the box. Its text is empty because
        // this box has shown no message before; compare unknownRefusalKeepsTheBoxText().
        QTest::newRow("other error") << "error 7" << int(SlotMachineWindow::Refused) << QStringList{} << "";
    }
    void confirmation() {
        QFETCH(QString, reply);
        QFETCH(int, state);
        QFETCH(QStringList, lines);
        QFETCH(QString, boxKey);
        _web->setReply(CONFIRM, reply);
        open(QStringLiteral("31_2_4_120"));
        spinToStop();
        QTRY_COMPARE_WITH_TIMEOUT(int(_slot->spinState()), state, GENEROUS_WAIT_MS);
        const auto sent = _web->requestsTo(CONFIRM);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().field("giftId"), QStringLiteral("31"));
        QCOMPARE(sent.first().field("gameId"), QStringLiteral("2"));
        QCOMPARE(sent.first().field("bonus"), QStringLiteral("4"));
        QCOMPARE(sent.first().field("points"), QStringLiteral("120"));
        QCOMPARE(sent.first().field("cid"), QStringLiteral("c42"));
        QCOMPARE(_lines, lines);
        // The spin button stays off after a confirmation and after a refusal alike. A failed
        // request is what turns it on again, as ioErrorLetsTheSameSpinRunAgain() shows.
        QVERIFY(!_slot->spinButton()->isEnabled());
        QCOMPARE(_slot->messageDialog()->isVisible(), boxKey != QLatin1String("-"));
        if (boxKey != QLatin1String("-"))
            QCOMPARE(_slot->messageDialog()->message(), boxKey.isEmpty() ? QString() : Lang::getLang(boxKey));
    }

    void unknownRefusalKeepsTheBoxText() {
        MessageDialog box;
        box.showWindow(QStringLiteral("error 4"), 1);
        tapOk(box);
        QVERIFY(!box.isVisible());
        // This reply has no number to choose a text by, so the box opens again with the text of
        // error 4 from before.
        box.showWindow(QStringLiteral("error"), 1);
        QVERIFY(box.isVisible());
        QCOMPARE(box.message(), Lang::getLang(QStringLiteral("error_4")));
    }

    // A failed request is no refusal: the window goes back to Ready and keeps its gift. The second
    // spin has to land on the same values, game 3 and points 450, and post the same fields, so
    // that the service sees one gift asked for twice.
    void ioErrorLetsTheSameSpinRunAgain() {
        _web->setStatus(CONFIRM, 500);
        open(QStringLiteral("5_3_2_450"));
        spinToStop();
        QTRY_COMPARE_WITH_TIMEOUT(_lines, QStringList{"checkConnection"}, GENEROUS_WAIT_MS);
        QCOMPARE(_slot->spinState(), SlotMachineWindow::Ready);
        QVERIFY(_slot->spinButton()->isEnabled());
        QVERIFY(_slot->tryOutButton()->isEnabled());

        _web->setStatus(CONFIRM, 200);
        _web->setReply(CONFIRM, QStringLiteral("ok"));
        spinToStop();
        for (int c = 0; c < 4; ++c)
            QCOMPARE(_slot->reel(c)->shownValue(), QList<int>({3, 4, 5, 0}).at(c));
        QTRY_COMPARE_WITH_TIMEOUT(_lines.size(), 2, GENEROUS_WAIT_MS);
        QCOMPARE(_lines.last(), QStringLiteral("updateUserData"));
        const auto sent = _web->requestsTo(CONFIRM);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(0).fields, sent.at(1).fields);
    }

    void ladder_data() {
        QTest::addColumn<int>("bonus");
        QTest::addColumn<int>("lit");   // steps below, drawn yellow
        QTest::addColumn<int>("large"); // the step drawn large, 0 for none
        QTest::newRow("1") << 1 << 0 << 1;
        QTest::newRow("5") << 5 << 4 << 5;
        QTest::newRow("9") << 9 << 8 << 9;
        QTest::newRow("0") << 0 << 0 << 0;
        // A bonus above the nine steps lights them all but makes none large, so the level label
        // stays hidden. For 0 and -4 nothing is lit either.
        QTest::newRow("12") << 12 << 9 << 0;
        QTest::newRow("-4") << -4 << 0 << 0;
    }
    void ladder() {
        QFETCH(int, bonus);
        QFETCH(int, lit);
        QFETCH(int, large);
        open(QStringLiteral("1_0_%1_5").arg(bonus));
        BonusWindow *ladder = _slot->bonusWindow();
        for (int step = 1; step <= 9; ++step) {
            const QString where = QStringLiteral("step %1").arg(step);
            QGraphicsRectItem *bar = ladder->bar(step);
            const bool yellow = step <= lit || step == large;
            QCOMPARE(bar->brush().color(), yellow ? BonusWindow::LIT : BonusWindow::UNLIT);
            // Both shapes end at x = 110. The large bar begins 15 further left and reaches one
            // unit beyond the plain bar above and below.
            const QRectF expected = step == large ? QRectF(45, BonusWindow::stepY(step) - 1, 65, 7)
                                                  : QRectF(60, BonusWindow::stepY(step), 50, 5);
            QVERIFY2(bar->rect() == expected, qPrintable(where));
            QCOMPARE(ladder->label(step)->isVisible(), step != large);
            QCOMPARE(ladder->label(step)->defaultTextFormat().isBold(), step <= lit);
        }
        // Step 1 is the lowest on the screen, as y grows downwards, and neighbouring steps are 21
        // apart.
        QCOMPARE(BonusWindow::stepY(1) - BonusWindow::stepY(9), 8 * 21.0);
        QCOMPARE(ladder->levelLabel()->isVisible(), large != 0);
        if (large) QCOMPARE(ladder->levelLabel()->text(), QStringLiteral("%1x").arg(large));
    }

    void tryOutOpensTheGamePage_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("label");
        QTest::newRow("en") << "en"
                            << "try out backgammon";
        // Only the label follows the language. The page opened is the same in both rows, since the
        // game number picks the id.
        QTest::newRow("ro") << "ro"
                            << "incearca table";
    }
    void tryOutOpensTheGamePage() {
        QFETCH(QString, lang);
        QFETCH(QString, label);
        Lang::populateLang(lang);
        open(QStringLiteral("1_4_1_1"));
        QVERIFY(!_slot->tryOutButton()->isEnabled());
        tap(_slot->tryOutButton());
        QVERIFY(_lines.isEmpty());
        spinToStop();
        QCOMPARE(_slot->tryOutButton()->tiltedLabel()->text(), label);
        tap(_slot->tryOutButton());
        QCOMPARE(_browser.opened, QStringList{"https://store.example/store/apps/details?id=g.table"});
        // The confirmation may have added updateUserData by now, so the list is searched and not
        // compared whole.
        QVERIFY(_lines.contains(QStringLiteral("closeWindow slotmachineWindow")));
    }

    void backLeavesAtAnyTime() {
        open(QStringLiteral("1_0_1_1"));
        QCOMPARE(_slot->backButton()->tiltedLabel()->text(), QStringLiteral("back to poker"));
        tap(_slot->spinButton());
        tap(_slot->backButton());
        QCOMPARE(_lines, QStringList{"closeWindow slotmachineWindow"});
        // Here nothing acts on closeWindow, so the window is still in the scene and the second tap
        // lands on the same button. After cleanUp() that tap must raise no further event.
        _slot->cleanUp();
        tap(_slot->backButton());
        QCOMPARE(_lines.size(), 1);
    }

    void pressedButtonsSinkAndComeBackBeforeTheirAction() {
        open(QStringLiteral("1_0_1_1"));
        SlotMachineButton *back = _slot->backButton();
        const QPointF at = SceneTap::centreOf(back);
        const qreal labelY = back->tiltedLabel()->y();
        // Starts as true so that the check below also fails when clicked is never emitted.
        bool sunkAtAction = true;
        connect(back, &SkinButton::clicked, this, [&] { sunkAtAction = back->isSunk(); });
        SceneTap::press(*_scene, at);
        QVERIFY(back->isSunk());
        QCOMPARE(back->tiltedLabel()->y(), labelY + 7);
        SceneTap::release(*_scene, at);
        QVERIFY(!sunkAtAction);
        QCOMPARE(back->tiltedLabel()->y(), labelY);
        QCOMPARE(_slot->spinButton()->sinkDepth(), 5.0);
        // The label, tilted back (foreshortened), lay under the tap and let it through.
        QVERIFY(back->tiltedLabel()->sceneBoundingRect().contains(at));
        QVERIFY(back->tiltedLabel()->transform().m22() < 0.8);
        QCOMPARE(_lines, QStringList{"closeWindow slotmachineWindow"});
    }

    void droppedWhileSpinningStillConfirms() {
        // Left through the entry object, which drops the screen at once.
        auto *root = new quarlixPoker;
        _scene->addItem(root);
        root->onStageResize(800, 480);
        root->handleLine(QStringLiteral("hideFrontpage"));
        root->handleLine(QStringLiteral("openWindow slotmachineWindow 9_1_1_300"));
        _slot = qobject_cast<SlotMachineWindow *>(root->screen(TabWindow::SLOT_MACHINE_WINDOW));
        QVERIFY(_slot);
        QCOMPARE(_slot->giftData(), QStringLiteral("9_1_1_300"));
        tap(_slot->spinButton());
        tap(_slot->backButton());
        QVERIFY(!root->screen(TabWindow::SLOT_MACHINE_WINDOW));
        // The screen leaves its slot at once, but the window object is destroyed later by the
        // event loop, so this has to poll.
        QTRY_VERIFY_WITH_TIMEOUT(!_slot, GENEROUS_WAIT_MS);
        // Earlier screens dropped mid-spin post their own gifts; this one is gift 9.
        const auto posted = [this] {
            int n = 0;
            for (const auto &r : _web->requestsTo(CONFIRM))
                n += r.field("giftId") == QLatin1String("9");
            return n;
        };
        QCOMPARE(posted(), 0);
        // Posted when the last reel would have stopped; the reply reaches nobody.
        QTRY_COMPARE_WITH_TIMEOUT(posted(), 1, GENEROUS_WAIT_MS);
        // Leaves time for a second post to show up, since the gift must be posted exactly once.
        QTest::qWait(50);
        QCOMPARE(posted(), 1);
        _scene->removeItem(root);
        delete root;
    }

private:
    void tapOk(MessageDialog &box) {
        QGraphicsScene scene;
        scene.addItem(&box);
        SceneTap::tap(scene, SceneTap::centreOf(box.okButton()));
        // The box belongs to the caller, and a scene deletes the items it still holds. It must be
        // taken out before the local scene ends.
        scene.removeItem(&box);
    }
};

QTEST_MAIN(tst_SlotMachineWindow)
#include "tst_SlotMachineWindow.moc"
