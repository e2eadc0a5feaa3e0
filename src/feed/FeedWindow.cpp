/*
 * Shows the site's news as a column of items in a scroll window, inside an 800 x 450 area that
 * clips everything. Building the panel starts a load; the reply becomes items stacked by height,
 * and their lines leave through this window's own gameEvent. A tap goes from the scroll window to
 * the items in order until one takes it. The tab at the left is watched through a scene event
 * filter, and a long enough swipe to the right on it moves the panel out. After cleanUp no load
 * starts and a late reply is dropped.
 */
#include "feed/FeedWindow.h"

#include "feed/FeedItem.h"
#include "util/AssetClasses.h"
#include "util/BuildSettings.h"
#include "util/CustomScrollbar.h"
#include "util/Lang.h"
#include "util/PointerStep.h"
#include "util/ScrollWindow.h"
#include "util/TextBox.h"
#include "util/Tween.h"
#include "util/Util.h"
#include "util/XmlDoc.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QPen>

namespace {
// The strip is 320 wide, so at -330 it ends at -10, outside the clip, and at -280 it ends at 40.
// Forty pixels then show, the depth of the rotated text, which covers 0 to 40 at its own shown
// position.
constexpr qreal TabHiddenX = -330;
constexpr qreal TabTextHiddenX = -50;
constexpr qreal TabShownX = -280;
constexpr qreal TabTextShownX = 0;
constexpr qreal TabY = 30;
constexpr qreal TabSize = 320;
constexpr qreal TabTextDepth = 40;
constexpr int SwipeDistance = 100;
} // namespace

FeedWindow::FeedWindow(QGraphicsItem *parent) : BaseWindow(parent) {}

bool FeedWindow::isFeedCommand(const QString &line) {
    static const QStringList alone{QStringLiteral("goPlay"), QStringLiteral("openPaymentWindow"),
                                   QStringLiteral("toggleTabWindow")};
    static const QStringList windows{QStringLiteral("helpWindow"), QStringLiteral("settingsWindow"),
                                     QStringLiteral("otherGamesWindow"), QStringLiteral("roomListWindow"),
                                     QStringLiteral("roomWindow")};
    if (alone.contains(line)) return true;
    // Split as the entry object splits, so a second blank or a trailing one
    // makes a third word and fails.
    const QStringList words = line.split(QLatin1Char(' '));
    // "openWindow roomWindow" passes; "openWindow loginWindow" fails because its second word is
    // not in the list.
    return words.size() == 2 && words[0] == QLatin1String("openWindow") && windows.contains(words[1]);
}

void FeedWindow::postFeedRequest(const QString &path, QObject *receiver, WebClient::TextHandler handler) {
    WebClient::instance().post(BuildSettings::siteAddress(path),
                               {{QStringLiteral("gameId"), QStringLiteral("1")},
                                {QStringLiteral("appType"), QStringLiteral("0")},
                                {QStringLiteral("language"), Lang::_current_lang}},
                               receiver, std::move(handler));
}

void FeedWindow::build() {
    // Nothing of the panel shows outside its area, the hidden tab included.
    _area = new QGraphicsRectItem(0, 0, 800, 450, this);
    _area->setPen(Qt::NoPen);
    _area->setBrush(Qt::NoBrush);
    _area->setFlag(QGraphicsItem::ItemClipsChildrenToShape);

    AssetClasses::create(QStringLiteral("Login_Background"), _area)->setSize(800, 430);
    // Taps on the panel end here instead of on the room list beneath it.
    Util::createHitArea(0, 0, 800, 430, _area);

    _tabStrip = AssetClasses::create(QStringLiteral("Win_Beige"), _area);
    _tabStrip->setSize(TabSize, TabSize);
    _tabStrip->setPos(TabHiddenX, TabY);
    _tabStrip->setAcceptedMouseButtons(Qt::LeftButton);
    // Qt installs a scene event filter only between items of the same scene, so the panel must
    // already be in a scene when it builds.
    _tabStrip->installSceneEventFilter(this);

    ArtPiece *box = AssetClasses::create(QStringLiteral("Win_Beige"), _area);
    box->setSize(650, 320);
    box->setPos(80, 30);

    TextFormat tabFormat(Fonts::Bold, 24, Qt::black, true);
    tabFormat.align = Qt::AlignHCenter;
    _tabText = new TextBox(TabSize, TabTextDepth, true, tabFormat, false, _area);
    _tabText->setText(Lang::getLang(QStringLiteral("tab_room_list")));
    // Read from the bottom up along the left edge.
    _tabText->setRotation(-90);
    // Turned by -90 degrees about its origin, the box extends upwards from here: from y 350 to y
    // 30, level with the strip.
    _tabText->setPos(TabTextHiddenX, TabY + TabSize);

    _window = new ScrollWindow(FEED_WIDTH, FEED_HEIGHT, _area);
    _window->setPos(85, 35);
    connect(_window, &ScrollWindow::tapped, this, &FeedWindow::onTap);

    _scrollbar = new CustomScrollbar(_area);
    _scrollbar->setSize(22, FEED_HEIGHT);
    _scrollbar->setPos(705, 37);
    // An arrow steps by a line of the items' text in its default face and size.
    _scrollbar->setLineScrollSize(TextBox::lineHeight(TextFormat(Fonts::Bold, 16, Qt::black, true)));
    _window->setMaxScrollPosition(1);
    _window->attach(_scrollbar);

    load();
}

