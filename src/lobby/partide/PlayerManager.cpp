/*
 * Keeps the players online as sorted cards in two columns that scroll by dragging. addPlayer and
 * removePlayer change the list at once but leave the positions to a queued layout; players()
 * forces that layout early. Scrolling ends in scrollTo, which clamps the position, moves the
 * content, updates the edge strips and, unless a layout is pending, loads pictures for the cards
 * in view. Cards may be added before build, which then takes them into the window.
 */
#include "lobby/partide/PlayerManager.h"

#include "lobby/partide/components/Player.h"
#include "util/AssetClasses.h"

#include <QGraphicsRectItem>
#include <QPen>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace partide {

namespace {
constexpr qreal STRIP_X = 11;
constexpr qreal STRIP_HEIGHT = 11;

// A strip with its arrow, turned upside down for the top edge.
ArtPiece *makeIndicator(QGraphicsItem *parent, qreal y, bool flipped) {
    ArtPiece *strip = AssetClasses::create(QStringLiteral("ButtonScroll"), parent);
    strip->setSize(208, STRIP_HEIGHT);
    strip->setOpacity(0.3);
    if (flipped) {
        // The strip is 208 wide, so 104 is its middle; turning it about its centre keeps it in the
        // same place.
        strip->setTransformOriginPoint(104, STRIP_HEIGHT / 2);
        strip->setRotation(180);
    }
    strip->setPos(STRIP_X, y);
    ArtPiece *arrow = AssetClasses::create(QStringLiteral("Arrows"), parent);
    arrow->gotoAndStop(1);
    arrow->setOpacity(0.7);
    if (flipped) {
        arrow->setTransformOriginPoint(arrow->width() / 2, arrow->height() / 2);
        arrow->setRotation(180);
    }
    arrow->setPos(STRIP_X + (208 - arrow->width()) / 2, y + (STRIP_HEIGHT - arrow->height()) / 2);
    arrow->setParentItem(strip->parentItem());
    // The arrow follows its strip's visibility.
    QObject::connect(strip, &QGraphicsObject::visibleChanged, arrow,
                     [strip, arrow] { arrow->setVisible(strip->isVisible()); });
    strip->hide();
    arrow->hide();
    return strip;
}
} // namespace

PlayerManager::PlayerManager(QGraphicsItem *parent) : BaseWindow(parent) {}

void PlayerManager::build() {
    _window = new QGraphicsRectItem(0, 0, PLAYER_WIDTH, PLAYER_HEIGHT, this);
    _window->setPos(0, WINDOW_Y);
    _window->setPen(Qt::NoPen);
    _window->setBrush(Qt::NoBrush);
    _window->setFlags(QGraphicsItem::ItemClipsChildrenToShape | QGraphicsItem::ItemHasNoContents);
    _window->setAcceptedMouseButtons(Qt::LeftButton);
    _window->installSceneEventFilter(this);

    _content = new BaseWindow(_window);
    for (Player *p : _players)
        p->setParentItem(_content);

    _topStrip = makeIndicator(this, WINDOW_Y, true);
    _bottomStrip = makeIndicator(this, WINDOW_Y + PLAYER_HEIGHT - STRIP_HEIGHT, false);
    layout();
    updateRange();
}

// Strict order for the sorted insert: mobile cards first, then facebook ones, then by name, so a
// mobile zoe precedes a non-mobile Ana. The list is not sorted again, so these values must stay
// fixed while a card is in it.
bool PlayerManager::before(const Player *a, const Player *b) {
    if (a->mobile() != b->mobile()) return a->mobile();
    if (a->facebook() != b->facebook()) return a->facebook();
    return a->playerName() < b->playerName(); // code units: capitals first
}

void PlayerManager::insertSorted(Player *card) {
    // After every card that does not sort after it: the order a stable sort gives.
    const auto at = std::upper_bound(_players.begin(), _players.end(), card,
                                     [](const Player *a, const Player *b) { return before(a, b); });
    _players.insert(at, card);
}

void PlayerManager::addPlayer(const QString &name, std::optional<double> score, const QString &,
                              const QString &country, int kind, int level) {
    auto *card = new Player(name, score, country, kind);
    insertSorted(card);
    if (_content) card->setParentItem(_content);
    // Comes before updateRange: with a layout pending, the scrollTo in there leaves the picture
    // loading to that layout.
    scheduleLayout();
    updateRange();
    card->setLevel(level);
}

