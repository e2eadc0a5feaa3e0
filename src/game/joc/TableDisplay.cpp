/*
 * Builds the table's picture once and keeps it in step with the hand logic. The constructor makes
 * the fixed items, connects the model's signals, joins the model's item tree and then catches up
 * with players already listed. Seat views are kept by player name: listing creates one, redraw
 * moves it into the holder of its seat, unlisting removes it. Lines and command words from the
 * views travel the other way, into the model. Scores, cards and seats are read from the model's
 * records when a signal arrives, so a record must be updated before its signal.
 */
#include "game/joc/TableDisplay.h"

#include "game/joc/BetManager.h"
#include "game/joc/GameManager.h"
#include "game/joc/components/ActionManager.h"
#include "game/joc/components/CustomSitDownButton.h"
#include "game/joc/components/Player.h"
#include "game/joc/components/SitDownManager.h"
#include "util/AssetClasses.h"
#include "util/CustomButton.h"
#include "util/Fonts.h"
#include "util/HitArea.h"
#include "util/Lang.h"
#include "util/TextLabel.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>

namespace {

TextLabel *label(const QString &font, qreal size, QColor colour, QGraphicsItem *parent) {
    auto *t = new TextLabel(parent);
    t->setFont(Fonts::font(font, size));
    t->setBrush(colour);
    return t;
}

} // namespace

