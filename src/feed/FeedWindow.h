#pragma once

#include "util/BaseWindow.h"
#include "util/WebClient.h"

#include <QList>

class ArtPiece;
class CustomScrollbar;
class FeedItem;
class QGraphicsRectItem;
class ScrollWindow;
class TextBox;

// The news panel: the site's news items in a scrolling list, a full-size panel
// that its owner slides in from the right. It names its owner's news tab with
// "feedWindowTitle <title>" and passes on, unchanged, the line of every tapped
// item whose link is not a web address. A tab along its left edge slides it
// out again. It builds itself and loads the items when first placed.
class FeedWindow : public BaseWindow {
    Q_OBJECT
public:
    static constexpr qreal FEED_WIDTH = 610;
    static constexpr qreal FEED_HEIGHT = 307;
    static constexpr qreal OUT_X = 900;
    static constexpr int SLIDE_MS = 750;
    static constexpr int TAB_MS = 500;
    static inline const QString TITLE_WORD = QStringLiteral("feedWindowTitle");

    explicit FeedWindow(QGraphicsItem *parent = nullptr);

    void checkIfFeedLoaded() override;
    // Brings the room-list tab out along the panel's left edge once the
    // panel has slid in.
    void animateRoomTab();
    void cleanUp() override;

    // Whether a news item's line may go on to the entry object. News comes
    // over plain http, so only the few harmless words are let through: a
    // feed could otherwise log the user out, replace the stored login or
    // open account screens.
    static bool isFeedCommand(const QString &line);

    // The news requests of the ticker and the panel: a form post to the site
    // with the game, the kind of client and the language of the texts.
    static void postFeedRequest(const QString &path, QObject *receiver, WebClient::TextHandler handler);

    QList<FeedItem *> items() const { return _items; }
    bool isLoading() const { return _loading; }
    ScrollWindow *itemWindow() const { return _window; }
    CustomScrollbar *scrollbar() const { return _scrollbar; }
    ArtPiece *roomTab() const { return _tabStrip; }
    TextBox *roomTabText() const { return _tabText; }

protected:
    void build() override;
    bool sceneEventFilter(QGraphicsItem *watched, QEvent *event) override;

private:
    void load();
    void onFeedsLoaded(const QString &reply);
    void onTap(const QPointF &contentPos);
    void slideOut();

    QGraphicsRectItem *_area = nullptr;
    ScrollWindow *_window = nullptr;
    CustomScrollbar *_scrollbar = nullptr;
    ArtPiece *_tabStrip = nullptr;
    TextBox *_tabText = nullptr;
    QList<FeedItem *> _items;
    bool _loading = false;
    bool _cleanedUp = false;
    bool _sliding = false;
    bool _tabPressed = false;
    int _tabPressX = 0;
};