void PlayerManager::removePlayer(const QString &name) {
    Player *card = player(name);
    if (!card) return;
    // Taken out of the list before it is deleted, so the queued layout never meets a dangling
    // pointer.
    _players.removeOne(card);
    card->cleanUp();
    delete card;
    scheduleLayout();
    updateRange();
}

Player *PlayerManager::player(const QString &name) const {
    for (Player *p : _players)
        if (p->playerName() == name) return p;
    return nullptr;
}

QList<Player *> PlayerManager::players() const {
    layout();
    return _players;
}

void PlayerManager::setPlayerScore(const QString &name, std::optional<double> score) {
    if (Player *p = player(name)) p->setScore(score);
}

double PlayerManager::getPlayerScore(const QString &name) const {
    const Player *p = player(name);
    // An unknown name and a card whose score has no value both give 0.
    return p ? p->score().value_or(0) : 0;
}

int PlayerManager::getPlayerLevel(const QString &name) const {
    const Player *p = player(name);
    return p ? p->level() : 1;
}

void PlayerManager::changePlayerStatus(const QString &name, const QString &word) {
    // Any word but "away", an empty one included, means here.
    if (Player *p = player(name))
        p->setStatus(word == QLatin1String("away") ? Player::STATUS_AWAY : Player::STATUS_HERE);
}

void PlayerManager::scheduleLayout() {
    // A burst of presence lines is laid out once, on the next turn.
    if (_layoutPending) return;
    _layoutPending = true;
    // The panel is the timer's context object, so a panel deleted in the meantime is not called.
    QTimer::singleShot(0, this, [this] { layout(); });
}

void PlayerManager::layout() const {
    _layoutPending = false;
    // Index 5 lands in the right column (5 % 2 = 1) of the third row (5 / 2 = 2).
    for (qsizetype i = 0; i < _players.size(); ++i)
        _players[i]->setPos(6 + COLUMN_PITCH * (i % 2), ROW_HEIGHT * qreal(i / 2));
    showVisible();
}

void PlayerManager::showVisible() const {
    // Pictures are asked for once a card comes into the window.
    if (!_content) return;
    const qreal top = _position;
    const qreal bottom = _position + PLAYER_HEIGHT;
    for (qsizetype i = 0; i < _players.size(); ++i) {
        const qreal y = ROW_HEIGHT * qreal(i / 2);
        // Partly visible rows count; a row that only touches an edge does not. A card in view is
        // asked again on each pass.
        if (y + ROW_HEIGHT > top && y < bottom) _players[i]->loadPictures();
    }
}

void PlayerManager::updateRange() {
    // Five cards need three rows. A list that fits the window gets a maximum of 1, and scrollTo
    // then pulls the position back into range after removals.
    const qreal rows = std::ceil(_players.size() / 2.0);
    const qreal range = rows * ROW_HEIGHT - PLAYER_HEIGHT;
    _max = range > 0 ? range : 1;
    scrollTo(_position);
}

void PlayerManager::scrollTo(qreal position) {
    _position = std::clamp<qreal>(position, 0, _max);
    if (_content) _content->setY(-_position);
    updateIndicators();
    if (!_layoutPending) showVisible();
}

void PlayerManager::updateIndicators() {
    if (!_topStrip) return;
    _topStrip->setVisible(topIndicatorShown());
    _bottomStrip->setVisible(bottomIndicatorShown());
}

bool PlayerManager::topIndicatorShown() const {
    return _position > 0;
}
bool PlayerManager::bottomIndicatorShown() const {
    // Hidden within 5 px of the end. For a list that fits, the maximum of 1 makes the test
    // position < -4, which never holds.
    return _position < _max - 5;
}

void PlayerManager::pressAt(qreal screenY) {
    _drag.press(screenY, _position);
}

void PlayerManager::moveTo(qreal screenY) {
    // Moves without a press before them are ignored.
    if (_drag.isActive()) scrollTo(_drag.positionAt(screenY));
}

bool PlayerManager::sceneEventFilter(QGraphicsItem *watched, QEvent *event) {
    if (watched != _window) return false;
    return _drag.filter(event, _position, [this](qreal position) { scrollTo(position); });
}

// Ends the drag and cleans up the cards, but neither deletes them nor empties the list.
void PlayerManager::cleanUp() {
    if (_window) _window->removeSceneEventFilter(this);
    _drag.release();
    for (Player *p : _players)
        p->cleanUp();
}

} // namespace partide