// Views build themselves when they join a scene, which a view made with a
// parent already in one never notices: they are made first, then placed.
TableDisplay::TableDisplay(GameManager *model) : QGraphicsObject(nullptr), _model(model) {
    auto *background = AssetClasses::create(QStringLiteral("TableBackground"), this);
    background->setSize(800, 480);
    auto *strip = new QGraphicsRectItem(0, 430, 799, 49, this);
    strip->setPen(QPen(Qt::NoPen));
    strip->setBrush(Qt::white);

    _actionBar = new ActionManager;
    _actionBar->setParentItem(this);
    _actionBar->setPos(0, 420);
    _actionBar->hide();
    // Ready lines go straight to the model; of the bar's command words only "draw" gets through.
    connect(_actionBar, &BaseWindow::gameEvent, this, [this](const GameEvent &e) {
        if (e.type == GameEvent::Send_Data)
            _model->sendLine(e.data);
        else if (e.data == QLatin1String("draw"))
            _model->onCommand(e.data);
    });

    _sitDown = new SitDownManager;
    _sitDown->setParentItem(this);
    connect(_sitDown, &BaseWindow::gameEvent, this, [this](const GameEvent &e) {
        if (e.type == GameEvent::Send_Data) _model->sendLine(e.data);
    });

    // Rejoin bar on the white strip.
    _rejoinBar = new BaseWindow(this);
    _rejoinBar->setPos(150, 440);
    _rejoinText = label(Fonts::Regular, 14, Qt::black, _rejoinBar);
    _rejoinButton = new CustomButton(_rejoinBar);
    _rejoinButton->setSize(200, 30);
    connect(_rejoinButton, &SkinButton::clicked, _model, &GameManager::rejoinTapped);

    // The text stays empty until updateLang fills it and lays the control out again.
    _standUp = makeControl(QString(), 385, 180, _standUpText, _standUpArea);
    connect(_standUpArea, &HitArea::clicked, _model, &GameManager::standUpTapped);
    _sitOut = makeControl(QStringLiteral("Sit out  "), 340, 90, _sitOutText, _sitOutArea);
    connect(_sitOutArea, &HitArea::clicked, _model, &GameManager::sitOutTapped);

    for (int seat = 0; seat < 6; ++seat) {
        // Each holder carries its seat's position, so a view inside it sits at (0, 0) and changing
        // seats means changing the parent.
        auto *holder = new BaseWindow(this);
        holder->setPos(SEAT_POS[size_t(seat)]);
        _holders[size_t(seat)] = holder;
    }

    // Added after the holders, because siblings of equal Z are painted in insertion order: that
    // puts the chips above seats at rest.
    _chips = new BetManager;
    _chips->setParentItem(this);

    GameManager *m = _model;
    connect(m, &GameManager::chipsBet, _chips,
            [this](int seat, int amount) { _chips->putBetAmount(seat, amount); });
    connect(m, &GameManager::chipsToPot, _chips, &BetManager::endBettingRound);
    connect(m, &GameManager::chipsCleared, _chips, &BetManager::initBets);
    connect(m, &GameManager::chipsToWinners, _chips, &BetManager::endBetRoundWinner);
    connect(m, &GameManager::playerListed, this, &TableDisplay::onListed);
    connect(m, &GameManager::playerUnlisted, this, &TableDisplay::onUnlisted);
    connect(m, &GameManager::seatsRedrawn, this, &TableDisplay::redraw);
    connect(m, &GameManager::seatReset, this, [this](const QString &n) {
        if (Player *v = view(n)) {
            if (const auto *p = _model->player(n)) v->setGameState(p->gameState);
            v->initDisplay();
        }
    });
    connect(m, &GameManager::scoreShown, this, [this](const QString &n) {
        Player *v = view(n);
        const auto *p = _model->player(n);
        if (v && p) v->setScore(p->score);
    });
    connect(m, &GameManager::cardShown, this, [this](const QString &n, int i, bool flip) {
        Player *v = view(n);
        const auto *p = _model->player(n);
        if (!v || !p) return;
        // Records count card values from 0 and the seat views from 2, so an ace goes from 12 to
        // 14. The index must be 0 to 4, the slots of the record's array.
        const GameManager::Face f = p->cards[size_t(i)];
        if (flip)
            v->setCard(i, f.clr, f.val + 2);
        else
            v->setCardWithoutAnim(i, f.clr, f.val + 2);
    });
    connect(m, &GameManager::turnShown, this, [this](const QString &n) {
        // All views are reset first, so at most one ends up active; an empty name finds no view
        // and leaves none.
        for (const auto &v : std::as_const(_views))
            if (v) v->resetActive();
        if (Player *v = view(n)) v->setActive();
    });
    connect(m, &GameManager::actionTextShown, this, [this](const QString &n, const QString &text) {
        if (Player *v = view(n)) v->setAction(text);
    });
    connect(m, &GameManager::cardsDropped, this, [this](const QString &n) {
        if (Player *v = view(n)) v->dropCards();
    });
    connect(m, &GameManager::cardsMarking, this, [this](const QString &n, bool on) {
        if (Player *v = view(n)) on ? v->cardsEnabled() : v->cardsDisabled();
    });
    connect(m, &GameManager::winnerShown, this, [this](const QString &n) {
        if (Player *v = view(n)) v->setWinner();
    });
    connect(m, &GameManager::hostShown, this, [this](const QString &n) {
        if (Player *v = view(n)) v->setHost();
    });
    connect(m, &GameManager::kickShown, this, [this](const QString &n, bool on) {
        if (Player *v = view(n)) v->setKickVisibility(on);
    });

    ActionManager *bar = _actionBar;
    connect(m, &GameManager::actionInit, bar, &ActionManager::initAction);
    connect(m, &GameManager::actionOtherTurn, bar, &ActionManager::otherPlayersTurn);
    connect(m, &GameManager::actionMyTurn, bar, &ActionManager::myTurn);
    connect(m, &GameManager::actionNewState, bar, &ActionManager::setNewState);
    connect(m, &GameManager::actionDragger, bar, &ActionManager::updateDragger);

    connect(m, &GameManager::freeSeatTaken, _sitDown, &SitDownManager::playerSitDown);
    connect(m, &GameManager::freeSeatLeft, _sitDown, &SitDownManager::playerGotUp);
    connect(m, &GameManager::controlsChanged, this, &TableDisplay::showControls);

    // Comes after the set-up because the children enter the model's scene along with this item; by
    // now the members exist and the signals are connected.
    setParentItem(model);
    // Players listed before this display existed sent their signals unheard, so their views are
    // made here. redraw then seats them, and updateLang sets the texts and ends by applying the
    // controls' visibility.
    for (const auto &p : m->players())
        onListed(p.name);
    redraw();
    updateLang();
}

// Returns the hidden box that showControls switches, and hands the label and touch area back
// through the reference arguments so that the caller can connect them and lay them out again.
QGraphicsObject *TableDisplay::makeControl(const QString &text, qreal y, qreal iconTurn,
                                           TextLabel *&textItem, HitArea *&area) {
    auto *box = new BaseWindow(this);
    textItem = label(Fonts::Bold, 16, Qt::white, box);
    textItem->setText(text);
    auto *icon = new CustomSitDownButton(box);
    icon->setTransformOriginPoint(12.5, 12.5);
    icon->setRotation(iconTurn);
    icon->setPos(770, y);
    // A child of the box, not of the icon, so the icon's rotation does not turn it.
    area = new HitArea(35, 35, box);
    icon->setHitArea(area);
    layoutControl(textItem, area, y);
    box->hide();
    return box;
}

