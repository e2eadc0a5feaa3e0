/*
 * Keeps the menu's tabs as a vertical list of rows over a background that grows with them, and
 * slides the rows in one after another. Row positions, background height and bounding rectangle
 * all follow from the order and size of _rows, so adding and removing keep them in step. Hit tests
 * use the rows' current positions, so they stay right during a slide. A touch is settled on
 * release and leaves as a command; the menu opens no window itself.
 */
#include "TabWindow.h"

#include "util/AssetClasses.h"
#include "util/Lang.h"
#include "util/TextFormat.h"

#include <QGraphicsLineItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsWidget>
#include <QPainterPath>
#include <QParallelAnimationGroup>
#include <QPen>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

namespace {
// Shares the return value of targetAt with the window identifiers, so no window may use this text
// as its identifier.
const QString STRIP = QStringLiteral("strip");
const QColor LINE_COLOUR(0xCCCCCC);
const QColor ICON_COLOUR(0xDDDDDD);

QGraphicsLineItem *line(QGraphicsItem *parent, qreal x1, qreal y1, qreal x2, qreal y2) {
    auto *item = new QGraphicsLineItem(x1, y1, x2, y2, parent);
    QPen pen(LINE_COLOUR, 1);
    // Flat ends keep a line at its exact length; Qt's default square cap would add half the pen's
    // width at each end.
    pen.setCapStyle(Qt::FlatCap);
    item->setPen(pen);
    return item;
}
} // namespace

// The background and the strip are made here and not in a later build step, so the other methods
// use them without a null check.
TabWindow::TabWindow(QGraphicsItem *parent) : BaseWindow(parent) {
    _background = AssetClasses::create(QStringLiteral("MenuBackground"), this);
    _background->setHeight(0);
    buildStrip();
}

// The slide goes before the rows it moves.
TabWindow::~TabWindow() {
    delete _animation;
}

void TabWindow::buildStrip() {
    // Lies over the right end of the header, where the header's menu button is,
    // for when the table screen covers the header.
    auto *strip = new QGraphicsRectItem(1, -50, 148, 50, this);
    strip->setBrush(QColor(0x111111));
    strip->setPen(Qt::NoPen);
    // A line one unit wide centred on 0.5 fills 0 to 1, just beside the rectangle that starts at
    // 1. The right edge mirrors this at 149.5.
    line(strip, 0.5, -50, 0.5, 0);
    line(strip, 149.5, -50, 149.5, 0);
    line(strip, 25, -0.5, 125, -0.5);
    QPainterPath icon;
    for (qreal y : {-35.0, -27.0, -19.0}) {
        icon.addRect(113, y, 3, 3);
        icon.addRect(121, y, 20, 3);
    }
    auto *iconItem = new QGraphicsPathItem(icon, strip);
    iconItem->setBrush(ICON_COLOUR);
    iconItem->setPen(Qt::NoPen);
    strip->setVisible(false);
    _strip = strip;
}

// An identifier outside the table gives an empty key, which setLabel turns into an empty label.
QString TabWindow::labelKey(const QString &windowId) {
    static const QHash<QString, QString> keys{
        {ROOM_WINDOW, QStringLiteral("tab_room")},
        {HELP_WINDOW, QStringLiteral("tab_help")},
        {GAME_WINDOW, QStringLiteral("tab_game")},
        {SETTINGS_WINDOW, QStringLiteral("tab_settings")},
        {LOGIN_WINDOW, QStringLiteral("tab_login")},
        {ROOM_LIST_WINDOW, QStringLiteral("tab_room_list")},
        {REGISTRATION_WINDOW, QStringLiteral("tab_registration")},
        {OTHERGAMES_WINDOW, QStringLiteral("tab_other_games")},
    };
    return keys.value(windowId);
}