void FeedWindow::load() {
    if (_loading || _cleanedUp) return;
    _loading = true;
    postFeedRequest(QStringLiteral("/mobile/load-feeds"), this, [this](bool ok, const QString &reply) {
        // Cleared on failure too, so that checkIfFeedLoaded can ask again.
        _loading = false;
        if (ok) onFeedsLoaded(reply);
    });
}

void FeedWindow::onFeedsLoaded(const QString &reply) {
    // Items are filled once; a further reply would stack the same news below the first set.
    if (_cleanedUp || !_items.isEmpty() || reply.contains(QLatin1String("error 1"))) return;
    const XmlDoc doc(reply);
    if (!doc.isValid()) return;
    const QList<QDomElement> feeds = XmlDoc::children(doc.root(), QStringLiteral("feed"));
    qreal h = 0;
    bool named = false;
    for (const QDomElement &feed : feeds) {
        auto *item = new FeedItem(feed);
        item->setPos(0, h);
        item->setParentItem(_window->content());
        // The item's height is 0 until it is built, and the next item's position depends on it:
        // heights of 100 and 150 put the following item at 250.
        item->ensureBuilt();
        connect(item, &FeedItem::gameEvent, this, &FeedWindow::gameEvent);
        _items.append(item);
        h += item->height();
        if (feed.hasAttribute(QStringLiteral("showInTitle"))) {
            named = true;
            sendGameData(TITLE_WORD + QLatin1Char(' ') + item->title());
        }
    }
    // With no item marked showInTitle the first one names the tab; an empty feed raises no title
    // line.
    if (!named && !_items.isEmpty()) sendGameData(TITLE_WORD + QLatin1Char(' ') + _items.first()->title());
    // Items 400 high in all give a range of 400 + 5 - 307 = 98; at 200 the result is negative and
    // the range stays at 1.
    const qreal range = h + 5 - FEED_HEIGHT;
    _window->setMaxScrollPosition(range > 0 ? range : 1);
}

void FeedWindow::checkIfFeedLoaded() {
    if (_items.isEmpty()) load();
}

void FeedWindow::onTap(const QPointF &contentPos) {
    for (FeedItem *item : std::as_const(_items))
        if (item->tapAt(item->mapFromParent(contentPos))) return;
}

void FeedWindow::animateRoomTab() {
    // There is no strip before the panel is built. Strip and text both travel 50 px in the same
    // time, so they move as one.
    if (!_tabStrip) return;
    Tween::to(_tabStrip, "x", TabShownX, TAB_MS);
    Tween::to(_tabText, "x", TabTextShownX, TAB_MS);
}

void FeedWindow::slideOut() {
    if (_sliding) return;
    _sliding = true;
    Tween::to(this, "x", OUT_X, SLIDE_MS, QEasingCurve::Linear, 0, [this] {
        _sliding = false;
        // Put back behind the clip once the slide ends, so the next animateRoomTab starts from the
        // hidden position.
        _tabStrip->setX(TabHiddenX);
        _tabText->setX(TabTextHiddenX);
    });
}

bool FeedWindow::sceneEventFilter(QGraphicsItem *watched, QEvent *event) {
    if (watched != _tabStrip) return false;
    const PointerStep step(event);
    QGraphicsSceneMouseEvent *mouse = step.mouse();
    switch (step.kind()) {
    case PointerStep::Press:
        // Device pixels, as the platform reports them.
        _tabPressed = true;
        _tabPressX = mouse->screenPos().x();
        // Accepting the press keeps the strip as mouse grabber, so the moves and the release
        // arrive here even when the pointer has left it.
        mouse->accept();
        return true;
    case PointerStep::Move:
        return _tabPressed;
    case PointerStep::Release: {
        if (!_tabPressed) return false;
        _tabPressed = false;
        const bool overPanel = _area->rect().contains(_area->mapFromScene(mouse->scenePos()));
        // The distance is signed and must exceed 100: pressed at 20, a release at 120 does nothing
        // and one at 121 slides the panel out. Leftward swipes give a negative distance.
        if (overPanel && mouse->screenPos().x() - _tabPressX > SwipeDistance) slideOut();
        return true;
    }
    default:
        return false;
    }
}

void FeedWindow::cleanUp() {
    _cleanedUp = true;
    // The null checks allow a cleanUp before the panel was built.
    if (_window) _window->cleanUp();
    if (_scrollbar) _scrollbar->setEnabled(false);
    if (_tabStrip) {
        _tabStrip->removeSceneEventFilter(this);
        _tabStrip->setAcceptedMouseButtons(Qt::NoButton);
    }
    _tabPressed = false;
    for (FeedItem *item : std::as_const(_items))
        disconnect(item, nullptr, this, nullptr);
}
