#pragma once

#include "util/BaseWindow.h"
#include "util/CardRecord.h"

#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>

class ArtPiece;
class Card;
class CustomRoundButton;
class CustomTimer;
class QGraphicsPathItem;
class QGraphicsPixmapItem;
class TextLabel;
class QVariantAnimation;
class HitArea;

// The picture of one listed player: name (or for 3 s after a move the action
// text), score, picture, five cards, turn timer, winner mark, host icon or kick
// button. It also holds the per-player values of the hand logic. On the user's
// own seat the cards are larger and can be turned face down for the draw.
class Player : public BaseWindow {
    Q_OBJECT
public:
    static constexpr qreal Width = 130;
    static constexpr qreal Height = 105;
    static constexpr int ActionMs = 3000;
    static constexpr int MoveMs = 300;

    Player(const QString &name, double score, QGraphicsItem *parent = nullptr);

    QString playerName() const { return _name; }
    void setPlayerName(const QString &name);
    double score() const { return _score; }
    void setScore(double score);
    int tablePos() const { return _tablePos; }
    void setTablePos(int seat) { _tablePos = seat; }
    int state() const { return _state; }
    void setState(int state) { _state = state; }
    int bet() const { return _bet; }
    void setBet(int bet) { _bet = bet; }
    int gameState() const { return _gameState; }
    void setGameState(int status) { _gameState = status; }
    // The ready flag of the hand logic (not the turn: that is setActive()).
    bool active() const { return _active; }
    void setActive(bool ready) { _active = ready; }
    const std::array<std::optional<CardRecord>, 5> &cards() const { return _cards; }
    void setAction(const QString &text);

    void initDisplay();
    void showCovers();
    void setCardWithoutAnim(int index, int colour, int value);
    void setCard(int index, int colour, int value);
    void setDrawnCards(const QString &list);
    void cardsEnabled();
    void cardsDisabled();
    void animateCardsUp();
    void animateCardsDown();
    QString getChangeValue();
    void dropCards();
    void setActive();
    void resetActive();
    void setWinner();
    void setHost();
    void setKickVisibility(bool visible);
    QString formatScore() const { return formatScore(_score); }
    static QString formatScore(double score);
    void cleanUp() override;

    // What the seat shows, for its owner and for tests.
    bool isOwnSeat() const { return _ownSeat; }
    // The user's cards stand raised for the draw, above every label of the seat.
    bool cardsRaised() const { return _cardsRaised; }
    bool isMouseEnabled() const { return _mouseEnabled; }
    QString nameText() const;
    QString actionText() const;
    bool isActionShown() const;
    QString scoreText() const;
    bool isTurnShown() const;
    // The neutral avatar in the picture slot of a seat without a loaded picture.
    bool isAvatarShown() const;
    bool isWinnerShown() const;
    bool isHostShown() const;
    bool isKickShown() const;
    bool isDimmed(int index) const;
    bool isCardFaceDown(int index) const;
    Card *cardView(int index) const { return _cardViews.value(index); }
    CustomTimer *timer() const { return _timer; }
    QGraphicsPixmapItem *picture() const { return _picture; }
    CustomRoundButton *kickButton() const { return _kickButton; }
    QTimer *actionTimer() { return &_actionTimer; }
    // The running move or flip of a card, to be driven by tests.
    QVariantAnimation *cardAnimation(int index) const;
    void finishCardAnimations();

    QRectF boundingRect() const override { return QRectF(0, 0, Width, Height); }

signals:
    // The cards rose for the draw, or have come back down to rest.
    void cardsRaisedChanged(bool raised);

protected:
    void build() override;

private:
    void onActionTimer();
    void onCardTapped(int index);
    void showFace(int index);
    void layoutName();
    void layoutScore();
    void setDimmed(int index, bool dimmed);
    void stopCardAnimation(int index);
    void moveCard(int index, QPointF to, qreal scale, std::function<void()> done = {});
    void setCardsRaised(bool raised);
    QSizeF cardSize() const;

    QString _name;
    double _score;
    int _tablePos = -1;
    int _state = 0;
    int _bet = 0;
    std::array<std::optional<CardRecord>, 5> _cards;
    int _gameState = -1;
    bool _mouseEnabled = false;
    bool _active = false;
    bool _addedToStage = false;

    bool _ownSeat = false;
    bool _cleanedUp = false;
    bool _cardsRaised = false;
    QTimer _actionTimer;
    ArtPiece *_backgr = nullptr;
    ArtPiece *_backgrYellow = nullptr;
    TextLabel *_nameLabel = nullptr;
    TextLabel *_actionLabel = nullptr;
    TextLabel *_scoreLabel = nullptr;
    QGraphicsPathItem *_scorePlate = nullptr;
    QGraphicsPixmapItem *_picture = nullptr;
    ArtPiece *_avatar = nullptr;
    QList<Card *> _cardViews;
    QList<HitArea *> _cardTaps;
    std::array<QPointer<QVariantAnimation>, 5> _cardAnims;
    CustomTimer *_timer = nullptr;
    ArtPiece *_winner = nullptr;
    CustomRoundButton *_hostIcon = nullptr;
    CustomRoundButton *_kickButton = nullptr;
};