void TabWindow::addTab(const QString &windowId) {
    // Each window has at most one row; removal and the lookups by identifier stop at the first
    // match and rely on this.
    if (tabRow(windowId)) return;
    // Must come before _rows changes, because boundingRect depends on the number of rows and the
    // scene has to note the old area first.
    prepareGeometryChange();
    // The new row is not in the list yet, hence the + 1.
    _background->setHeight(TAB_HEIGHT * (_rows.size() + 1));

    auto *row = new QGraphicsWidget(this);
    row->resize(TAB_WIDTH, TAB_HEIGHT);
    // The menu decides which tab a touch is for; the row's parts take none.
    row->setAcceptedMouseButtons(Qt::NoButton);
    line(row, 25, 39, 125, 39);
    auto *label = new QGraphicsSimpleTextItem(row);
    label->setFont(TextFormat(Fonts::Bold, 14, Qt::white, true).qfont());
    label->setBrush(Qt::white);
    label->setAcceptedMouseButtons(Qt::NoButton);

    Tab tab{windowId, row, label};
    setLabel(tab);
    row->setPos(0, TAB_HEIGHT * _rows.size());
    _rows.append(tab);
}

void TabWindow::removeTab(const QString &windowId) {
    // A slide in progress would move a deleted row: end it where it ends.
    stopAnimation();
    prepareGeometryChange();
    for (qsizetype i = 0; i < _rows.size(); ++i) {
        if (_rows[i].windowId == windowId) {
            // Deleting the row also deletes its label and divider, which are its children. The
            // list has shifted by now, so the loop must end here.
            delete _rows.takeAt(i).row;
            break;
        }
    }
    // Closes the gap: with the second of three rows gone, the third moves up from 2 * TAB_HEIGHT
    // to TAB_HEIGHT. An unknown identifier leaves the rows as they were, apart from the ended
    // slide.
    placeRows();
    _background->setHeight(TAB_HEIGHT * _rows.size());
}

void TabWindow::placeRows() {
    for (qsizetype i = 0; i < _rows.size(); ++i)
        _rows[i].row->setPos(0, TAB_HEIGHT * i);
}

// The centring depends on the text's width, so it is done again with each new text: a label 90
// wide starts at x = 30.
void TabWindow::setLabel(Tab &tab) {
    const QString key = labelKey(tab.windowId);
    tab.label->setText(key.isEmpty() ? QString() : Lang::getLang(key));
    // Centred in a 150 x 15 box at (0, 10).
    tab.label->setPos((TAB_WIDTH - tab.label->boundingRect().width()) / 2, 10);
}

void TabWindow::updateLang() {
    for (Tab &tab : _rows)
        setLabel(tab);
}

void TabWindow::stopAnimation() {
    if (!_animation) return;
    // Deleting the group deletes the slides inside it. A group that has run to its end is also
    // kept until this call, so the pointer stays valid in between.
    delete _animation;
    _animation = nullptr;
    // A slide cut short leaves rows part of the way in, or still waiting at the right; this puts
    // them at their final place.
    for (Tab &tab : _rows)
        tab.row->setX(0);
}

void TabWindow::animate() {
    stopAnimation();
    // The slide starts without the strip; showLines brings it back.
    _strip->setVisible(false);
    auto *group = new QParallelAnimationGroup(this);
    for (qsizetype i = 0; i < _rows.size(); ++i) {
        QGraphicsWidget *row = _rows[i].row;
        // Set at once, because a row's slide does not move it during its pause and it would
        // otherwise show at its old place until its turn.
        row->setX(TAB_WIDTH);
        auto *slide = new QSequentialAnimationGroup(group);
        // Row i waits i staggers, so the rows come in from the top down.
        if (i > 0) slide->addPause(STAGGER_MS * int(i));
        auto *move = new QPropertyAnimation(row, "x", slide);
        move->setStartValue(TAB_WIDTH);
        move->setEndValue(0.0);
        move->setDuration(SLIDE_MS);
        // OutBack runs about a tenth past the end, to around x = -15, and then settles at 0.
        move->setEasingCurve(QEasingCurve::OutBack);
    }
    _animation = group;
    group->start();
}

void TabWindow::showLines() {
    _strip->setVisible(true);
}

// Qt also reports the strip as invisible while the menu itself is hidden.
bool TabWindow::linesShown() const {
    return _strip->isVisible();
}

