#pragma once

#include "login/SiteScreen.h"
#include "login/StatsWindow.h"
#include "util/DragScroll.h"

#include <QHash>
#include <QList>
#include <QPointer>

class ArtPiece;
class CustomButton;
class CustomYellowButton;
class FeedWindow;
class HitArea;
class PointerStep;
class PushNotificationService;
class QDomElement;
class QGraphicsRectItem;
class QRandomGenerator;
class QTimer;
class RollingFeedWindow;
class RoomElement;
class RoomPictureCache;
class TextBox;

// The screen a logged-in user works from: the rooms as tiles with their
// occupancy, refreshed with the user's profile every 30 s (also while parked),
// "Go Play!", the chip store button, the level and online box that toggles the
// statistics panel, and the news ticker and news tab. Building it also starts
// the ads and the push registration and asks once for the day's gift.
class RoomWindow : public SiteScreen {
    Q_OBJECT
public:
    static constexpr int REFRESH_MS = 30000;
    // After a failed rooms request the list is asked again only once a pause
    // is over: RETRY_FIRST_MS, doubled on each failure in a row up to
    // RETRY_MAX_MS. A reply ends the pauses.
    static constexpr int RETRY_FIRST_MS = 5000;
    static constexpr int RETRY_MAX_MS = 60000;
    // "Go Play!" picks the fullest room below this count.
    static constexpr int GO_PLAY_LIMIT = 95;
    // More tiles than this make the tile view draggable.
    static constexpr int STILL_TILES = 6;
    // Far more rooms than any site lists: rooms past these get no tile, so a
    // huge reply costs no more than this many tiles.
    static constexpr int MAX_ROOMS = 300;
    static constexpr qreal VIEW_WIDTH = 560;
    static constexpr qreal VIEW_HEIGHT = 250;
    static constexpr qreal ROW_HEIGHT = 130;
    // Where the news views go: the ticker in the room box, the panel waiting
    // off screen until it slides in.
    static constexpr QPointF TICKER_POS{55, 47};
    static constexpr qreal FEED_PARKED_X = 900;

    // The random source picks the tiles' pictures; the default is the system's.
    explicit RoomWindow(QGraphicsItem *parent = nullptr, QRandomGenerator *random = nullptr);

    void loadRooms() override;
    void setAdVisibility(bool visible) override;
    void activeChanged() override;
    void checkIfFeedLoaded() override;
    void onPlayButtonClick() override;
    void updateLang() override;
    void cleanUp() override;

    // Every line of the news panel comes here: a "feedWindowTitle" line names
    // the news tab, any other is a feed command for the entry object.
    void relayFeedLine(const QString &line);

    // The tile origins for n tiles, in the tile view.
    static QList<QPointF> gridPositions(int count);

    // Inspection.
    const QList<RoomElement *> &tiles() const { return _tiles; }
    RoomElement *tile(int roomId) const;
    QTimer *refreshTimer() const { return _refreshTimer; }
    // Runs while a pause after a failure lasts; its interval is that pause.
    QTimer *retryTimer() const { return _retryTimer; }
    // The list is wanted again once the pause is over.
    bool isRetryPending() const { return _retryWanted; }
    bool isDraggable() const { return _tiles.size() > STILL_TILES; }
    qreal scrollOffset() const { return _scrollOffset; }
    qreal maxScrollOffset() const;
    QGraphicsRectItem *tileView() const { return _tileView; }
    StatsWindow *statsWindow() const { return _stats; }
    CustomButton *playButton() const { return _playButton; }
    CustomYellowButton *buyButton() const { return _buyButton; }
    HitArea *levelBox() const { return _levelBox; }
    ArtPiece *levelBadge() const { return _badge; }
    TextBox *levelText() const { return _levelText; }
    TextBox *onlineText() const { return _onlineText; }
    ArtPiece *newsTab() const { return _newsTab; }
    TextBox *newsTabTitle() const { return _newsTitle; }

protected:
    void build() override;
    bool sceneEventFilter(QGraphicsItem *watched, QEvent *event) override;

private:
    void buildRightColumn();
    void buildNewsTab();
    void sendRoomsRequest();
    void onRoomsFailed();
    void onRoomsReply(const QString &reply);
    void showLevel(const QString &level);
    void addRoom(const QDomElement &room);
    QString choosePicture() const;
    void layoutTiles();
    void showTilesInView();
    void scrollTo(qreal offset);
    void setTilesReacting(bool reacting);
    bool filterDrag(QGraphicsItem *watched, const PointerStep &step);
    bool filterNewsTab(const PointerStep &step);
    void openRoom(int roomId, const QString &flag);
    void requestGift();
    void buyChips();
    void toggleStats();
    void closeStats();
    bool takesInput() const { return isBuilt() && !isCleanedUp(); }

    // The news views. Their classes come with the news feature; until they are
    // wired these hooks hold no view and draw nothing.
    void createFeeds();
    void startFeeds();
    void stopFeeds();
    void reloadFeeds();
    void cleanUpFeeds();
    void setTickerVisible(bool visible);
    void slideInFeed();
    // The one way a news line reaches the entry object.
    void raiseFeedCommand(const QString &line);

    QRandomGenerator *_random;
    QTimer *_refreshTimer = nullptr;
    // Rooms requests sent and not yet ended.
    int _roomsOut = 0;
    QTimer *_retryTimer = nullptr;
    // The pause of the last failure in a row; 0 after a reply.
    int _retryPause = 0;
    bool _retryWanted = false;

    QList<RoomElement *> _tiles;
    // The same tiles by room id, so a long reply is matched in linear time.
    QHash<int, RoomElement *> _tilesById;
    // One load of each picture for all the tiles.
    RoomPictureCache *_pictures = nullptr;
    QGraphicsRectItem *_mask = nullptr;
    QGraphicsRectItem *_tileView = nullptr;
    QGraphicsRectItem *_tileContent = nullptr;
    qreal _scrollOffset = 0;
    DragScroll _drag;
    bool _dragMoved = false;

    CustomButton *_playButton = nullptr;
    CustomYellowButton *_buyButton = nullptr;
    HitArea *_levelBox = nullptr;
    ArtPiece *_badge = nullptr;
    TextBox *_levelText = nullptr;
    TextBox *_onlineText = nullptr;
    QPointer<StatsWindow> _stats;

    ArtPiece *_newsTab = nullptr;
    TextBox *_newsTitle = nullptr;
    bool _newsPressed = false;
    qreal _newsPressX = 0;
    // The news ticker at (55, 47) and the news panel, waiting at x = 900.
    QPointer<RollingFeedWindow> _rollingFeed;
    QPointer<FeedWindow> _feedWindow;

    PushNotificationService *_push = nullptr;
};
