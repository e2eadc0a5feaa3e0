/*
 * Drives the controls as a user would, through mouse events sent into a graphics scene, and checks
 * what comes of it: states, signals, scroll positions, text layout and painted pixels. Small
 * helpers turn ScreenStage::send into presses, drags and taps, and one fixed combo box geometry
 * lets the tests aim at a row by its number. Table-driven tests fetch their rows from the _data
 * slot of the same name. Scenes and controls are local to a test, so nothing passes from one test
 * to the next. The last test draws the controls together into image files and checks that each
 * render gave back a path.
 */
#include "support/RenderToPng.h"
#include "support/ScreenStage.h"
#include "util/ArtPiece.h"
#include "util/AssetClasses.h"
#include "util/CustomButton.h"
#include "util/CustomComboBox.h"
#include "util/CustomScrollbar.h"
#include "util/CustomYellowButton.h"
#include "util/HitArea.h"
#include "util/PointerStep.h"
#include "util/TextBox.h"
#include "util/TextInput.h"
#include "util/TextLabel.h"
#include "util/Util.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>
#include <memory>

namespace {
// Mouse input through the scene, with the screen position given apart from the
// scene position (they differ on a scaled surface).
void press(QGraphicsScene &s, QPointF p, QPointF screen) {
    ScreenStage::send(s, QEvent::GraphicsSceneMousePress, p, screen, Qt::LeftButton, Qt::LeftButton);
}
// The short forms use one point for both positions, which is enough wherever a test does not
// measure travel on the screen.
void press(QGraphicsScene &s, QPointF p) {
    press(s, p, p);
}
void drag(QGraphicsScene &s, QPointF p, QPointF screen) {
    // A move is caused by no button; the left button being held is what sets a drag apart from the
    // hover below.
    ScreenStage::send(s, QEvent::GraphicsSceneMouseMove, p, screen, Qt::NoButton, Qt::LeftButton);
}
void drag(QGraphicsScene &s, QPointF p) {
    drag(s, p, p);
}
void hover(QGraphicsScene &s, QPointF p) {
    ScreenStage::send(s, QEvent::GraphicsSceneMouseMove, p, p, Qt::NoButton, Qt::NoButton);
}
void release(QGraphicsScene &s, QPointF p, QPointF screen) {
    // The left button causes the release but no longer counts as held, the reverse of a drag.
    ScreenStage::send(s, QEvent::GraphicsSceneMouseRelease, p, screen, Qt::LeftButton, Qt::NoButton);
}
void release(QGraphicsScene &s, QPointF p) {
    release(s, p, p);
}
void click(QGraphicsScene &s, QPointF p) {
    press(s, p);
    release(s, p);
}

// A combo box at (100, 50) with entries "e0".."e<n-1>" whose data is the index.
CustomComboBox *addCombo(QGraphicsScene &scene, int rows, int visible) {
    // The scene owns the box from addItem on, so callers must not delete the pointer or use it
    // after the scene is gone.
    auto *combo = new CustomComboBox(TextFormat(Fonts::Regular, 14, Qt::black), visible);
    scene.addItem(combo);
    combo->setPos(100, 50);
    for (int i = 0; i < rows; ++i)
        combo->addElement({QStringLiteral("e%1").arg(i), i});
    return combo;
}
// Has to agree with the setPos in addCombo, as boxPoint and rowPoint are both worked out from it.
const QPointF ComboAt(100, 50);
QPointF boxPoint() {
    return ComboAt + QPointF(50, 12);
}
// Aims at the middle of a 30 px row below the 25 px box: row 1 lies at y = 50 + 25 + 30 + 15 =
// 120. The number counts rows in view, not entries, so after scrolling row 0 is no longer entry 0.
QPointF rowPoint(int visibleRow) {
    return ComboAt + QPointF(100, 25 + visibleRow * 30 + 15);
}
} // namespace

class tst_Controls : public QObject {
    Q_OBJECT
private slots:
    void comboDragRange_data();
    void comboDragRange();
    void comboOffsetKeptAndTapsRows();
    void comboSelection();
    void buttonFormats_data();
    void buttonFormats();
    void buttonStates();
    void disabledButtonKeepsItsSkinDimmed();
    void hitAreaReachesControl_data();
    void hitAreaReachesControl();
    void hitAreaInertForHiddenControl();
    void pointerStepReadsLeftDragOnly_data();
    void pointerStepReadsLeftDragOnly();
    void scrollbarPosition();
    void scrollbarArrowsAndThumb();
    void textBoxPlainAndHtml();
    void textBoxPassesTaps();
    void longRunWrapsInsideTheBox_data();
    void longRunWrapsInsideTheBox();
    void ordinaryTextWrapsAsItStands_data();
    void ordinaryTextWrapsAsItStands();
    void pictureNoLargerThanTheWindow_data();
    void pictureNoLargerThanTheWindow();
    void textInputLook();
    void renderControls();
};

void tst_Controls::comboDragRange_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("visible");
    QTest::addColumn<QList<int>>("screenMoves"); // pointer y on the screen after each move, press at 500
    QTest::addColumn<qreal>("offset");

    // The range is the rows out of view times their height: (10 - 4) * 30 = 180. The first move
    // asks for 500 - 400 = 100, the second for 500, which is cut to 180.
    QTest::newRow("10/4 up far stops at 180") << 10 << 4 << QList<int>{400, 0, -500} << qreal(180);
    QTest::newRow("10/4 up 70") << 10 << 4 << QList<int>{470, 430} << qreal(70);
    QTest::newRow("10/4 down stops at 0") << 10 << 4 << QList<int>{600, 1500} << qreal(0);
    // The offset is measured from the press, not added up from the moves. The move to 0 stops at
    // 180, then 460 gives 500 - 460 = 40; taking 460 off the stopped 180 would have ended at 0.
    QTest::newRow("10/4 up then back down") << 10 << 4 << QList<int>{0, 460} << qreal(40);
    // As many rows as places leave (4 - 4) * 30 = 0 to scroll, and fewer rows must not give a
    // negative range.
    QTest::newRow("4/4 never moves") << 4 << 4 << QList<int>{0, -1000} << qreal(0);
    QTest::newRow("2/4 never moves") << 2 << 4 << QList<int>{0} << qreal(0);
    // The smallest list that scrolls: one row out of view, so 30 px.
    QTest::newRow("5/4 stops at 30") << 5 << 4 << QList<int>{0} << qreal(30);
}

