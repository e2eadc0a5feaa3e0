/*
 * Plays the splash from first chip to farewell. Building the window lays out the art and the four
 * chip columns, gives each chip its own delayed fall in one parallel timeline, and subscribes to
 * frame ticks that rewrite the percent text. When the timeline finishes, the subscription ends and
 * a one-shot timer starts; its time-out sends hideFrontpage. cleanUp breaks this chain at
 * whichever stage it has reached, and also runs when a built window leaves its scene.
 */
#include "FrontpageWindow.h"

#include "util/AssetClasses.h"
#include "util/FrameTicker.h"

#include <QBrush>
#include <QGraphicsItemGroup>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QPainterPath>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QRandomGenerator>
#include <QSequentialAnimationGroup>
#include <QTimer>

namespace {
const QString BLUE = QStringLiteral("Blue");
const QString RED = QStringLiteral("Red");
const QString BLACK = QStringLiteral("Black");
const QString GREEN = QStringLiteral("Green");
} // namespace

// The order matters with a seeded generator: it fixes which random draw goes to which chip, so
// reordering the list changes the picture a given seed produces.
const QStringList &FrontpageWindow::colours() {
    static const QStringList list{BLUE, RED, BLACK, GREEN};
    return list;
}

// The four counts add up to 74 and must stay in step with CHIP_COUNT. An unknown colour gives 0,
// here and in the two lookups below.
int FrontpageWindow::chipsOf(const QString &colour) {
    static const QHash<QString, int> counts{{BLUE, 15}, {RED, 23}, {BLACK, 19}, {GREEN, 17}};
    return counts.value(colour);
}

qreal FrontpageWindow::columnX(const QString &colour) {
    static const QHash<QString, qreal> xs{{BLUE, 325}, {RED, 380}, {BLACK, 430}, {GREEN, 460}};
    return xs.value(colour);
}

qreal FrontpageWindow::stackBase(const QString &colour) {
    static const QHash<QString, qreal> bases{{BLUE, 180}, {RED, 180}, {BLACK, 190}, {GREEN, 210}};
    return bases.value(colour);
}

FrontpageWindow::FrontpageWindow(QGraphicsItem *parent, QRandomGenerator *random)
    : BaseWindow(parent), _random(random ? random : QRandomGenerator::global()),
      _format(Fonts::Bold, 16, Qt::white, true) {
    _timer = new QTimer(this);
    _timer->setSingleShot(true);
    _timer->setInterval(HIDE_DELAY_MS);
    connect(_timer, &QTimer::timeout, this, [this] {
        _timer->stop();
        sendGameData(QStringLiteral("hideFrontpage"));
    });
}

// The timeline goes before the chips it moves.
FrontpageWindow::~FrontpageWindow() {
    // The ticker's callback captures this window, so the subscription must end before the members
    // it reads are gone.
    stopFrames();
    delete _timeline;
}

void FrontpageWindow::build() {
    // Rather than a picture of the whole window for a few seconds' use, drawn
    // from the art: about half a millisecond more per frame of falling chips.
    ArtPiece *backdrop = AssetClasses::create(QStringLiteral("Login_Background"), this);
    backdrop->setSize(800, 480);
    backdrop->setKeepsPicture(false);
    ArtPiece *logo = AssetClasses::create(QStringLiteral("Quarlix_Logo"), this);
    logo->setPos(310, 300);
    logo->setSize(180, 40);
    AssetClasses::create(QStringLiteral("TexasHoldemLogo"), this)->setPos(140, 350);

    // Siblings with equal z values are painted in the order they are made. Red comes before Blue
    // so that the blue chips overlap the red ones, and the cards, made after the columns, lie over
    // the chips.
    for (const QString &colour : {RED, BLUE, BLACK, GREEN}) {
        auto *column = new QGraphicsItemGroup(this);
        column->setPos(columnX(colour), 0);
        _columns.insert(colour, column);
        _dropped.insert(colour, 0);
    }

    AssetClasses::create(QStringLiteral("FrontpageCards"), this)->setPos(280, 105);

    _percent = new QGraphicsSimpleTextItem(this);
    _percent->setFont(_format.qfont());
    _percent->setBrush(QBrush(_format.color));
    _percent->setPos(740, 450);
    _percent->setText(QStringLiteral("100%"));

    buildTimeline();
    // Connected before the start, so that even a timeline that ends at once would still lead to
    // the hide timer.
    connect(_timeline, &QAbstractAnimation::finished, this, &FrontpageWindow::onTimelineComplete);
    _frameId = FrameTicker::instance().subscribe(this, [this] { onFrame(); });
    _timeline->start();
}

