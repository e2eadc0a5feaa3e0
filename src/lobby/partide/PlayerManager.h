#pragma once

#include "util/BaseWindow.h"

#include <QList>
#include <optional>

class ArtPiece;
class QGraphicsRectItem;

namespace partide {

class Player;

// The players online: two columns of cards (phone clients first, then
// Facebook clients, then the rest, each by name) behind a window the user
// drags, with two indicators that say there is more above or below.
class PlayerManager : public BaseWindow {
    Q_OBJECT
public:
    static constexpr qreal PLAYER_WIDTH = 230;
    static constexpr qreal PLAYER_HEIGHT = 222;
    static constexpr qreal WINDOW_Y = 15;
    static constexpr qreal ROW_HEIGHT = 38;
    static constexpr qreal COLUMN_PITCH = 100;

    explicit PlayerManager(QGraphicsItem *parent = nullptr);

    void addPlayer(const QString &name, std::optional<double> score, const QString &third,
                   const QString &country, int kind, int level = 1);
    void removePlayer(const QString &name);
    void setPlayerScore(const QString &name, std::optional<double> score);
    double getPlayerScore(const QString &name) const;
    int getPlayerLevel(const QString &name) const;
    void changePlayerStatus(const QString &name, const QString &word);
    void cleanUp() override;

    // The cards in display order, laid out.
    QList<Player *> players() const;
    Player *player(const QString &name) const;
    qreal scrollPosition() const { return _position; }
    qreal maxScrollPosition() const { return _max; }
    void scrollTo(qreal position);
    bool topIndicatorShown() const;
    bool bottomIndicatorShown() const;

    // The drag, in screen pixels as the pointer reports them.
    void pressAt(qreal screenY);
    void moveTo(qreal screenY);
    void release() { _dragging = false; }

protected:
    void build() override;
    bool sceneEventFilter(QGraphicsItem *watched, QEvent *event) override;

private:
    static bool before(const Player *a, const Player *b);
    void insertSorted(Player *card);
    void scheduleLayout();
    void layout() const;
    void updateRange();
    void updateIndicators();
    void showVisible() const;

    QList<Player *> _players;
    QGraphicsRectItem *_window = nullptr;
    QGraphicsObject *_content = nullptr;
    ArtPiece *_topStrip = nullptr;
    ArtPiece *_bottomStrip = nullptr;
    qreal _position = 0;
    qreal _max = 1;
    bool _dragging = false;
    qreal _pressY = 0;
    qreal _pressPosition = 0;
    mutable bool _layoutPending = false;
};

} // namespace partide