void tst_Controls::comboDragRange() {
    QFETCH(int, rows);
    QFETCH(int, visible);
    QFETCH(QList<int>, screenMoves);
    QFETCH(qreal, offset);

    QGraphicsScene scene;
    CustomComboBox *combo = addCombo(scene, rows, visible);
    click(scene, boxPoint());
    QVERIFY(combo->isListVisible());

    // The scene point barely moves while the screen point travels: the drag
    // must follow the screen.
    const QPointF at = rowPoint(0);
    press(scene, at, QPointF(300, 500));
    for (int y : screenMoves)
        drag(scene, at + QPointF(0, 1), QPointF(300, y));
    QCOMPARE(combo->scrollOffset(), offset);
    // The release lies on the first row, where a tap would choose "e0". It must count as the end
    // of a drag even in the lists that cannot scroll, where the offset stays 0 although the
    // pointer has travelled.
    release(scene, at + QPointF(0, 1), QPointF(300, screenMoves.last()));
    QCOMPARE(combo->scrollOffset(), offset);
    QVERIFY(combo->isListVisible()); // a drag is no choice
    QCOMPARE(combo->selectedLabel(), QString());
}

void tst_Controls::comboOffsetKeptAndTapsRows() {
    QGraphicsScene scene;
    CustomComboBox *combo = addCombo(scene, 10, 4);
    click(scene, boxPoint());
    press(scene, rowPoint(0), QPointF(0, 300));
    // 60 px up on the screen is two rows of 30. The scene point stays where it was, so this offset
    // can only come from the screen position.
    drag(scene, rowPoint(0), QPointF(0, 240));
    release(scene, rowPoint(0), QPointF(0, 240));
    QCOMPARE(combo->scrollOffset(), qreal(60));

    // The same tap on the box closes the open list and opens it again; the offset has to outlive
    // both.
    click(scene, boxPoint());
    QVERIFY(!combo->isListVisible());
    click(scene, boxPoint());
    QVERIFY(combo->isListVisible());
    QCOMPARE(combo->scrollOffset(), qreal(60));

    // With the list moved by two rows, the first visible row is entry 2.
    click(scene, rowPoint(0));
    QCOMPARE(combo->selectedLabel(), QStringLiteral("e2"));
    QVERIFY(!combo->isListVisible());
    QCOMPARE(combo->getSelectedData()->data.toInt(), 2);

    // A tap where the hidden list would be chooses nothing.
    click(scene, rowPoint(1));
    QCOMPARE(combo->selectedLabel(), QStringLiteral("e2"));

    // A short list takes taps on its rows too.
    QGraphicsScene other;
    // With two entries in two places there is no scroll range, so choosing a row must not depend
    // on one.
    CustomComboBox *small = addCombo(other, 2, 2);
    click(other, boxPoint());
    click(other, rowPoint(1));
    QCOMPARE(small->selectedLabel(), QStringLiteral("e1"));
    QVERIFY(!small->isListVisible());
}

void tst_Controls::comboSelection() {
    QGraphicsScene scene;
    auto *combo = new CustomComboBox(TextFormat(Fonts::Regular, 14, Qt::black), 4);
    scene.addItem(combo);
    // Nothing is chosen in an empty box, and adding entries does not choose the first one either:
    // the same check is made again after the three calls below.
    QVERIFY(!combo->getSelectedData().has_value());
    combo->addElement({QStringLiteral("Romana"), QStringLiteral("ro")});
    combo->addElement({QStringLiteral("English"), QStringLiteral("en")});
    combo->addElement({QStringLiteral("Romana"), QStringLiteral("second")});
    QVERIFY(!combo->getSelectedData().has_value());

    combo->setSelectedData(1);
    QCOMPARE(combo->getSelectedData().value(), (CustomComboBox::Entry{QStringLiteral("English"), "en"}));
    // The label carries the choice: the first of two equal labels wins.
    combo->setSelectedData(2);
    QCOMPARE(combo->getSelectedData()->data.toString(), QStringLiteral("ro"));
    // An index without an entry changes nothing.
    combo->setSelectedData(3);
    combo->setSelectedData(-1);
    QCOMPARE(combo->selectedLabel(), QStringLiteral("Romana"));
}

void tst_Controls::buttonFormats_data() {
    QTest::addColumn<bool>("yellow");
    QTest::addColumn<qreal>("size");
    QTest::addColumn<QString>("upSkin");
    QTest::newRow("green") << false << qreal(16) << QStringLiteral("Button_Green");
    QTest::newRow("yellow") << true << qreal(13) << QStringLiteral("ButtonYellow");
}

void tst_Controls::buttonFormats() {
    QFETCH(bool, yellow);
    QFETCH(qreal, size);
    QFETCH(QString, upSkin);

    QGraphicsScene scene;
    // Declared after the scene, so it is destroyed before it. An item that is deleted takes itself
    // out of its scene; in the other order the scene would delete the button first and the pointer
    // would delete it again.
    std::unique_ptr<SkinButton> owned;
    if (yellow)
        owned = std::make_unique<CustomYellowButton>();
    else
        owned = std::make_unique<CustomButton>();
    SkinButton *button = owned.get();
    scene.addItem(button);
    button->setSize(130, 40);
    button->setPos(10, 10);
    button->setLabel(QStringLiteral("<b>fold</b>"));
    // Tags in a label are kept as plain characters and come back unchanged.
    QCOMPARE(button->label(), QStringLiteral("<b>fold</b>"));
    QSignalSpy clicks(button, &SkinButton::clicked);

    QCOMPARE(button->skin(SkinButton::Up), upSkin);
    QCOMPARE(button->skin(SkinButton::Over), upSkin);
    QCOMPARE(button->skin(SkinButton::Down), QStringLiteral("Button_Red"));
    const TextFormat white(Fonts::Regular, size, QColor(0xFFFFFF));
    const TextFormat grey(Fonts::Regular, size, QColor(0x666666));
    QCOMPARE(button->currentLabelFormat(), white);

    // Differs from both built-in formats in weight, size and colour, so the checks below can tell
    // which of the three is in force.
    const TextFormat callers(Fonts::Bold, 24, Qt::black, true);
    button->setLabelFormat(callers);
    QCOMPARE(button->currentLabelFormat(), callers);

    button->disableButton();
    QVERIFY(!button->isEnabled());
    QCOMPARE(button->state(), SkinButton::Disabled);
    // The grey format comes before the caller's while the button is disabled, but does not replace
    // it: plain enabling further down brings the caller's format back.
    QCOMPARE(button->currentLabelFormat(), grey);
    click(scene, QPointF(70, 30));
    QCOMPARE(clicks.count(), 0);

    // Plain enabling keeps the caller's format; enableButton puts back the own one.
    button->setEnabled(true);
    QCOMPARE(button->currentLabelFormat(), callers);
    button->disableButton();
    button->enableButton();
    QVERIFY(button->isEnabled());
    QCOMPARE(button->currentLabelFormat(), white);
    // The same point as the tap on the disabled button, inside its span of x 10 to 140 and y 10 to
    // 50. The spy has been counting since the start, so 1 means that only this tap got through.
    click(scene, QPointF(70, 30));
    QCOMPARE(clicks.count(), 1);
}