// The identifier becomes one word of a command line, so it must hold no blank.
void TabWindow::selectTab(const QString &windowId) {
    sendGameData(QStringLiteral("openWindow ") + windowId);
}

QStringList TabWindow::tabs() const {
    QStringList ids;
    for (const Tab &tab : _rows)
        ids.append(tab.windowId);
    return ids;
}

// Null for an unknown identifier, which is how addTab recognises a new tab.
QGraphicsObject *TabWindow::tabRow(const QString &windowId) const {
    for (const Tab &tab : _rows)
        if (tab.windowId == windowId) return tab.row;
    return nullptr;
}

QString TabWindow::tabLabel(const QString &windowId) const {
    for (const Tab &tab : _rows)
        if (tab.windowId == windowId) return tab.label->text();
    return QString();
}

QPainterPath TabWindow::rowTouchShape() {
    // The row takes touches as a whole: its touch rectangle, its label box and its divider.
    QPainterPath path;
    // The label box lies largely inside the touch rectangle. Under Qt's default odd-even rule the
    // shared part, such as the point (75, 20), would count as outside.
    path.setFillRule(Qt::WindingFill);
    path.addRect(4, 4, 140, 30);
    path.addRect(0, 10, TAB_WIDTH, 15);
    path.addRect(25, 38.5, 100, 1);
    return path;
}

QRectF TabWindow::boundingRect() const {
    // Wide enough for rows sliding in from x = 150 and overshooting past 0.
    return QRectF(-TAB_WIDTH / 2, -50, TAB_WIDTH * 2.5, 50 + TAB_HEIGHT * qMax<qsizetype>(1, _rows.size()));
}

QPainterPath TabWindow::shape() const {
    // Overlapping parts add up: a union, not an odd-even fill.
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRect(_background->mapRectToParent(_background->boundingRect()));
    if (_strip->isVisible()) path.addRect(0, -50, TAB_WIDTH, 50);
    for (const Tab &tab : _rows)
        path.addPath(rowTouchShape().translated(tab.row->pos()));
    return path;
}

// For a clipped item Qt's own version asks only the clip path; here the point must lie in the
// shape as well.
bool TabWindow::contains(const QPointF &point) const {
    return shape().contains(point) && (!isClipped() || clipPath().contains(point));
}

bool TabWindow::collidesWithPath(const QPainterPath &path, Qt::ItemSelectionMode mode) const {
    // Under the clipping design surface Qt hit-tests by the clip, which is the
    // whole bounding rect: the hidden strip and the room beside the rows would
    // take presses meant for what lies below (the header's menu button).
    if (!BaseWindow::collidesWithPath(path, mode)) return false;
    // The two shape modes are narrowed to the real shape; the bounding-rectangle modes keep the
    // base class's answer.
    if (mode == Qt::IntersectsItemShape) return path.intersects(shape());
    if (mode == Qt::ContainsItemShape) return path.contains(shape());
    return true;
}

QString TabWindow::targetAt(const QPointF &pos) const {
    // Subtracting the row's position turns the point into the row's own coordinates, so one shape
    // serves all rows, even sliding ones.
    for (const Tab &tab : _rows)
        if (rowTouchShape().contains(pos - tab.row->pos())) return tab.windowId;
    if (_strip->isVisible() && QRectF(0, -50, TAB_WIDTH, 50).contains(pos)) return STRIP;
    return QString();
}

void TabWindow::mousePressEvent(QGraphicsSceneMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Kept as an identifier and not a row pointer, so a tab removed before the release simply no
    // longer matches.
    _pressed = targetAt(event->pos());
    event->accept();
}

void TabWindow::mouseReleaseEvent(QGraphicsSceneMouseEvent *event) {
    const QString pressed = _pressed;
    _pressed.clear();
    // A finger that slides to another row, or off the menu, before lifting cancels the choice.
    if (pressed.isEmpty() || targetAt(event->pos()) != pressed) return;
    if (pressed == STRIP) {
        // Hidden before the command goes out, so whatever handles the toggle finds the strip
        // already gone.
        _strip->setVisible(false);
        sendGameData(QStringLiteral("toggleTabWindow"));
    } else {
        selectTab(pressed);
    }
}