void FrontpageWindow::buildTimeline() {
    QStringList list;
    // One name per chip: the colour plus a random picture number from 1 to 3, such as Red_2.
    for (const QString &colour : colours())
        for (int i = 0; i < chipsOf(colour); ++i)
            list.append(colour + QLatin1Char('_') + QString::number(1 + _random->bounded(3)));

    _timeline = new QParallelAnimationGroup(this);
    int n = 0;
    while (!list.isEmpty()) {
        // Taking a random entry out of the list each time shuffles the colours and uses every name
        // exactly once.
        const qsizetype pick = _random->bounded(int(list.size()));
        const QString name = list.takeAt(pick);
        const QString colour = name.section(QLatin1Char('_'), 0, 0);
        // The number of this colour's chips already placed, which is the new chip's level in its
        // stack.
        const int k = _dropped.value(colour);

        ArtPiece *chip = AssetClasses::create(name, _columns.value(colour));
        // The chip waits above the window's top edge, since its animation does not touch it until
        // the pause is over.
        chip->setY(-50);

        auto *drop = new QSequentialAnimationGroup(_timeline);
        // Chip n starts n staggers late, so the last of 74 starts at 7300 ms and lands at 7550 ms,
        // the timeline's whole length.
        if (n > 0) drop->addPause(STAGGER_MS * n);
        auto *fall = new QPropertyAnimation(chip, "y", drop);
        fall->setStartValue(-50.0);
        // Each level lies 5 units higher: the first blue chip lands at 180, the fifteenth at 180 -
        // 5 * 14 = 110.
        fall->setEndValue(stackBase(colour) - 5 * k);
        fall->setDuration(DROP_MS);

        _dropped[colour] = k + 1;
        ++n;
    }
}

void FrontpageWindow::onFrame() {
    if (!_timeline || !_percent) return;
    const int total = _timeline->totalDuration();
    // Whole percent, rounded down: 3775 ms of 7550 gives 50. An empty timeline counts as done,
    // which also avoids dividing by zero.
    const int percent = total > 0 ? int(qint64(_timeline->currentTime()) * 100 / total) : 100;
    _percent->setText(QString::number(percent) + QLatin1Char('%'));
}

void FrontpageWindow::onTimelineComplete() {
    stopFrames();
    // Set by hand, because the last tick may have come before the end and no further tick will
    // follow.
    _percent->setText(QStringLiteral("100%"));
    _timer->start();
}

// An id of 0 means no subscription, so the completion, cleanUp and the destructor can each call
// this in turn.
void FrontpageWindow::stopFrames() {
    if (_frameId) FrameTicker::instance().unsubscribe(_frameId);
    _frameId = 0;
}

void FrontpageWindow::cleanUp() {
    stopFrames();
    if (_timeline) {
        // Cut off before the stop, so that stopping the timeline cannot reach onTimelineComplete
        // and start the hide timer again.
        disconnect(_timeline, nullptr, this, nullptr);
        _timeline->stop();
    }
    _timer->stop();
}

// The same notice comes when the window is added to a scene; a null scene() tells a removal apart.
QVariant FrontpageWindow::itemChange(GraphicsItemChange change, const QVariant &value) {
    // Taken off the display without notice (the move to the background): it says nothing more.
    if (change == ItemSceneHasChanged && isBuilt() && !scene()) cleanUp();
    return BaseWindow::itemChange(change, value);
}

QGraphicsItem *FrontpageWindow::column(const QString &colour) const {
    return _columns.value(colour);
}

// Gives an empty list for an unknown colour or before the window is built.
QList<ArtPiece *> FrontpageWindow::chips(const QString &colour) const {
    QList<ArtPiece *> list;
    if (QGraphicsItem *c = column(colour))
        for (QGraphicsItem *child : c->childItems())
            if (auto *chip = dynamic_cast<ArtPiece *>(child)) list.append(chip);
    return list;
}

QAbstractAnimation *FrontpageWindow::timeline() const {
    return _timeline;
}

QString FrontpageWindow::percentText() const {
    return _percent ? _percent->text() : QString();
}

QPainterPath FrontpageWindow::shape() const {
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void FrontpageWindow::mousePressEvent(QGraphicsSceneMouseEvent *event) {
    // The splash covers the surface: touches do not reach the screen beneath.
    event->accept();
}