// A disabled button without a disabled skin shows its own art, fainter: not
// a flat grey face. The round button names its disabled skin and keeps it whole.
void tst_Controls::disabledButtonKeepsItsSkinDimmed() {
    QGraphicsScene scene(0, 0, 400, 60);
    auto *green = new CustomButton;
    auto *greenOff = new CustomButton;
    auto *yellowOff = new CustomYellowButton;
    // The element type is spelled out because a plain braced list of pointers to two different
    // classes has no single type to deduce.
    for (SkinButton *b : std::initializer_list<SkinButton *>{green, greenOff, yellowOff}) {
        scene.addItem(b);
        b->setSize(100, 40);
    }
    greenOff->setPos(120, 0);
    yellowOff->setPos(240, 0);
    greenOff->disableButton();
    yellowOff->disableButton();
    QImage image(400, 60, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, and a faint button can be judged only against a known
    // ground.
    image.fill(Qt::white);
    QPainter painter(&image);
    // Source and target are the same rectangle, so one scene unit is one pixel and the samples
    // below can use scene coordinates.
    scene.render(&painter, QRectF(0, 0, 400, 60), QRectF(0, 0, 400, 60));
    painter.end();
    // Each sample is taken at the same place, 50 px into its button and 30 px down: 120 + 50 = 170
    // and 240 + 50 = 290.
    const QColor on = image.pixelColor(50, 30), off = image.pixelColor(170, 30),
                 yellow = image.pixelColor(290, 30);
    // Shows first that the enabled button is green at this point; without that, the comparisons
    // with the dimmed one would say nothing.
    QVERIFY2(on.green() > on.red() + 40, qPrintable(on.name()));
    // Still green, and paler over white.
    QVERIFY2(off.green() > off.red() + 15 && off.green() > off.blue() + 15, qPrintable(off.name()));
    QVERIFY2(off.lightness() > on.lightness() + 30, qPrintable(off.name()));
    // The yellow skin: red and green well above blue.
    QVERIFY2(yellow.red() > yellow.blue() + 30 && yellow.green() > yellow.blue() + 15,
             qPrintable(yellow.name()));
}

void tst_Controls::buttonStates() {
    QGraphicsScene scene;
    CustomButton button;
    scene.addItem(&button);
    button.setSize(100, 40);
    button.setPos(0, 0);
    QSignalSpy clicks(&button, &SkinButton::clicked);

    QCOMPARE(button.state(), SkinButton::Up);
    hover(scene, QPointF(50, 20));
    QCOMPARE(button.state(), SkinButton::Over);
    press(scene, QPointF(50, 20));
    QCOMPARE(button.state(), SkinButton::Down);
    // Moving off while pressed and letting go there is no tap.
    drag(scene, QPointF(300, 20));
    // Up already while the button is still held, so the look tells the user that letting go here
    // does nothing.
    QCOMPARE(button.state(), SkinButton::Up);
    release(scene, QPointF(300, 20));
    QCOMPARE(clicks.count(), 0);

    // Leaving and coming back in one hold is still a single tap: the state goes back to Down, and
    // the place of the release decides, not the path to it.
    press(scene, QPointF(50, 20));
    drag(scene, QPointF(300, 20));
    drag(scene, QPointF(60, 25));
    QCOMPARE(button.state(), SkinButton::Down);
    release(scene, QPointF(60, 25));
    QCOMPARE(clicks.count(), 1);
}

void tst_Controls::hitAreaReachesControl_data() {
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("clicks");
    // The seat button at (535, 350), 25 x 25; its area (485, 310, 80, 70).
    QTest::newRow("area top left") << QPointF(485.5, 310.5) << 1;
    QTest::newRow("area bottom right") << QPointF(564.5, 379.5) << 1;
    QTest::newRow("area left middle") << QPointF(490, 345) << 1;
    // The button spans x 535 to 560 and y 350 to 375, so this point is in the button and in the
    // area at once. A count of 1 shows that the tap is not delivered twice.
    QTest::newRow("on the button") << QPointF(540, 355) << 1;
    // One unit outside the left edge; the next two rows are one unit outside the top and the
    // bottom edge.
    QTest::newRow("left of the area") << QPointF(484, 340) << 0;
    QTest::newRow("above the area") << QPointF(500, 309) << 0;
    QTest::newRow("below the area") << QPointF(500, 381) << 0;
}

void tst_Controls::hitAreaReachesControl() {
    QFETCH(QPointF, at);
    QFETCH(int, clicks);

    QGraphicsScene scene;
    // Local and declared after the scene, so it goes first and deletes the button, the area and
    // the seat, which are created as its children.
    QGraphicsRectItem parent(0, 0, 800, 480);
    // A pen would widen the item's bounding rectangle beyond 800 x 480 by half its width.
    parent.setPen(Qt::NoPen);
    scene.addItem(&parent);
    auto *button = new CustomButton(&parent);
    button->setSize(25, 25);
    button->setPos(535, 350);
    HitArea *area = Util::createHitArea(485, 310, 80, 70, &parent);
    // Here the control is given its area; further down the area is given its control. Both ways
    // must join the two.
    button->setHitArea(area);
    QSignalSpy buttonClicks(button, &SkinButton::clicked);

    click(scene, at);
    QCOMPARE(buttonClicks.count(), clicks);

    // Any item can be given an area; one without taps of its own uses the signal.
    ArtPiece *seat = AssetClasses::create(QStringLiteral("BtnSitDownSeat"), &parent);
    seat->setSize(25, 25);
    seat->setPos(240, 350);
    HitArea *seatArea = Util::createHitArea(240, 310, 80, 70, &parent);
    seatArea->setControl(seat);
    QSignalSpy seatClicks(seatArea, &HitArea::clicked);
    // The second area lies 245 to the left of the first (485 - 245 = 240), so each row's point
    // keeps its place within it. The seat is not moved by the same amount: for the row "on the
    // button" the point is (295, 355), right of the seat but inside the area.
    click(scene, at - QPointF(245, 0));
    QCOMPARE(seatClicks.count(), clicks);
}

void tst_Controls::hitAreaInertForHiddenControl() {
    QGraphicsScene scene;
    // Covers the whole surface and is added first, so it lies beneath the rest and counts the taps
    // that the area lets through.
    CustomButton below;
    below.setSize(800, 480);
    scene.addItem(&below);
    CustomButton button;
    button.setSize(25, 25);
    button.setPos(535, 350);
    scene.addItem(&button);
    HitArea *area = Util::createHitArea(485, 310, 80, 70);
    scene.addItem(area);
    // Locals are destroyed in reverse order, so the area is deleted before the button it points to
    // and before the scene that holds it.
    std::unique_ptr<HitArea> ownsArea(area);
    area->setControl(&button);
    QSignalSpy buttonClicks(&button, &SkinButton::clicked);
    QSignalSpy belowClicks(&below, &SkinButton::clicked);

    button.hide();
    click(scene, QPointF(490, 320));
    QCOMPARE(buttonClicks.count(), 0);
    QCOMPARE(belowClicks.count(), 1); // the tap passed through
    button.show();
    button.disableButton();
    click(scene, QPointF(490, 320));
    // The area covers this point as well, so neither the area nor the disabled button may take the
    // tap.
    click(scene, QPointF(540, 355)); // on the disabled button itself
    QCOMPARE(buttonClicks.count(), 0);
    // One tap while the button was hidden and two while it was disabled.
    QCOMPARE(belowClicks.count(), 3);
    button.enableButton();
    click(scene, QPointF(490, 320));
    QCOMPARE(buttonClicks.count(), 1);
    // Still 3: once the button is enabled the area takes the tap for it, and nothing reaches the
    // button beneath.
    QCOMPARE(belowClicks.count(), 3);
}

void tst_Controls::pointerStepReadsLeftDragOnly_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("kind");
    QTest::newRow("left press") << int(QEvent::GraphicsSceneMousePress) << int(Qt::LeftButton)
                                << int(PointerStep::Press);
    QTest::newRow("right press") << int(QEvent::GraphicsSceneMousePress) << int(Qt::RightButton)
                                 << int(PointerStep::None);
    QTest::newRow("middle press") << int(QEvent::GraphicsSceneMousePress) << int(Qt::MiddleButton)
                                  << int(PointerStep::None);
    QTest::newRow("move") << int(QEvent::GraphicsSceneMouseMove) << int(Qt::NoButton)
                          << int(PointerStep::Move);
    // A release belongs to whatever press the filter took.
    QTest::newRow("right release") << int(QEvent::GraphicsSceneMouseRelease) << int(Qt::RightButton)
                                   << int(PointerStep::Release);
    // Qt sends a double click in place of the second press, so the second of two quick presses
    // does not read as a new Press.
    QTest::newRow("double click") << int(QEvent::GraphicsSceneMouseDoubleClick) << int(Qt::LeftButton)
                                  << int(PointerStep::None);
    QTest::newRow("hover") << int(QEvent::GraphicsSceneHoverMove) << int(Qt::NoButton)
                           << int(PointerStep::None);
}

