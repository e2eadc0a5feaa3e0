/*
 * Shows one seat at the table: name, score, five cards, turn timer and marks. build() creates the
 * parts and sets _addedToStage; before that, setters store their value or return at once. _cards
 * holds what is known of each card, while the card view holds whether it lies face up, and a draw
 * request is made from that face-up state. Card movement goes through one animation per card in
 * _cardAnims, and a new one has to stop the old one first. cleanUp() stops the timers and cuts the
 * connections.
 */
#include "game/joc/components/Player.h"

#include "game/joc/GameProperties.h"
#include "game/joc/GameStates.h"
#include "game/joc/components/Card.h"
#include "game/joc/components/CustomRoundButton.h"
#include "game/joc/components/CustomTimer.h"
#include "game/joc/components/HalfBrightnessEffect.h"
#include "game/joc/components/UserPictureRequest.h"
#include "util/ArtPiece.h"
#include "util/AssetClasses.h"
#include "util/Fonts.h"
#include "util/HitArea.h"
#include "util/TextLabel.h"
#include "util/Util.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsSimpleTextItem>
#include <QPainterPath>
#include <QPen>
#include <QVariantAnimation>
#include <cmath>

namespace {
constexpr qreal OwnCardScale = 0.92;
constexpr qreal FanScale = 0.5;
constexpr qreal FlipY = 45;
constexpr qreal OwnRestY = 40;
constexpr qreal ScoreZ = 2;       // above the cards shown at the showdown
constexpr qreal RaisedCardsZ = 3; // above the labels, the timer, the marks and the icon buttons
const QColor NameColor(0xFF, 0xFF, 0xFF);
const QColor ActionColor(0xFF, 0xD2, 0x3C);
const QColor ScoreColor(0xFF, 0xE8, 0x8C);

QPointF fanPos(int i) {
    return QPointF(60 + 10 * i, 70);
}
QPointF ownRestPos(int i) {
    return QPointF(3 + 18 * i, OwnRestY);
}
} // namespace

Player::Player(const QString &name, double score, QGraphicsItem *parent)
    : BaseWindow(parent), _name(name), _score(score) {
    _actionTimer.setInterval(ActionMs);
    _actionTimer.setTimerType(Qt::PreciseTimer);
    connect(&_actionTimer, &QTimer::timeout, this, &Player::onActionTimer);
}

// Below 10000 the score is written as it is; from there on it is cut down to whole thousands, so
// 10000 gives "10k" and 12999 gives "12k".
QString Player::formatScore(double score) {
    if (score < 10000) return QString::number(score, 'g', 15);
    // Written from the double: a server score past 64 bits must not wrap.
    return QString::number(std::floor(score / 1000), 'f', 0) + QLatin1Char('k');
}