// Right-aligned text ending at the icon; the touch area covers both up to x 800.
void TableDisplay::layoutControl(QGraphicsSimpleTextItem *textItem, HitArea *area, qreal y) {
    // A text 60 wide starts at 765 - 60 = 705; the area is then 95 wide and runs from 705 to 800.
    const qreal w = QFontMetricsF(textItem->font()).horizontalAdvance(textItem->text());
    textItem->setPos(765 - w, y);
    area->setSize(w + 35, 35);
    area->setPos(800 - (w + 35), y - 5);
}

// Makes a hidden view for a newly listed player; redraw shows it once the record has a seat. A
// name that still has a live view is left alone, so listing twice makes no second one.
void TableDisplay::onListed(const QString &name) {
    if (_views.value(name)) return;
    const auto *p = _model->player(name);
    auto *v = new Player(name, p ? p->score : 0);
    v->hide();
    v->setParentItem(this);
    connect(v, &BaseWindow::gameEvent, this, [this](const GameEvent &e) {
        if (e.type == GameEvent::Send_Data)
            _model->sendLine(e.data);
        else
            _model->onCommand(e.data);
    });
    connect(v, &Player::cardsRaisedChanged, this, &TableDisplay::restack);
    _views.insert(name, v);
}

// The user's cards raised for the draw lie above the chip layer and every
// label of the table; at rest the seats lie under the chips.
void TableDisplay::restack() {
    for (QGraphicsItem *holder : _holders) {
        bool raised = false;
        // redraw hides a view that lost its seat but leaves it in its old holder, so a hidden one
        // must not count as raised.
        for (QGraphicsItem *child : holder->childItems())
            if (auto *v = qobject_cast<Player *>(child->toGraphicsObject());
                v && v->isVisible() && v->cardsRaised())
                raised = true;
        holder->setZValue(raised ? RaisedSeatZ : 0);
    }
}

// Taking the view out of the hash first means later signals for the name find nothing. It
// disappears at once but is deleted from the event loop, so a call still running inside the view
// can finish.
void TableDisplay::onUnlisted(const QString &name) {
    QPointer<Player> v = _views.take(name);
    if (!v) return;
    v->cleanUp();
    v->hide();
    v->deleteLater();
}

void TableDisplay::redraw() {
    for (auto it = _views.cbegin(); it != _views.cend(); ++it) {
        Player *v = it.value();
        if (!v) continue;
        const auto *p = _model->player(it.key());
        // A player without a record, or with a seat outside 0 to 5, counts as unseated; the view
        // is only hidden and can be seated later.
        const int seat = p ? p->tablePos : -1;
        if (seat < 0 || seat >= 6) {
            v->hide();
            continue;
        }
        v->setTablePos(seat);
        if (v->parentItem() != _holders[size_t(seat)]) {
            v->setParentItem(_holders[size_t(seat)]);
            v->setPos(0, 0);
        }
        v->show();
    }
    restack();
}

void TableDisplay::showControls() {
    _actionBar->setVisible(_model->actionBarVisible());
    _standUp->setVisible(_model->standUpVisible());
    _sitOut->setVisible(_model->sitOutVisible());
    _rejoinBar->setVisible(_model->rejoinVisible());
    if (_model->freeSeatsVisible())
        _sitDown->showSeats();
    else
        _sitDown->hideSeats();
}

QString TableDisplay::changeValue(const QString &name) {
    Player *v = view(name);
    return v ? v->getChangeValue() : QString();
}

void TableDisplay::updateLang() {
    // The trailing space keeps a gap to the icon. The width changes with the language, so the
    // control is laid out again; 385 must match the y given in the constructor.
    _standUpText->setText(Lang::getLang(QStringLiteral("stand_up_btn")) + QLatin1Char(' '));
    layoutControl(_standUpText, _standUpArea, 385);
    _rejoinText->setText(Lang::getLang(QStringLiteral("sit_table_text")));
    _rejoinButton->setLabel(Lang::getLang(QStringLiteral("sit_table_btn")));
    _rejoinButton->setPos(_rejoinText->boundingRect().width() + 20, -5);
    _actionBar->updateLang();
    showControls();
}

void TableDisplay::cleanUp() {
    _actionBar->cleanUp();
    _chips->cleanUp();
    _sitDown->cleanUp();
    for (const auto &v : std::as_const(_views))
        if (v) v->cleanUp();
    // Ends the connections that have this display as receiver, lambdas included. Those made
    // directly to the action bar, chips and free seats have those objects as receivers and are not
    // matched by this call.
    disconnect(_model, nullptr, this, nullptr);
}