void tst_Controls::pointerStepReadsLeftDragOnly() {
    QFETCH(int, type);
    QFETCH(int, button);
    QFETCH(int, kind);
    QGraphicsSceneMouseEvent event(static_cast<QEvent::Type>(type));
    event.setButton(Qt::MouseButton(button));
    const PointerStep step(&event);
    QCOMPARE(int(step.kind()), kind);
    // The event is handed back as the same object, and it is null exactly when the kind is None,
    // so a caller may test either one.
    QCOMPARE(step.mouse(), kind == PointerStep::None ? nullptr : &event);
}

void tst_Controls::scrollbarPosition() {
    CustomScrollbar bar;
    QSignalSpy scrolled(&bar, &ScrollBar::scrolled);
    bar.setSize(16, 95);
    // The arguments are the page size, the lowest and the highest position, in that order, as the
    // three checks below show.
    bar.setScrollProperties(95, 0, 200);
    QCOMPARE(bar.pageSize(), qreal(95));
    QCOMPARE(bar.minScrollPosition(), qreal(0));
    QCOMPARE(bar.maxScrollPosition(), qreal(200));

    bar.setScrollPosition(500);
    QCOMPARE(bar.scrollPosition(), qreal(200));
    bar.setScrollPosition(-5);
    QCOMPARE(bar.scrollPosition(), qreal(0));
    bar.setScrollPosition(0); // no change, no notification
    // The two notifications are 0 to 200 and 200 to 0. The -5 was cut to 0, which still was a
    // change from 200.
    QCOMPARE(scrolled.count(), 2);
    // The signal carries the position reached, 200, and not the 500 asked for.
    QCOMPARE(scrolled.at(0).at(0).toReal(), qreal(200));

    // A narrower range takes the position with it.
    bar.setScrollPosition(150);
    bar.setMaxScrollPosition(50);
    QCOMPARE(bar.scrollPosition(), qreal(50));
    // Puts the lowest position above the highest, 60 against 50, and the next call widens the gap
    // to 60 against 1. The lowest wins, so the position becomes 60, and such a range counts as
    // nothing to scroll, with no thumb.
    bar.setMinScrollPosition(60);
    bar.setMaxScrollPosition(1);
    QCOMPARE(bar.scrollPosition(), qreal(60));
    QVERIFY(!bar.canScroll());
    QVERIFY(bar.thumbRect().isEmpty());

    // Thumb length shows the page against the whole.
    bar.setScrollProperties(95, 0, 95 * 3);
    const qreal track = bar.trackRect().height();
    QCOMPARE(bar.thumbRect().height(), track / 4);
}