void Player::build() {
    _addedToStage = true;
    // Decided once: the seat of the user's own login name.
    _ownSeat = _name == GameProperties::_numeUtl;

    _backgr = AssetClasses::create(QStringLiteral("Backgr"), this);
    _backgr->setSize(Width, Height);
    _backgrYellow = AssetClasses::create(QStringLiteral("BackgrYellow"), this);
    _backgrYellow->setSize(Width, Height);
    _backgrYellow->hide();

    if (!_ownSeat) {
        // Until the player's picture has come, and for good when it fails.
        _avatar = AssetClasses::create(QStringLiteral("AvatarNeutral"), this);
        _avatar->setPos(5, 30);
        _avatar->setSize(70, 70);
        _picture = new QGraphicsPixmapItem(this);
        _picture->setPos(5, 30);
        _picture->setTransformationMode(Qt::SmoothTransformation);
    }

    if (!_ownSeat) {
        // The cards shown at the showdown rise into the score's place: the
        // score lies above them on a dark plate.
        _scorePlate = new QGraphicsPathItem(this);
        _scorePlate->setPen(QPen(Qt::NoPen));
        _scorePlate->setBrush(QColor(0, 0, 0, 170));
        _scorePlate->setZValue(ScoreZ);
    }
    // Created after the plate and with the same z, so the text is drawn over it.
    _scoreLabel = new TextLabel(this);
    _scoreLabel->setFont(Fonts::font(Fonts::Bold, 12));
    _scoreLabel->setBrush(ScoreColor);
    _scoreLabel->setZValue(ScoreZ);

    const QSizeF size = cardSize();
    // Views are appended in card order, so index i is the same card in _cardViews, in _cards and
    // in the draw request.
    for (int i = 0; i < 5; ++i) {
        auto *card = new Card;
        card->setParentItem(this);
        if (_ownSeat) {
            card->setPos(ownRestPos(i));
            card->setScale(OwnCardScale);
            // A child of the card, so the tap area moves and scales with it. Rounding up keeps the
            // card's last part pixel inside.
            HitArea *tap = Util::createHitArea(0, 0, qCeil(size.width()), qCeil(size.height()), card);
            tap->setZValue(1);
            connect(tap, &HitArea::clicked, this, [this, i] { onCardTapped(i); });
            _cardTaps.append(tap);
        } else {
            card->setPos(fanPos(i));
            card->setScale(FanScale);
        }
        _cardViews.append(card);
    }

    // Created after the cards, so at equal z the labels lie over cards at rest; raised cards go
    // above them by z value.
    _nameLabel = new TextLabel(this);
    _nameLabel->setFont(Fonts::font(Fonts::Bold, 12));
    _nameLabel->setBrush(NameColor);
    _actionLabel = new TextLabel(this);
    _actionLabel->setFont(Fonts::font(Fonts::Bold, 12));
    _actionLabel->setBrush(ActionColor);
    _actionLabel->hide();

    _timer = new CustomTimer;
    _timer->setParentItem(this);
    _timer->setPos(5, 101);
    _timer->hide();
    connect(_timer, &CustomTimer::gameEvent, this, [this](const GameEvent &e) {
        if (e.type == GameEvent::Game_Data && e.data == QLatin1String("timeout")) sendGameData(e.data);
    });

    _winner = AssetClasses::create(QStringLiteral("Winner"), this);
    _winner->setPos(23, -18);
    _winner->hide();

    _hostIcon = new CustomRoundButton(this);
    _hostIcon->setButttonIcon(QStringLiteral("IconHome"), QStringLiteral("IconHome"),
                              QStringLiteral("IconHome"));
    _hostIcon->setPos(Width + 2, 2);
    _hostIcon->setEnabled(false);
    _hostIcon->hide();
    _kickButton = new CustomRoundButton(this);
    _kickButton->setButttonIcon(QStringLiteral("IconClose"), QStringLiteral("IconClose"),
                                QStringLiteral("IconClose"));
    _kickButton->setPos(Width + 2, 2);
    _kickButton->hide();
    // The name is read at the click, so a name changed by setPlayerName() is the one sent.
    connect(_kickButton, &CustomRoundButton::clicked, this,
            [this] { sendSendData(QStringLiteral("daAfara ") + _name); });

    layoutName();
    layoutScore();

    if (!_ownSeat) {
        UserPictureRequest::load(_name, this, [this](const QPixmap &picture) {
            // The answer may come after cleanUp(), so the callback checks first. A null picture
            // stays null when scaled, and the neutral avatar then remains visible.
            if (_cleanedUp || !_picture) return;
            _picture->setPixmap(picture.scaled(70, 70, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            _avatar->setVisible(_picture->pixmap().isNull());
        });
    }
}

QSizeF Player::cardSize() const {
    const QSizeF natural = AssetClasses::naturalSize(QStringLiteral("CardClass"));
    return natural.isEmpty() ? QSizeF(50, 70) : natural;
}

void Player::setPlayerName(const QString &name) {
    _name = name;
    layoutName();
}

void Player::setScore(double score) {
    _score = score;
    layoutScore();
}

void Player::layoutName() {
    if (!_nameLabel) return;
    // Plain text only: names come from the server.
    const QFontMetricsF metrics(_nameLabel->font());
    _nameLabel->setText(metrics.elidedText(_name, Qt::ElideRight, Width - 6));
    _nameLabel->setPos((Width - _nameLabel->boundingRect().width()) / 2, 5);
}

// The own score is centred, the others' end 5 short of the right edge: a text 30 wide starts at
// Width - 35.
void Player::layoutScore() {
    if (!_scoreLabel) return;
    _scoreLabel->setText(formatScore());
    const qreal w = _scoreLabel->boundingRect().width();
    if (_ownSeat)
        _scoreLabel->setPos((Width - w) / 2, 20);
    else
        _scoreLabel->setPos(Width - 5 - w, 38);
    if (_scorePlate) {
        // Drawn from the label's mapped rectangle, so the plate must come after the label has its
        // text and position.
        QPainterPath plate;
        plate.addRoundedRect(_scoreLabel->mapRectToParent(_scoreLabel->boundingRect()).adjusted(-3, 0, 3, 0),
                             4, 4);
        _scorePlate->setPath(plate);
    }
}

// Name and action share the line at y 5, so one is hidden while the other shows. The name returns
// after ActionMs or on an empty text.
void Player::setAction(const QString &text) {
    if (!_addedToStage) return;
    if (text.isEmpty()) {
        _actionLabel->setText(QString());
        _actionLabel->hide();
        _nameLabel->show();
        _actionTimer.stop();
        return;
    }
    const QFontMetricsF metrics(_actionLabel->font());
    _actionLabel->setText(metrics.elidedText(text, Qt::ElideRight, Width - 6));
    _actionLabel->setPos((Width - _actionLabel->boundingRect().width()) / 2, 5);
    _actionLabel->show();
    _nameLabel->hide();
    _actionTimer.start(); // restarts from zero
}

// The timer would repeat by itself; stopping it here makes it a single shot.
void Player::onActionTimer() {
    _actionTimer.stop();
    if (!_addedToStage) return;
    _nameLabel->show();
    _actionLabel->hide();
}

void Player::initDisplay() {
    if (!_addedToStage) return;
    _backgr->show();
    _backgrYellow->hide();
    _winner->hide();
    if (_gameState == GameStates::PLAYING) _actionLabel->setText(QString());
    showCovers();
}

// Puts the card views back to the start of a hand: undimmed, unmoved and face down. The records in
// _cards are kept.
void Player::showCovers() {
    if (!_addedToStage) return;
    for (int i = 0; i < 5; ++i) {
        Card *card = _cardViews[i];
        setDimmed(i, false);
        // A flip or a rise still running from the last hand must not move a card later.
        stopCardAnimation(i);
        card->setTransform(QTransform());
        card->setPos(_ownSeat ? ownRestPos(i) : fanPos(i));
        card->setScale(_ownSeat ? OwnCardScale : FanScale);
        card->setCardBack();
    }
    if (_ownSeat) {
        // Raised for a draw that never closed: back at rest, taking no taps.
        _mouseEnabled = false;
        // Stopping the animations has also dropped the callback that would lower the cards, so
        // they are lowered here.
        setCardsRaised(false);
    }
}

void Player::setCardWithoutAnim(int index, int colour, int value) {
    const auto record = CardRecord::fromWire(value, colour);
    // An index outside 0 to 4 or a pair that makes no card is ignored, and the old record stays.
    if (index < 0 || index >= 5 || !record) return;
    _cards[index] = record;
    if (_addedToStage) showFace(index);
}

// Needs a record at this index and a built view; the callers see to both.
void Player::showFace(int index) {
    const CardRecord &r = *_cards[index];
    _cardViews[index]->setCard(r.clr, r.val);
}

void Player::setCard(int index, int colour, int value) {
    const auto record = CardRecord::fromWire(value, colour);
    if (index < 0 || index >= 5 || !record) return;
    _cards[index] = record;
    if (!_addedToStage) return;
    Card *card = _cardViews[index];
    stopCardAnimation(index);
    card->setTransform(QTransform());
    card->setScale(OwnCardScale);
    card->setPos(8 + 18 * index, FlipY);

    // The cards turn one after another. Card 2 waits for two spans of MoveMs, shrinks to a line in
    // the third and opens with its face in the fourth.
    const int delay = MoveMs * index;
    const qreal half = cardSize().height() * OwnCardScale / 2;
    const qreal thin = 0.01 / OwnCardScale; // vertical scale 0.01 in all
    const qreal endY = _ownSeat ? OwnRestY : FlipY;
    auto *anim = new QVariantAnimation(this);
    anim->setStartValue(0.0);
    // The end value equals the duration, so the animated value reads as milliseconds since the
    // start.
    anim->setEndValue(qreal(delay + 2 * MoveMs));
    anim->setDuration(delay + 2 * MoveMs);
    // Shared by the calls of the handler, so the face is set once, even when a jump to the end
    // skips the shrinking half.
    auto faceShown = std::make_shared<bool>(false);
    connect(anim, &QVariantAnimation::valueChanged, this,
            [this, card, index, delay, half, thin, endY, faceShown](const QVariant &v) {
                const qreal t = v.toReal() - delay;
                if (t < 0) return;
                if (t < MoveMs) {
                    const qreal s = t / MoveMs;
                    card->setTransform(QTransform::fromScale(1, 1 + (thin - 1) * s));
                    // The top edge sinks by half the height while the card shrinks, which keeps
                    // its middle line in place.
                    card->setY(FlipY + half * s);
                    return;
                }
                if (!*faceShown) {
                    *faceShown = true;
                    showFace(index);
                }
                const qreal s = qMin<qreal>(1, (t - MoveMs) / MoveMs);
                card->setTransform(QTransform::fromScale(1, thin + (1 - thin) * s));
                card->setY(FlipY + half + (endY - FlipY - half) * s);
            });
    _cardAnims[index] = anim;
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

// Deals the pairs to the face-down cards in index order. With cards 1 and 3 face down, words 0 and
// 1 go to card 1 and words 2 and 3 to card 3.
void Player::setDrawnCards(const QString &list) {
    if (!_addedToStage) return;
    const QStringList words = list.split(QLatin1Char(' '));
    qsizetype next = 0;
    for (int i = 0; i < 5; ++i) {
        if (!_cardViews[i]->isCover()) continue;
        if (next + 1 >= words.size()) break; // fewer pairs: the rest stays face down
        const auto record = CardRecord::fromWire(words, next);
        // Moved on before the check, so a bad pair uses up its card's turn and the next face-down
        // card gets the next pair.
        next += 2;
        if (!record) continue;
        _cards[i] = record;
        showFace(i);
    }
}

// A tap turns a card down to mark it for the change, or up again from its record. getChangeValue()
// reads the marks.
void Player::onCardTapped(int index) {
    if (!_mouseEnabled) return;
    Card *card = _cardViews[index];
    if (!card->isCover())
        card->setCardBack();
    else if (_cards[index])
        showFace(index);
}

void Player::cardsEnabled() {
    _mouseEnabled = true;
    animateCardsUp();
}

void Player::cardsDisabled() {
    _mouseEnabled = false;
    animateCardsDown();
}

void Player::animateCardsUp() {
    if (!_addedToStage) return;
    setCardsRaised(true);
    for (int i = 0; i < 5; ++i)
        moveCard(i, QPointF(-85 + 60 * i, 0), 1.3);
}

// The five moves take the same time and card 4 starts last, so its end lowers the whole hand.
void Player::animateCardsDown() {
    if (!_addedToStage) return;
    // The cards stay above the labels until they are back at rest.
    for (int i = 0; i < 5; ++i)
        moveCard(i, QPointF(8 + 18 * i, 40), OwnCardScale,
                 i == 4 ? std::function<void()>([this] { setCardsRaised(false); }) : std::function<void()>());
}

void Player::setCardsRaised(bool raised) {
    if (raised == _cardsRaised) return;
    _cardsRaised = raised;
    for (Card *card : std::as_const(_cardViews))
        card->setZValue(raised ? RaisedCardsZ : 0);
    emit cardsRaisedChanged(raised);
}

void Player::moveCard(int index, QPointF to, qreal scale, std::function<void()> done) {
    stopCardAnimation(index);
    Card *card = _cardViews[index];
    // Starts from where the card is now, so a move that cuts off another goes on without a jump.
    const QPointF from = card->pos();
    const qreal fromScale = card->scale();
    auto *anim = new QVariantAnimation(this);
    anim->setStartValue(0.0);
    anim->setEndValue(1.0);
    anim->setDuration(MoveMs);
    connect(anim, &QVariantAnimation::valueChanged, this,
            [card, from, to, fromScale, scale](const QVariant &v) {
                const qreal s = v.toReal();
                card->setPos(from + (to - from) * s);
                card->setScale(fromScale + (scale - fromScale) * s);
            });
    if (done) connect(anim, &QVariantAnimation::finished, this, std::move(done));
    _cardAnims[index] = anim;
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

void Player::stopCardAnimation(int index) {
    if (QVariantAnimation *anim = _cardAnims[index]) {
        // Disconnected before the stop, so neither a late step nor the done callback runs. The
        // stopped animation deletes itself.
        anim->disconnect(this);
        anim->stop();
    }
    _cardAnims[index] = nullptr;
}

QVariantAnimation *Player::cardAnimation(int index) const {
    QVariantAnimation *anim = _cardAnims[index];
    return anim && anim->state() == QAbstractAnimation::Running ? anim : nullptr;
}

void Player::finishCardAnimations() {
    // Jumping to the full duration delivers the last value and the end signal, so faces and
    // callbacks are not skipped.
    for (int i = 0; i < 5; ++i)
        if (QVariantAnimation *anim = cardAnimation(i)) anim->setCurrentTime(anim->duration());
}

// Gives the number of face-down cards and then their indices, each with a space after it: cards 1
// and 3 give "2 1 3 ", none gives "0 ". Taps are locked first, so the choice cannot change after
// it is read.
QString Player::getChangeValue() {
    _mouseEnabled = false;
    QList<int> down;
    for (int i = 0; i < _cardViews.size(); ++i)
        if (_cardViews[i]->isCover()) down << i;
    QString request = QString::number(down.size()) + QLatin1Char(' ');
    for (int i : down)
        request += QString::number(i) + QLatin1Char(' ');
    return request;
}

void Player::dropCards() {
    if (!_addedToStage) return;
    for (int i = 0; i < 5; ++i)
        setDimmed(i, true);
    _actionLabel->setText(QString());
}

// The effect on the card is itself the dimmed flag, and isDimmed() reads it. The card owns the
// effect, so setting null deletes it.
void Player::setDimmed(int index, bool dimmed) {
    Card *card = _cardViews[index];
    if (dimmed && !card->graphicsEffect())
        card->setGraphicsEffect(new HalfBrightnessEffect);
    else if (!dimmed && card->graphicsEffect())
        card->setGraphicsEffect(nullptr);
}

void Player::setActive() {
    if (!_addedToStage) return;
    _backgrYellow->show();
    _backgr->hide();
    _timer->startTimer();
}

void Player::resetActive() {
    if (!_addedToStage) return;
    _timer->stopTimer();
    _backgr->show();
    _backgrYellow->hide();
}

void Player::setWinner() {
    if (_addedToStage) _winner->show();
}

void Player::setHost() {
    if (!_addedToStage) return;
    // The kick button stands in the same place as the host icon.
    _kickButton->hide();
    _hostIcon->show();
}

void Player::setKickVisibility(bool visible) {
    if (_addedToStage) _kickButton->setVisible(visible);
}

void Player::cleanUp() {
    // Tells a picture that is still loading to leave the seat alone.
    _cleanedUp = true;
    _actionTimer.stop();
    disconnect(&_actionTimer, nullptr, this, nullptr);
    if (!_addedToStage) return;
    _timer->cleanUp();
    _timer->disconnect(this);
    _kickButton->disconnect(this);
    for (HitArea *tap : _cardTaps)
        tap->disconnect(this);
    for (int i = 0; i < 5; ++i)
        stopCardAnimation(i);
}

// Before build() there is no label to ask, so the stored name is the answer; scoreText() does the
// same with the score.
QString Player::nameText() const {
    return _nameLabel ? _nameLabel->text() : _name;
}
QString Player::actionText() const {
    return _actionLabel ? _actionLabel->text() : QString();
}
bool Player::isActionShown() const {
    return _actionLabel && _actionLabel->isVisible();
}
QString Player::scoreText() const {
    return _scoreLabel ? _scoreLabel->text() : formatScore();
}
bool Player::isTurnShown() const {
    return _backgrYellow && _backgrYellow->isVisible();
}
bool Player::isAvatarShown() const {
    return _avatar && _avatar->isVisible();
}
bool Player::isWinnerShown() const {
    return _winner && _winner->isVisible();
}
bool Player::isHostShown() const {
    return _hostIcon && _hostIcon->isVisible();
}
bool Player::isKickShown() const {
    return _kickButton && _kickButton->isVisible();
}
bool Player::isDimmed(int index) const {
    // The list is empty before build(), so the range check covers that case as well.
    return index >= 0 && index < _cardViews.size() && _cardViews[index]->graphicsEffect();
}
bool Player::isCardFaceDown(int index) const {
    return index >= 0 && index < _cardViews.size() && _cardViews[index]->isCover();
}
