/*
 * Keeps the table cards in one list whose order is their order on screen. At rest card k stands at
 * UPPER_Y + (k - _currentTable) * PITCH, so the current card and the next one fill the two slots
 * in view. The arrows step by one card; a drag moves the cards from the positions recorded at the
 * press, and the release snaps them back to the rest rule. Calls that name a table look its card
 * up by number and do nothing when there is none. Command lines from the cards go out as this
 * window's own.
 */
#include "lobby/partide/TableManager.h"

#include "lobby/partide/components/CreateTableWindow.h"
#include "lobby/partide/components/TableElementDisplay.h"
#include "util/AssetClasses.h"
#include "util/HitArea.h"
#include "util/PointerStep.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPen>
#include <cmath>
#include <initializer_list>

namespace partide {

namespace {
constexpr qreal VIEW_WIDTH = TableManager::TABLE_WIDTH + 17;
constexpr qreal VIEW_HEIGHT = TableManager::TABLE_HEIGHT + 5;
constexpr qreal CARD_REACH = 170; // a card's picture, seats and options line below its y
} // namespace

TableManager::TableManager(QGraphicsItem *parent) : BaseWindow(parent) {}

void TableManager::build() {
    _pressArea = new QGraphicsRectItem(0, 0, 565, 437, this);
    _pressArea->setPen(Qt::NoPen);
    _pressArea->setBrush(Qt::NoBrush);
    _pressArea->setAcceptedMouseButtons(Qt::LeftButton);
    _pressArea->setFlag(QGraphicsItem::ItemHasNoContents); // takes presses, draws nothing
    _pressArea->installSceneEventFilter(this);

    // Both arrows use the same picture; the upper one is turned by 180 degrees about its centre,
    // which is why the transform origin is set first. The arrow starts hidden, and updateArrows
    // decides when it shows.
    auto makeArrow = [this](bool upward, HitArea *&tap) {
        ArtPiece *arrow = AssetClasses::create(QStringLiteral("TablelistArrow"), this);
        const qreal y = upward ? 0 : VIEW_HEIGHT - 25;
        arrow->setPos((VIEW_WIDTH - arrow->width()) / 2, y + (25 - arrow->height()) / 2);
        if (upward) {
            arrow->setTransformOriginPoint(arrow->width() / 2, arrow->height() / 2);
            arrow->setRotation(180);
        }
        arrow->hide();
        tap = new HitArea(60, 25, this);
        tap->setPos((VIEW_WIDTH - 60) / 2, y);
        tap->setControl(arrow);
        return arrow;
    };
    _upArrow = makeArrow(true, _upTap);
    _downArrow = makeArrow(false, _downTap);
    connect(_upTap, &HitArea::clicked, this, &TableManager::up);
    connect(_downTap, &HitArea::clicked, this, &TableManager::down);

    _currentTable = 0;
    auto *create = new CreateTableWindow;
    create->setPos(CARD_X, UPPER_Y);
    addCard(create);
}

// Appends the card, so its index is the old size of the list. Only Game_Data events are passed on.
// The card becomes a child of this item before it is built.
void TableManager::addCard(BaseWindow *card) {
    _tableArray << card;
    connect(card, &BaseWindow::gameEvent, this, [this](const GameEvent &e) {
        if (e.type == GameEvent::Game_Data) sendGameData(e.data);
    });
    card->setParentItem(this);
    card->ensureBuilt();
    // The arrows and their touch areas stay above every card.
    for (QGraphicsItem *top : std::initializer_list<QGraphicsItem *>{_upArrow, _downArrow, _upTap, _downTap})
        if (top) card->stackBefore(top);
    updateArrows();
}

// Before build() the call is dropped, because the create card must take index 0 first.
void TableManager::createTable(const TableOptions &options) {
    if (!isBuilt()) return;
    auto *card = new TableElementDisplay(options);
    const int index = int(_tableArray.size());
    // With _currentTable 1, a card at index 3 lands at (3 - 1) * 170 + 50 = 390, below the two
    // slots.
    card->setPos(CARD_X, (index - _currentTable) * PITCH + UPPER_Y);
    card->setOpacity(index == _currentTable + 1 ? 1 : 0.3);
    // _tablePositions must match _tableArray index for index during a drag. Without this entry
    // moveTo would leave the new card behind and take its lower limit from the wrong card.
    if (_isMouseDown) _tablePositions << card->y();
    addCard(card);
}

// Starts at 1 because card 0 is a CreateTableWindow, for which the cast would be invalid. An
// absent number matches no card, and of two cards with the same number the first is found.
int TableManager::indexOf(std::optional<qint64> nr) const {
    if (!nr) return -1;
    for (int i = 1; i < _tableArray.size(); ++i)
        if (static_cast<TableElementDisplay *>(_tableArray[i])->id() == nr) return i;
    return -1;
}

TableElementDisplay *TableManager::table(std::optional<qint64> nr) const {
    const int i = indexOf(nr);
    return i < 0 ? nullptr : static_cast<TableElementDisplay *>(_tableArray[i]);
}

// Closes the gap from the side that keeps the view steady: for a card above the current one, the
// cards before it move down; otherwise the cards after it move up. An unknown number changes
// nothing.
void TableManager::deleteTable(std::optional<qint64> nr) {
    const int i = indexOf(nr);
    if (i < 0) return;
    BaseWindow *card = _tableArray[i];
    const bool wasCurrentOrNext = i == _currentTable || (i == _currentTable + 1 && !_isMouseDown);
    // Off the display at once; deleted once the current event is over.
    card->hide();
    if (card->scene()) card->scene()->removeItem(card);
    // Moves the cards from index from up to, but not including, to. During a drag the recorded
    // press positions move as well, or the next moveTo would undo the shift.
    auto shift = [this](int from, int to, qreal dy) {
        for (int k = from; k < to; ++k) {
            _tableArray[k]->setY(_tableArray[k]->y() + dy);
            if (_isMouseDown && k < _tablePositions.size()) _tablePositions[k] += dy;
        }
    };
    if (i < _currentTable) {
        // With _currentTable 2 and card 1 deleted, card 0 goes from -290 to -120 and the current
        // card, now index 1, stays at 50.
        shift(0, i, PITCH);
        --_currentTable;
    } else {
        shift(i + 1, int(_tableArray.size()), -PITCH);
    }
    card->cleanUp();
    disconnect(card, nullptr, this, nullptr);
    _tableArray.removeAt(i);
    if (_isMouseDown && i < _tablePositions.size()) _tablePositions.removeAt(i);
    card->deleteLater();

    if (wasCurrentOrNext) {
        // The last card should not stand in the upper slot with the lower one empty. With three
        // cards, _currentTable 1 and card 2 deleted, the others stand at -120 and 50; the shift
        // puts them at 50 and 220, and the search below then finds card 0.
        if (_tableArray.size() > 1 && _tableArray.last()->y() == UPPER_Y)
            shift(0, int(_tableArray.size()), PITCH);
        int found = -1;
        for (int k = 0; k < _tableArray.size(); ++k)
            if (_tableArray[k]->y() == UPPER_Y) {
                found = k;
                break;
            }
        if (found >= 0) {
            _currentTable = found;
        } else {
            // No card stands exactly in the upper slot, so the carousel starts again from the
            // create card.
            for (int k = 0; k < _tableArray.size(); ++k)
                _tableArray[k]->setY(UPPER_Y + PITCH * k);
            _currentTable = 0;
        }
    }
    // Card 0 cannot be deleted, since indexOf never returns it, so the upper bound is at least 0.
    _currentTable = std::clamp(_currentTable, 0, int(_tableArray.size()) - 1);
    alphaRule();
    updateArrows();
}

void TableManager::joinTable(const QString &name, double score, std::optional<qint64> nr, int level) {
    if (TableElementDisplay *t = table(nr)) t->joinPlayer(name, score, level);
}

void TableManager::leaveTable(const QString &name, std::optional<qint64> nr) {
    if (TableElementDisplay *t = table(nr)) t->leavePlayer(name);
}

bool TableManager::isJoinable(std::optional<qint64> nr) const {
    const TableElementDisplay *t = table(nr);
    return t && t->canJoin();
}

// The options carry the table number themselves, so a first word without leading digits finds no
// card.
void TableManager::setTableParams(const TableOptions &options) {
    if (TableElementDisplay *t = table(options.number())) t->setTableOptions(options);
}

void TableManager::updateTables() {
    for (int i = 1; i < _tableArray.size(); ++i)
        static_cast<TableElementDisplay *>(_tableArray[i])->updateGameState();
}

void TableManager::invitePlayer(std::optional<qint64> nr) {
    if (TableElementDisplay *t = table(nr)) t->invitePlayer();
}

void TableManager::cullCards() {
    // Cards wholly outside the viewport are hidden: a drag moves every card on
    // every frame, and a room of a hundred tables would make the scene check
    // them all for each frame it draws.
    for (BaseWindow *card : _tableArray)
        card->setVisible(card->y() > -CARD_REACH && card->y() < VIEW_HEIGHT);
}

// Sets the slots' cards to full opacity and their direct neighbours to 0.3. Cards further out are
// left as they are: at rest they stand at -290 or less, or at 560 or more, where cullCards hides
// them.
void TableManager::alphaRule() {
    for (int k = 0; k < _tableArray.size(); ++k) {
        if (k == _currentTable || k == _currentTable + 1)
            _tableArray[k]->setOpacity(1);
        else if (k == _currentTable - 1 || k == _currentTable + 2)
            _tableArray[k]->setOpacity(0.3);
    }
}

void TableManager::updateArrows() {
    cullCards();
    if (!_upArrow) return;
    _upArrow->setVisible(upArrowShown());
    _downArrow->setVisible(downArrowShown());
}

bool TableManager::upArrowShown() const {
    return _currentTable > 0;
}
// The same limit as in down(): with four cards and _currentTable 2, cards 2 and 3 fill both slots
// and nothing is left below.
bool TableManager::downArrowShown() const {
    return _currentTable + 2 < _tableArray.size();
}

// Ignored during a drag, when the cards' places follow from the recorded positions and release()
// chooses the current card.
void TableManager::up() {
    if (_currentTable <= 0 || _isMouseDown) return;
    for (BaseWindow *card : _tableArray)
        card->setY(card->y() + PITCH);
    --_currentTable;
    alphaRule();
    updateArrows();
}

void TableManager::down() {
    if (_currentTable + 2 >= _tableArray.size() || _isMouseDown) return;
    for (BaseWindow *card : _tableArray)
        card->setY(card->y() - PITCH);
    ++_currentTable;
    alphaRule();
    updateArrows();
}

// Peaks at 1 for y = 135, midway between the slots, and loses 0.004 per unit: a card at 50 or 220
// gets 1 - 85 * 0.004 = 0.66. The result can be negative, so moveTo raises it to 0.
qreal TableManager::dragAlpha(qreal y) {
    if (y > -290 && y < 400) return 1 - std::abs(y - 135) * 0.004;
    return 1;
}

// With the create card alone there is nothing to scroll, and no drag starts.
void TableManager::pressAt(qreal screenY) {
    if (_tableArray.size() < 2) return;
    _isMouseDown = true;
    _mouseStartPos = screenY;
    _tablePositions.clear();
    for (BaseWindow *card : _tableArray)
        _tablePositions << card->y();
}

void TableManager::moveTo(qreal screenY) {
    if (!_isMouseDown || _tablePositions.isEmpty()) return;
    // The offset is measured from the press, not from the last move, so travel beyond a limit does
    // not add up.
    qreal d = (screenY - _mouseStartPos) * DRAG_FACTOR;
    // The first card may not go below the upper slot, nor the last above the lower one. With four
    // cards from 50 to 560, a pointer 150 pixels up gives d = -450; the last card would reach 110,
    // so d becomes -340 and cards 2 and 3 fill the slots.
    if (_tablePositions.first() + d > UPPER_Y) d = UPPER_Y - _tablePositions.first();
    if (_tablePositions.last() + d < LOWER_Y) d = LOWER_Y - _tablePositions.last();
    for (int k = 0; k < _tableArray.size() && k < _tablePositions.size(); ++k) {
        const qreal y = _tablePositions[k] + d;
        _tableArray[k]->setY(y);
        // Below 0 the card shows nothing.
        _tableArray[k]->setOpacity(std::max<qreal>(0, dragAlpha(y)));
    }
    cullCards();
}

// Makes the card nearest the upper slot current; on a tie the lower index stays. Cards at -250,
// -80, 90 and 260 give card 2, which snaps to 50. The snap comes before updateArrows because
// culling reads the final positions.
void TableManager::release() {
    if (!_isMouseDown) return;
    _isMouseDown = false;
    int nearest = 0;
    for (int k = 1; k < _tableArray.size(); ++k)
        if (std::abs(_tableArray[k]->y() - UPPER_Y) < std::abs(_tableArray[nearest]->y() - UPPER_Y))
            nearest = k;
    _currentTable = nearest;
    alphaRule();
    layoutAtRest();
    updateArrows();
    _tablePositions.clear();
}

void TableManager::layoutAtRest() {
    for (int k = 0; k < _tableArray.size(); ++k)
        _tableArray[k]->setY((k - _currentTable) * PITCH + UPPER_Y);
}

bool TableManager::sceneEventFilter(QGraphicsItem *watched, QEvent *event) {
    if (watched != _pressArea) return false;
    const PointerStep step(event);
    QGraphicsSceneMouseEvent *mouse = step.mouse();
    switch (step.kind()) {
    case PointerStep::Press:
        pressAt(mouse->screenPos().y());
        // Accepting the press keeps the press area as the scene's mouse grabber, so the moves and
        // the release arrive here too.
        mouse->accept();
        return true;
    case PointerStep::Move:
        moveTo(mouse->screenPos().y());
        return true;
    case PointerStep::Release:
        release();
        return true;
    default:
        return false;
    }
}

// Detaches the cards, the press area and the arrows' touch areas but deletes nothing; the cards
// stay in the list.
void TableManager::cleanUp() {
    for (BaseWindow *card : _tableArray) {
        card->cleanUp();
        disconnect(card, nullptr, this, nullptr);
    }
    if (_pressArea) _pressArea->removeSceneEventFilter(this);
    if (_upTap) disconnect(_upTap, nullptr, this, nullptr);
    if (_downTap) disconnect(_downTap, nullptr, this, nullptr);
    _isMouseDown = false;
}

} // namespace partide