void tst_Controls::scrollbarArrowsAndThumb() {
    QGraphicsScene scene;
    CustomScrollbar bar;
    scene.addItem(&bar);
    bar.setPos(335, 0);
    bar.setSize(16, 95);
    bar.setScrollProperties(95, 0, 100);
    QSignalSpy scrolled(&bar, &ScrollBar::scrolled);
    // The arrow rectangles are in the bar's own coordinates, and the bar stands at x 335, so they
    // have to be mapped before a scene event can hit them.
    const QPointF up = bar.mapToScene(bar.upArrowRect().center());
    const QPointF down = bar.mapToScene(bar.downArrowRect().center());

    click(scene, up);
    // Already at the lowest position: the tap changes nothing and, as the count of 3 below shows,
    // sends no signal.
    QCOMPARE(bar.scrollPosition(), qreal(0));
    click(scene, down);
    click(scene, down);
    // Two taps make 2, so the line size is 1 until it is set.
    QCOMPARE(bar.scrollPosition(), qreal(2));
    bar.setLineScrollSize(10);
    // 2 - 10 is cut to 0. This is the third change, after the two taps down.
    click(scene, up);
    QCOMPARE(bar.scrollPosition(), qreal(0));
    QCOMPARE(scrolled.count(), 3);

    // A press on the track below the thumb pages down.
    click(scene, bar.mapToScene(QPointF(8, bar.trackRect().bottom() - 1)));
    QCOMPARE(bar.scrollPosition(), qreal(95));

    // Dragging the thumb: by half its travel, then far past the end.
    bar.setScrollPosition(0);
    // Read after the position is back at 0, since the rectangle moves with the position. The thumb
    // can travel the track less its own length, so half of that travel stands for 50 of 100.
    const QRectF thumb = bar.thumbRect();
    const qreal travel = bar.trackRect().height() - thumb.height();
    const QPointF grab = bar.mapToScene(thumb.center());
    press(scene, grab);
    // Taking hold of the thumb must not move it; only the distance dragged from the point of the
    // grab counts.
    QCOMPARE(bar.scrollPosition(), qreal(0));
    drag(scene, grab + QPointF(0, travel / 2));
    QCOMPARE(bar.scrollPosition(), qreal(50));
    // Also 40 px to the side, off the 16 px wide bar: a drag that has begun goes on wherever the
    // pointer is, and stops at the highest position.
    drag(scene, grab + QPointF(40, 1000));
    QCOMPARE(bar.scrollPosition(), qreal(100));
    release(scene, grab + QPointF(40, 1000));

    // Nothing to scroll: the arrows do nothing.
    bar.setScrollProperties(95, 0, 0);
    click(scene, down);
    QCOMPARE(bar.scrollPosition(), qreal(0));

    QCOMPARE(bar.skin(ScrollBar::UpArrow, false), QStringLiteral("UpArrow"));
    QCOMPARE(bar.skin(ScrollBar::Thumb, true), QStringLiteral("TrackerOver"));
}

void tst_Controls::textBoxPlainAndHtml() {
    const TextFormat format(Fonts::Bold, 16, QColor(0x123456));
    // The box is made without a parent and put into no scene, so the test has to own it.
    std::unique_ptr<TextBox> box(Util::createTextBox(5, 4, 200, 20, true, format, false));
    QCOMPARE(box->pos(), QPointF(5, 4));
    QCOMPARE(box->boundingRect(), QRectF(0, 0, 200, 20));
    QVERIFY(!box->wordWrap());
    QVERIFY(!box->autoSize());

    // Outside text stays text.
    box->setText(QStringLiteral("<b>Ion</b> & <img src=x>"));
    QCOMPARE(box->text(), QStringLiteral("<b>Ion</b> & <img src=x>"));
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    QCOMPARE(cursor.charFormat().font().pixelSize(), 16);
    QVERIFY(cursor.charFormat().font().bold());
    QCOMPARE(box->defaultTextColor(), QColor(0x123456));

    // Our markup: sizes are pixels.
    box->setHtmlText(QStringLiteral("<font size=\"24\" color=\"#FF0000\">A</font><font size='9'>b</font>"));
    QCOMPARE(box->text(), QStringLiteral("Ab"));
    QTextCursor html(box->document());
    // A cursor gives the format of the character before it: position 1 reads the "A", position 2
    // the "b".
    html.setPosition(1);
    QCOMPARE(html.charFormat().font().pixelSize(), 24);
    QCOMPARE(html.charFormat().foreground().color(), QColor(0xFF0000));
    html.setPosition(2);
    QCOMPARE(html.charFormat().font().pixelSize(), 9);

    // Wrapping with automatic height grows the box; without it the box keeps its size.
    box->setText(QStringLiteral("one two three four five six seven eight nine ten eleven twelve"));
    // The text is too long for 200 px, but with neither wrapping nor automatic size that must not
    // change the box.
    QCOMPARE(box->height(), qreal(20));
    box->setWordWrap(true);
    box->setAutoSize(true);
    QVERIFY(box->height() > 40);
    // While the text wraps, automatic size changes the height alone; the width is what the lines
    // are broken to.
    QCOMPARE(box->width(), qreal(200));

    // A one-line box with automatic size keeps its centre.
    std::unique_ptr<TextBox> centred(Util::createTextBox(100, 0, 100, 20, true, format, false));
    centred->setAlignment(Qt::AlignHCenter);
    centred->setText(QStringLiteral("ok"));
    centred->setAutoSize(true);
    const qreal w = centred->width();
    QVERIFY(w < 100 && w > centred->contentWidth());
    // The box began at x 100 with a width of 100, so its centre was at 150. When it shrinks to w
    // its x must become 150 - w / 2: a width of 40, say, would put it at 130.
    QCOMPARE(centred->x() + w / 2, qreal(150));
}

void tst_Controls::textBoxPassesTaps() {
    QGraphicsScene scene;
    CustomButton button;
    button.setSize(140, 90);
    scene.addItem(&button);
    // A child of the button and drawn above it, so the label is the first item under the pointer.
    // Unless mouse input is switched on for it, it has to let the tap through to its parent.
    TextBox *label = Util::createTextBox(0, 30, 140, 30, true, TextFormat(), false, &button);
    label->setText(QStringLiteral("Level:"));
    QSignalSpy buttonClicks(&button, &SkinButton::clicked);
    QSignalSpy labelClicks(label, &TextBox::clicked);

    click(scene, QPointF(20, 40));
    QCOMPARE(buttonClicks.count(), 1);
    label->setMouseEnabled(true);
    click(scene, QPointF(20, 40));
    QCOMPARE(labelClicks.count(), 1);
    // Still 1: a label that takes taps keeps them from the button.
    QCOMPARE(buttonClicks.count(), 1);
}

namespace {
// The longest stretch of a document's text with no line break opportunity and
// no blank: what Qt's wrapping layout pays for with the square of its length.
qsizetype longestRun(const QTextDocument *doc) {
    qsizetype longest = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
        qsizetype start = 0;
        // Position i lies between two characters, so text[i - 1] is the one just passed. A blank
        // is therefore counted with the run before it: "ab cd" gives 3, then 2. The end of the
        // text is a boundary too, which closes the last run.
        for (qsizetype i = 1; i <= text.size(); ++i) {
            lines.setPosition(i);
            if (lines.isAtBoundary() || text[i - 1].isSpace()) {
                longest = qMax(longest, i - start);
                start = i;
            }
        }
    }
    return longest;
}

// Where each line of a laid-out document starts.
QList<int> lineStarts(const QTextDocument *doc) {
    QList<int> starts;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (int i = 0; i < block.layout()->lineCount(); ++i)
            starts.append(block.position() + block.layout()->lineAt(i).textStart());
    return starts;
}
} // namespace

void tst_Controls::longRunWrapsInsideTheBox_data() {
    QTest::addColumn<bool>("html");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // what the box gives back as its text
    const QString run(20000, QLatin1Char('w'));
    QTest::newRow("plain") << false << run << run;
    QTest::newRow("plain, after words") << false << "a few words " + run + " and more"
                                        << "a few words " + run + " and more";
    QTest::newRow("digits and accents") << false << QStringLiteral("ăâîșț0123456789").repeated(1500)
                                        << QStringLiteral("ăâîșț0123456789").repeated(1500);
    // Each repeat is 4 units: a surrogate pair, an "e" and a combining accent. Here a break at a
    // fixed number of units could fall inside a character.
    QTest::newRow("outside the basic plane") << false << QStringLiteral("\U0001D400e\u0301").repeated(5000)
                                             << QStringLiteral("\U0001D400e\u0301").repeated(5000);
    QTest::newRow("markup around it") << true << "<font color=\"#FF0000\"><b>" + run + "</b></font>" << run;
    // No piece between two tags is long, but without a blank they join into one run across tags
    // and entities. Measuring each piece by itself would miss it.
    QTest::newRow("markup and entities inside it")
        << true
        << QStringLiteral("<b>wwwwwwwwww</b>&amp;<i>wwwwwwwwww</i>&lt;<font size=\"14\">wwwwwwwwwww</font>")
               .repeated(400)
        << QStringLiteral("wwwwwwwwww&wwwwwwwwww<wwwwwwwwwww").repeated(400);
}

// A run of text with no break opportunity wraps inside the box, and is cut
// into runs no longer than a long word, so laying it out costs its length and
// not its square. The box still gives back the text it was given.
void tst_Controls::longRunWrapsInsideTheBox() {
    QFETCH(bool, html);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    TextBox box(300, 20, true, TextFormat(Fonts::Regular, 16, Qt::red), false);
    box.setWordWrap(true);
    box.setAutoSize(true);
    if (html)
        box.setHtmlText(text);
    else
        box.setText(text);
    QCOMPARE(box.text(), shown);
    const QTextDocument *doc = box.document();
    const qsizetype longest = longestRun(doc);
    QVERIFY2(longest <= 65, qPrintable(QString::number(longest))); // a long word and its break
    int lines = 0;
    // A line may take the width less 4 px, which is the document margin of 2 px on both sides: 296
    // of 300. The natural width is that of the text itself, so a line that runs over the edge
    // shows up here.
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (int i = 0; i < block.layout()->lineCount(); ++i, ++lines)
            QVERIFY(block.layout()->lineAt(i).naturalTextWidth() <= box.width() - 4);
    QVERIFY(lines > 1);
    if (html) {
        // The markup reads as without the breaks: its formats reach the run's end.
        QTextDocument alone;
        alone.setDefaultFont(box.font());
        // The comparison document needs the same conversion of font sizes as the box, or the pixel
        // sizes would differ for that reason alone.
        alone.setHtml(TextBox::pixelFontSizes(text));
        QTextCursor end(box.document()), aloneEnd(&alone);
        end.movePosition(QTextCursor::End);
        aloneEnd.movePosition(QTextCursor::End);
        QCOMPARE(end.charFormat().font().bold(), aloneEnd.charFormat().font().bold());
        QCOMPARE(end.charFormat().font().pixelSize(), aloneEnd.charFormat().font().pixelSize());
        QCOMPARE(end.charFormat().foreground(), aloneEnd.charFormat().foreground());
    }

    // On one line that does not wrap, the breaks take no room.
    TextBox line(0, 20, true, TextFormat(Fonts::Regular, 16, Qt::black), false);
    line.setAutoSize(true);
    const QString run(300, QLatin1Char('w'));
    line.setText(run);
    QTextDocument plain;
    plain.setDefaultFont(TextFormat(Fonts::Regular, 16, Qt::black).qfont());
    plain.setDocumentMargin(2);
    plain.setPlainText(run);
    QCOMPARE(line.width(), plain.size().width());
}

void tst_Controls::ordinaryTextWrapsAsItStands_data() {
    QTest::addColumn<bool>("html");
    QTest::addColumn<QString>("text");
    const QString words =
        QStringLiteral("Bună ziua, the river bank is muddy today and tomorrow. ").repeated(12);
    QTest::newRow("words") << false << words;
    QTest::newRow("long words")
        << false
        << QStringLiteral("Donaudampfschiffahrtsgesellschaftskapitän antidisestablishmentarianism ")
               .repeated(8);
    // A run of exactly 64 letters sits on the limit itself and must still be left alone.
    QTest::newRow("a run just as long as a break's distance")
        << false << "x " + QString(64, QLatin1Char('m')) + " x";
    // Long as a whole, but its punctuation offers places to break, so the runs between them are
    // short.
    QTest::newRow("an address")
        << false
        << QStringLiteral(
               "see https://www.example.com/help/pages/rules-of-five-card-draw.html?lang=ro&page=2 today");
    // A no-break space ties "10" to "000", and the ordinary spaces around them keep the run short.
    QTest::newRow("no-break spaces") << false
                                     << QStringLiteral("10\u00a0000 chips, 250\u00a0000 chips ").repeated(10);
    QTest::newRow("chat line") << true
                               << QStringLiteral("<font color=\"#333333\"><b>ana:</b> ") +
                                      words.toHtmlEscaped() + "</font>";
    QTest::newRow("help page") << true
                               << QStringLiteral("<p><font size=\"20\">Rules</font></p><p>") + words +
                                      "<br><i>" + words + "</i></p>";
}

// Text with no run longer than a long word is laid out as it stands: not a
// character added, and every line starts where Qt alone would start it.
void tst_Controls::ordinaryTextWrapsAsItStands() {
    QFETCH(bool, html);
    QFETCH(QString, text);
    const TextFormat format(Fonts::Regular, 16, Qt::black);
    TextBox box(300, 20, true, format, false);
    box.setWordWrap(true);
    box.setAutoSize(true);
    QTextDocument alone;
    alone.setDefaultFont(format.qfont());
    alone.setDocumentMargin(2);
    // The reference document must match the box in font, margin, width and wrap mode; otherwise
    // the line starts would differ through the setup and not through the text.
    QTextOption option = alone.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    alone.setDefaultTextOption(option);
    alone.setTextWidth(300);
    if (html) {
        box.setHtmlText(text);
        alone.setHtml(TextBox::pixelFontSizes(text));
    } else {
        box.setText(text);
        alone.setPlainText(text);
    }
    alone.size(); // lays it out
    QCOMPARE(box.document()->toPlainText(), alone.toPlainText());
    QCOMPARE(lineStarts(box.document()), lineStarts(&alone));
    // Text on a single line would make the two lists equal whatever the wrapping did.
    QVERIFY(lineStarts(&alone).size() > 1);
}

void tst_Controls::pictureNoLargerThanTheWindow_data() {
    QTest::addColumn<bool>("box"); // a text box, else a label
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<bool>("cached");
    QTest::newRow("label") << false << "Bob" << 14 << true;
    QTest::newRow("label wider than the surface") << false << QString(300, QLatin1Char('W')) << 14 << false;
    // A font of 600 px is higher than the surface's 480, so even one narrow letter is too tall.
    QTest::newRow("label taller than the surface") << false << "x" << 600 << false;
    QTest::newRow("box") << true << "Bob" << 14 << true;
    QTest::newRow("box taller than the surface")
        << true << QStringLiteral("word ").repeated(2000) << 14 << false;
    QTest::newRow("box in a font taller than the surface") << true << "I" << 600 << false;
}

// A label or box keeps a picture of itself at the device's scale only while
// it fits the design surface, so no picture is larger than the window; a
// larger one is drawn all the same.
void tst_Controls::pictureNoLargerThanTheWindow() {
    QFETCH(bool, box);
    QFETCH(QString, text);
    QFETCH(int, fontSize);
    QFETCH(bool, cached);
    QGraphicsScene scene;
    auto *surface = new QGraphicsRectItem(0, 0, 800, 480);
    surface->setPen(Qt::NoPen);
    // Makes 1200 x 720 device pixels of the 800 x 480 surface, the size of the image in draw, so
    // the items are painted at a scale other than their own.
    surface->setScale(1.5);
    scene.addItem(surface);
    QGraphicsItem *item = nullptr;
    const TextFormat format(Fonts::Regular, fontSize, Qt::black);
    // Holds item by reference, as it is still null here and is filled in below, before the first
    // call. The casts depend on box, which also decides the type created.
    const auto setText = [&](const QString &t, const TextFormat &f) {
        if (box) {
            auto *b = static_cast<TextBox *>(item);
            b->setDefaultTextFormat(f);
            b->setText(t);
        } else {
            auto *l = static_cast<TextLabel *>(item);
            l->setFont(f.qfont());
            l->setText(t);
        }
    };
    if (box) {
        auto *b = new TextBox(400, 30, true, format, false, surface);
        b->setWordWrap(true);
        b->setAutoSize(true);
        item = b;
    } else {
        item = new TextLabel(surface);
    }
    item->setPos(10, 10);
    setText(text, format);
    const auto draw = [&] {
        QImage image(1200, 720, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 1200, 720), QRectF(0, 0, 1200, 720));
        painter.end();
        // Looks at every second pixel of every second row, which is enough to tell whether
        // anything dark was painted at all. The green parent brush is not used here; the ground is
        // white.
        int ink = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                ink += qGray(image.pixel(x, y)) < 128;
        return ink;
    };
    // Painted before the cache mode is read, so the check holds whether the mode is settled when
    // the text is set or when it is drawn.
    QVERIFY(draw() > 0);
    QCOMPARE(item->cacheMode(), cached ? QGraphicsItem::DeviceCoordinateCache : QGraphicsItem::NoCache);
    // Back to a small text, it keeps its picture again.
    setText(QStringLiteral("Bob"), TextFormat(Fonts::Regular, 14, Qt::black));
    QVERIFY(draw() > 0);
    QCOMPARE(item->cacheMode(), QGraphicsItem::DeviceCoordinateCache);
}

void tst_Controls::textInputLook() {
    const TextFormat format(Fonts::Regular, 14, QColor(0x333333));
    std::unique_ptr<TextInput> input(Util::createTextInput(10, 20, 200, 30, true, format));
    QCOMPARE(input->pos(), QPointF(10, 20));
    QCOMPARE(input->size(), QSizeF(200, 30));
    QLineEdit *edit = input->lineEdit();
    QVERIFY(!edit->hasFrame());
    QCOMPARE(edit->textMargins(), QMargins(4, 4, 4, 4));
    QCOMPARE(edit->font().pixelSize(), 14);
    QCOMPARE(edit->palette().color(QPalette::Text), QColor(0x333333));

    // Too low for 4 px above and below: the text keeps its height.
    input->setSize(200, 18);
    const QMargins slim = edit->textMargins();
    QCOMPARE(slim.left(), 4);
    QVERIFY(18 - slim.top() - slim.bottom() >= QFontMetrics(edit->font()).height());

    input->setDigitsOnly(true);
    // The letter and the minus are dropped one by one and the digits around them stay, so the
    // field cannot hold a negative number either.
    QTest::keyClicks(edit, QStringLiteral("1a2-3"));
    QCOMPARE(input->text(), QStringLiteral("123"));
}

void tst_Controls::renderControls() {
    QGraphicsScene scene(0, 0, 800, 480);
    // The parent of everything drawn below; the scene owns it and deletes the children with it.
    auto *root = new QGraphicsRectItem(0, 0, 800, 480);
    root->setBrush(QColor(0x2a, 0x6a, 0x3e));
    root->setPen(Qt::NoPen);
    scene.addItem(root);

    auto *green = new CustomButton(root);
    green->setSize(140, 90);
    green->setPos(20, 20);
    green->setLabel(QStringLiteral("Go Play!"));
    auto *disabled = new CustomButton(root);
    disabled->setSize(140, 90);
    disabled->setPos(180, 20);
    disabled->setLabel(QStringLiteral("save"));
    disabled->setLabelFormat(TextFormat(Fonts::Bold, 24, Qt::white, true));
    // Comes after the caller's format, so the picture shows the disabled look on a button that has
    // one.
    disabled->disableButton();
    auto *yellow = new CustomYellowButton(root);
    yellow->setSize(130, 40);
    yellow->setPos(340, 20);
    yellow->setLabel(QStringLiteral("cancel"));
    auto *bold = new CustomYellowButton(root);
    bold->setSize(110, 50);
    bold->setPos(560, 20);
    bold->setLabel(QStringLiteral("A text box"));
    bold->setLabelFormat(TextFormat(Fonts::Bold, 16, Qt::black, true));
    auto *icon = new CustomButton(root);
    icon->setSize(50, 30);
    icon->setPos(490, 20);
    icon->setIcon(QStringLiteral("ButtonArrows"));

    // Set as plain text, so the tags must be seen in the picture as characters, unlike the markup
    // in the box below.
    Util::createTextBox(20, 130, 300, 24, true, TextFormat(Fonts::Bold, 16, Qt::white), false, root)
        ->setText(QStringLiteral("A text box <b>not bold</b>"));
    TextBox *wrapped =
        Util::createTextBox(20, 160, 200, 20, true, TextFormat(Fonts::Regular, 12, Qt::white), false, root);
    wrapped->setWordWrap(true);
    wrapped->setAutoSize(true);
    wrapped->setHtmlText(QStringLiteral("Wrapped and sized to its text, <font size=\"18\" color=\"#FFCC00\">"
                                        "with a bigger yellow part</font> at the end."));
    TextInput *input =
        Util::createTextInput(20, 250, 200, 30, true, TextFormat(Fonts::Regular, 16, Qt::black), root);
    input->setText(QStringLiteral("typed text"));
    TextInput *slim =
        Util::createTextInput(20, 300, 250, 18, true, TextFormat(Fonts::Regular, 12, Qt::black), root);
    slim->setText(QStringLiteral("an 18 px high input, 12 px text"));

    auto *combo = new CustomComboBox(TextFormat(Fonts::Regular, 14, Qt::black), 4, root);
    combo->setPos(300, 130);
    for (const char *c : {"Romania", "Moldova", "Italia", "Spania", "Franta", "Germania"})
        combo->addElement({QString::fromLatin1(c), QString::fromLatin1(c)});
    combo->setSelectedData(0);
    auto *closed = new CustomComboBox(TextFormat(Fonts::Regular, 14, Qt::black), 2, root);
    // The open list above ends at y = 130 + 25 + 4 * 30 = 275, so this box at 300 stays clear of
    // it.
    closed->setPos(300, 300);
    closed->addElement({QStringLiteral("English"), QStringLiteral("en")});
    closed->setSelectedData(0);
    // Siblings are painted in the order they are added, so this one would lie over the combo box
    // if opening the list did not raise it. Being local, it is destroyed before the scene and
    // leaves root before root is deleted.
    QGraphicsRectItem later(0, 0, 100, 100, root); // a sibling the open list must cover
    later.setPos(480, 160);
    later.setBrush(Qt::darkRed);
    // 50 px into the combo box and 10 px down, on the box itself, so the tap opens the list for
    // the picture.
    click(scene, QPointF(350, 140));
    QVERIFY(combo->isListVisible());

    auto *bar = new CustomScrollbar(root);
    bar->setPos(620, 130);
    bar->setSize(16, 200);
    bar->setScrollProperties(95, 0, 200);
    // Inside the range of 0 to 200 and away from both ends, so the thumb is seen in mid-track.
    bar->setScrollPosition(60);
    auto *plain = new ScrollBar(root);
    plain->setPos(660, 130);
    plain->setSize(22, 160);
    plain->setScrollProperties(160, 0, 300);

    const QString path =
        RenderToPng::scene(&scene, QRectF(0, 0, 800, 480), QStringLiteral("controls/screen.png"));
    QVERIFY(!path.isEmpty());
    // The cut-out spans y 240 to 320 and so holds both inputs, at 250 to 280 and 300 to 318, drawn
    // three times as large to show the text margins.
    QVERIFY(!RenderToPng::scene(&scene, QRectF(0, 240, 300, 80), QStringLiteral("controls/inputs-x3.png"),
                                Qt::white, 3)
                 .isEmpty());
    QVERIFY(!RenderToPng::item(combo, QStringLiteral("controls/combo.png")).isEmpty());
    QGraphicsRectItem alone(0, 0, 40, 40);
    QVERIFY(!RenderToPng::item(&alone, QStringLiteral("controls/alone.png")).isEmpty());
    // An item without a scene must be left without one after rendering. A scene that kept it would
    // delete an object that lives on the stack.
    QCOMPARE(alone.scene(), nullptr);
}

// QLineEdit is a widget and needs a full QApplication, which this macro creates in a program
// linked with Qt Widgets.
QTEST_MAIN(tst_Controls)
#include "tst_Controls.moc"
