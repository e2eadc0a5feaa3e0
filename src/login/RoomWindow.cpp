/*
 * Runs the room list screen: it polls the site for the rooms, lays them out as a scrolling grid of
 * tiles and turns a tap into a request to open that room. A reply updates known tiles in place and
 * adds new ones, but takes none away. A failed poll starts a growing pause, and calls to loadRooms
 * during it are gathered into one request at its end. Pointer input on the tiles, the view behind
 * them and the news tab passes through one scene event filter, which tells a drag from a tap.
 */
#include "login/RoomWindow.h"

#include "HeaderWindow.h"
#include "feed/FeedWindow.h"
#include "feed/RollingFeedWindow.h"
#include "login/RoomElement.h"
#include "login/RoomPictureCache.h"
#include "login/StatsWindow.h"
#include "push/PushNotificationService.h"
#include "quarlixPoker.h"
#include "util/AdmobWrapper.h"
#include "util/ArtPiece.h"
#include "util/AssetClasses.h"
#include "util/BuildSettings.h"
#include "util/CustomButton.h"
#include "util/CustomYellowButton.h"
#include "util/HitArea.h"
#include "util/Lang.h"
#include "util/PointerStep.h"
#include "util/TextBox.h"
#include "util/Tween.h"
#include "util/Util.h"
#include "util/WebClient.h"
#include "util/XmlDoc.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPen>
#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>

namespace {
constexpr qreal Width = 800;
constexpr qreal Height = 430;
const QRectF RoomBox(20, 30, 570, 320);
const QPointF TileViewPos(40, 80);
const QPointF StatsPos(40, 70);
constexpr qreal ColumnX = 610;
const QSizeF ColumnControl(140, 90);
constexpr qreal NewsTabX = 760;
constexpr int FeedSlideMs = 750;
constexpr qreal SwipeDistance = 100;

TextFormat centred(const QString &font, qreal size, const QColor &color) {
    TextFormat f(font, size, color, font == Fonts::Bold);
    f.align = Qt::AlignHCenter;
    return f;
}

// Without a pen the clip shape is exactly the given rectangle; a pen's width would widen it.
QGraphicsRectItem *clipRect(const QRectF &rect, QGraphicsItem *parent) {
    auto *item = new QGraphicsRectItem(rect, parent);
    item->setPen(Qt::NoPen);
    item->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    return item;
}
} // namespace

// A generator passed in replaces the global one for the draw of room pictures, so a known seed
// gives a repeatable choice. Both timers are made here, not in build, so they can be used without
// a null check at any time.
RoomWindow::RoomWindow(QGraphicsItem *parent, QRandomGenerator *random)
    : SiteScreen(parent), _random(random ? random : QRandomGenerator::global()) {
    _pictures = new RoomPictureCache(this);
    _refreshTimer = new QTimer(this);
    _refreshTimer->setInterval(REFRESH_MS);
    // A tick adds no request while one is still out: a slow site gets no pile-up.
    connect(_refreshTimer, &QTimer::timeout, this, [this] {
        if (_roomsOut == 0) loadRooms();
    });
    _retryTimer = new QTimer(this);
    _retryTimer->setSingleShot(true);
    // A single-shot timer is already inactive when it fires, so loadRooms gets past its own pause
    // check and sends. If nobody asked during the pause nothing is sent here, and the next refresh
    // tick does the asking.
    connect(_retryTimer, &QTimer::timeout, this, [this] {
        if (_retryWanted) loadRooms();
    });
}

// ---------------------------------------------------------------- building

void RoomWindow::build() {
    // Nothing of the screen is drawn outside its 800 x 430.
    _mask = clipRect(QRectF(0, 0, Width, Height), this);
    AssetClasses::create(QStringLiteral("Login_Background"), _mask)->setSize(Width, Height);

    ArtPiece *box = AssetClasses::create(QStringLiteral("Win_Beige"), _mask);
    box->setSize(RoomBox.size());
    box->setPos(RoomBox.topLeft());
    _tileView = clipRect(QRectF(0, 0, VIEW_WIDTH, VIEW_HEIGHT), _mask);
    _tileView->setPos(TileViewPos);
    // Catches presses in the gaps between tiles, which a filter on the tiles alone would miss. Qt
    // installs such a filter only on an item that is in a scene, so the window has to be in one by
    // now.
    _tileView->installSceneEventFilter(this);
    // The tiles hang on this item: a scroll changes its y while the view around it stays put and
    // clips.
    _tileContent = new QGraphicsRectItem(_tileView);
    _tileContent->setPen(Qt::NoPen);

    buildRightColumn();

    // The refresh timer first fires after a full interval, so the first list is asked for
    // directly.
    loadRooms();
    _refreshTimer->start();
    AdmobWrapper::initAdmob();
    requestGift();
    _push = new PushNotificationService(this);
    _push->initialize();

    buildNewsTab();
    // Last, so the news panel lies above everything when it slides in.
    createFeeds();
}

void RoomWindow::buildRightColumn() {
    _playButton = new CustomButton(_mask);
    _playButton->setSize(ColumnControl);
    _playButton->setPos(ColumnX, 30);
    _playButton->setLabelFormat(TextFormat(Fonts::Bold, 24, Qt::white, true));
    _playButton->setLabel(QStringLiteral("Go Play!"));
    // takesInput is asked when the click comes, not when the connection is made, because the
    // answer can change while the screen lives. The other controls of this column do the same.
    connect(_playButton, &CustomButton::clicked, this, [this] {
        if (takesInput()) onPlayButtonClick();
    });

    _buyButton = new CustomYellowButton(_mask);
    _buyButton->setSize(ColumnControl);
    _buyButton->setPos(ColumnX, 145);
    _buyButton->setLabelFormat(TextFormat(Fonts::Bold, 14, Qt::white, true));
    _buyButton->setLabel(Lang::getLang(QStringLiteral("buy_points_btn")));
    connect(_buyButton, &CustomYellowButton::clicked, this, [this] {
        if (takesInput()) buyChips();
    });

    const QPointF origin(ColumnX, 260);
    ArtPiece *box = AssetClasses::create(QStringLiteral("Win_Beige"), _mask);
    box->setSize(ColumnControl);
    box->setPos(origin);
    TextFormat label(Fonts::Regular, 14, Qt::black);
    Util::createTextBox(origin.x() + 8, origin.y() + 7, 126, 22, true, label, false, _mask)
        ->setText(QStringLiteral("Level:    Online:"));
    _badge = AssetClasses::create(QStringLiteral("Badges"), _mask);
    _badge->setSize(40, 40);
    _badge->setPos(origin + QPointF(14, 36));
    // The first frame stands in until a reply brings the user's level to showLevel.
    _badge->gotoAndStop(1);
    _levelText = Util::createTextBox(origin.x() + 14, origin.y() + 45, 40, 22, true,
                                     centred(Fonts::Bold, 14, Qt::black), false, _mask);
    ArtPiece *online = AssetClasses::create(QStringLiteral("OnlineBackground"), _mask);
    online->setPos(origin + QPointF(70, 44));
    _onlineText = Util::createTextBox(origin.x() + 70, origin.y() + 46, 60, 22, true,
                                      centred(Fonts::Bold, 13, Qt::white), false, _mask);
    // Created after the badge and the texts, so it lies above them and the whole 140 x 90 box
    // takes the tap.
    _levelBox = Util::createHitArea(origin.x(), origin.y(), int(ColumnControl.width()),
                                    int(ColumnControl.height()), _mask);
    connect(_levelBox, &HitArea::clicked, this, [this] {
        if (takesInput()) toggleStats();
    });
}

void RoomWindow::buildNewsTab() {
    // 40 px of the strip show along the right edge; the mask hides the rest.
    _newsTab = AssetClasses::create(QStringLiteral("Win_Beige"), _mask);
    _newsTab->setSize(320, 320);
    _newsTab->setPos(NewsTabX, 30);
    _newsTab->installSceneEventFilter(this);
    // Along the strip, turned a quarter turn counter-clockwise.
    _newsTitle = Util::createTextBox(0, 0, 320, 30, true, centred(Fonts::Bold, 18, Qt::black), false, _mask);
    // The turn is about the box's top left corner, so its 320 units of width run upwards from y =
    // 350 to y = 30, the height of the strip, and its 30 units of height cover x = 765 to 795.
    _newsTitle->setRotation(-90);
    _newsTitle->setPos(NewsTabX + 5, 350);
}

// ---------------------------------------------------------------- operations

void RoomWindow::loadRooms() {
    if (isCleanedUp()) return;
    // While a pause after a failure lasts, every caller (the probe that
    // answered, the refresh, a screen) waits for the one request at its end.
    if (_retryTimer->isActive()) {
        _retryWanted = true;
        return;
    }
    sendRoomsRequest();
}

void RoomWindow::sendRoomsRequest() {
    // This request answers whatever was asked for until now; a flag left set would make the end of
    // a later pause send one that nobody wanted.
    _retryWanted = false;
    // Only a request made while the list is shown holds the busy indicator,
    // until it ends; the end touches the screen only while it lives.
    QPointer<RoomWindow> self(this);
    const std::shared_ptr<BusyHold> hold = x() == 0 ? quarlixPoker::holdBusy() : nullptr;
    // Counted up here and down as soon as the reply comes, whatever its result. The refresh tick
    // sends nothing while the count is above zero, so a way out that skipped the count would
    // silence it for good.
    ++_roomsOut;
    WebClient::instance().post(
        BuildSettings::siteAddress(QStringLiteral("/mobile/rooms")),
        {{QStringLiteral("cid"), quarlixPoker::cid}, {QStringLiteral("gameName"), QStringLiteral("poker")}},
        nullptr, [self, hold](bool ok, const QString &reply) {
            // Released ahead of the checks on the window, so the indicator goes even when the
            // screen was deleted while the request was out.
            if (hold) hold->release();
            if (self) --self->_roomsOut;
            if (!self || self->isCleanedUp()) return;
            if (!ok) {
                self->onRoomsFailed();
                return;
            }
            // A success ends the series of failures: the next pause starts at its shortest again.
            // The timer may be running here when another request failed while this one was out.
            self->_retryPause = 0;
            self->_retryTimer->stop();
            self->_retryWanted = false;
            self->onRoomsReply(reply);
        });
}

void RoomWindow::onRoomsFailed() {
    // A request that was out beside the failed one starts no second pause.
    if (!_retryTimer->isActive()) {
        // Zero means no failure since the last success. Repeated failures wait RETRY_FIRST_MS,
        // then twice and four times that, and so on up to RETRY_MAX_MS.
        _retryPause = _retryPause == 0 ? RETRY_FIRST_MS : qMin(2 * _retryPause, RETRY_MAX_MS);
        _retryTimer->start(_retryPause);
    }
    sendGameData(QStringLiteral("checkConnection"));
}

void RoomWindow::setAdVisibility(bool visible) {
    if (visible)
        AdmobWrapper::showAdInRoom();
    else
        AdmobWrapper::hideAdInRoom();
}

void RoomWindow::activeChanged() {
    if (isCleanedUp()) return;
    if (quarlixPoker::active) {
        startFeeds();
        // Starting a running timer would begin its interval anew, so repeated notices that the
        // application is active could keep pushing the next refresh back.
        if (!_refreshTimer->isActive()) _refreshTimer->start();
    } else {
        stopFeeds();
        _refreshTimer->stop();
        // Coming back reloads the list at once; the pause keeps its length.
        _retryTimer->stop();
        _retryWanted = false;
    }
}

void RoomWindow::checkIfFeedLoaded() {
    reloadFeeds();
}

void RoomWindow::onPlayButtonClick() {
    if (isCleanedUp()) return;
    // Sorting works on a copy, as the order of _tiles decides the places in the grid.
    QList<RoomElement *> byCount = _tiles;
    // Of rooms with the same count, the first listed wins.
    std::stable_sort(byCount.begin(), byCount.end(), [](const RoomElement *a, const RoomElement *b) {
        return a->getUersOnline() > b->getUersOnline();
    });
    for (const RoomElement *room : byCount) {
        // The fullest room below the limit is taken. With counts of 12, 40 and 40, all below it,
        // the first 40 opens; when no room is below the limit nothing happens.
        if (room->getUersOnline() < GO_PLAY_LIMIT) {
            openRoom(room->getRoomId(), QStringLiteral("1"));
            return;
        }
    }
}

void RoomWindow::updateLang() {
    if (_buyButton) _buyButton->setLabel(Lang::getLang(QStringLiteral("buy_points_btn")));
}

void RoomWindow::cleanUp() {
    // The timers come from the constructor and are used unchecked; what build creates is tested
    // for null first, so the screen can be cleaned up before it was built.
    SiteScreen::cleanUp();
    _refreshTimer->stop();
    disconnect(_refreshTimer, nullptr, this, nullptr);
    _retryTimer->stop();
    disconnect(_retryTimer, nullptr, this, nullptr);
    // Each tile is cut off three ways: it stops answering taps itself, its events no longer reach
    // this window, and its pointer events no longer pass the filter.
    for (RoomElement *room : std::as_const(_tiles)) {
        room->cleanup();
        disconnect(room, nullptr, this, nullptr);
        room->removeSceneEventFilter(this);
    }
    if (_tileView) _tileView->removeSceneEventFilter(this);
    if (_newsTab) _newsTab->removeSceneEventFilter(this);
    for (QObject *control : {static_cast<QObject *>(_playButton), static_cast<QObject *>(_buyButton),
                             static_cast<QObject *>(_levelBox)})
        if (control) disconnect(control, nullptr, this, nullptr);
    _drag.release();
    _newsPressed = false;
    cleanUpFeeds();
}

// ---------------------------------------------------------------- rooms

void RoomWindow::onRoomsReply(const QString &reply) {
    // The code below writes to the badge, the texts and the tile content, which exist only once
    // the screen is built.
    if (!isBuilt()) return;
    // Just this exact reply logs the user out. Another reply that is no valid document is dropped,
    // and the tiles stay as they were.
    if (reply == QLatin1String("error 1")) {
        sendGameData(QStringLiteral("logout"));
        return;
    }
    const XmlDoc doc(reply);
    if (!doc.isValid()) return;
    // Direct children of the reply: a room's own level is not the user's.
    const QString name = doc.text(QStringLiteral("userName")).trimmed();
    const QString rating = doc.text(QStringLiteral("rating")).trimmed();
    const QString level = doc.text(QStringLiteral("level")).trimmed();
    const QString country = doc.text(QStringLiteral("country")).trimmed();
    const QString email = doc.text(QStringLiteral("email")).trimmed();
    // Each goes as one word of "userDataChanged": one that would split is no profile.
    for (const QString &word : {name, rating, level, country, email})
        if (!GameEvent::isCommandWord(word)) return;
    // Compared with what the header holds, so a poll that brings the same profile raises no event.
    // The email is sent along but is not part of the comparison.
    if (name != HeaderWindow::_userName || rating != HeaderWindow::_userRating ||
        level != HeaderWindow::_userLevel || country != HeaderWindow::_userCountry) {
        sendGameData(QStringList{QStringLiteral("userDataChanged"), name, rating, level, country, email}.join(
            QLatin1Char(' ')));
        // The receivers of the event run within sendGameData and may have cleaned up this screen.
        if (isCleanedUp()) return;
    }
    HeaderWindow::_userChatBanned = doc.text(QStringLiteral("chatBanned")) == QLatin1String("1");
    showLevel(level);
    _onlineText->setText(doc.text(QStringLiteral("usersOnline")));

    // A known room takes only its new count; its name, level and picture stay as they were when it
    // was first listed. Once MAX_ROOMS tiles exist, further unknown rooms are skipped while the
    // known ones still get their counts.
    for (const QDomElement &room : XmlDoc::children(doc.root(), QStringLiteral("room"))) {
        const int id = XmlDoc::childText(room, QStringLiteral("roomId")).toInt();
        const int count = XmlDoc::childText(room, QStringLiteral("playersOnline")).toInt();
        if (RoomElement *known = tile(id))
            known->setUsersOnline(count);
        else if (_tiles.size() < MAX_ROOMS)
            addRoom(room);
    }
    // Done once after the loop, because the places of the last row depend on the final number of
    // tiles.
    layoutTiles();
}

void RoomWindow::showLevel(const QString &level) {
    // A level that names no frame of the badges shows the first.
    const int frame = level.toInt();
    // For a level of "abc" toInt gives 0, so the badge shows frame 1 while the text still shows
    // "abc" as received.
    _badge->gotoAndStop(frame >= 1 && frame <= _badge->totalFrames() ? frame : 1);
    _levelText->setText(level);
}

void RoomWindow::addRoom(const QDomElement &room) {
    auto *element =
        new RoomElement(choosePicture(), XmlDoc::childText(room, QStringLiteral("roomId")).toInt(),
                        XmlDoc::childText(room, QStringLiteral("name")),
                        XmlDoc::childText(room, QStringLiteral("level")).toInt(),
                        XmlDoc::childText(room, QStringLiteral("playersOnline")).toInt());
    // Set before the tile gets its parent, since a tile built without a cache makes one of its own
    // and shares nothing.
    element->setPictureCache(_pictures);
    element->setParentItem(_tileContent);
    // Only after the parent is set: that is what brings the tile into the scene, and Qt refuses
    // the filter on an item outside one.
    element->installSceneEventFilter(this);
    const int id = element->getRoomId();
    // The data of the event is not looked at: whatever the tile raises opens its room. The flag
    // "0" marks a tapped tile, where the play button passes "1".
    connect(element, &BaseWindow::gameEvent, this, [this, id](const GameEvent &) {
        if (takesInput()) openRoom(id, QStringLiteral("0"));
    });
    _tiles.append(element);
    _tilesById.insert(id, element);
}

QString RoomWindow::choosePicture() const {
    const QStringList pictures = RoomElement::picArray();
    if (pictures.isEmpty()) return QString();
    // The new tile is not in the list yet, so the size counts the earlier ones. Past STILL_TILES
    // of them no draw is made and the first picture is used.
    if (_tiles.size() > STILL_TILES) return pictures.first();
    const auto inUse = [this](const QString &picture) {
        return std::any_of(_tiles.begin(), _tiles.end(),
                           [&picture](const RoomElement *t) { return t->getElementPicture() == picture; });
    };
    // Draws until a picture turns up that no tile shows. The limit ends the search when all are in
    // use, as with six pictures and six tiles showing one each; the first picture is then
    // repeated.
    for (int draw = 0; draw < 100; ++draw) {
        const QString &picture = pictures.at(int(_random->bounded(qsizetype(pictures.size()))));
        if (!inUse(picture)) return picture;
    }
    return pictures.first();
}

RoomElement *RoomWindow::tile(int roomId) const {
    // An unknown id gives null, by which onRoomsReply tells a new room from a known one.
    return _tilesById.value(roomId);
}

QList<QPointF> RoomWindow::gridPositions(int count) {
    QList<QPointF> positions;
    if (count <= 0) return positions;
    // The last row holds one to three tiles and is not empty for a multiple of three: 7 rooms give
    // 7 - 3 * 2 = 1, and 6 give 6 - 3 * 1 = 3. The loop below places the rows above it.
    const int lastRow = count - 3 * ((count - 1) / 3);
    for (int i = 0; i < count - lastRow; ++i)
        positions << QPointF(15 + (i % 3) * 170, (i / 3) * ROW_HEIGHT);
    // A shorter last row is centred; up to three rooms stand in one row lower down.
    const qreal y = count <= 3 ? 60 : ((count - 1) / 3) * ROW_HEIGHT;
    // Indexed by the length of the last row less one. The entry for three has the same x values as
    // the full rows, 15, 185 and 355.
    static const QList<QList<qreal>> lastRowX{{185}, {95, 265}, {15, 185, 355}};
    for (qreal x : lastRowX.at(lastRow - 1))
        positions << QPointF(x, y);
    return positions;
}

void RoomWindow::layoutTiles() {
    // Holds exactly one position per tile, the full rows and the last row together, so the index
    // below stays in range.
    const QList<QPointF> positions = gridPositions(int(_tiles.size()));
    for (int i = 0; i < _tiles.size(); ++i)
        _tiles.at(i)->setPos(positions.at(i));
    showTilesInView();
}

void RoomWindow::showTilesInView() {
    // Tiles outside the window are hidden, so a long list paints only what
    // shows; the tile a drag started on keeps the pointer, so it stays.
    const QGraphicsItem *grabber = scene() ? scene()->mouseGrabberItem() : nullptr;
    for (RoomElement *room : std::as_const(_tiles)) {
        // The box spans 13 to 123 in the tile's own units, so a tile at y = 0 is hidden once the
        // offset reaches 123, and one further down appears when its top edge comes above the lower
        // end of the view.
        const qreal top = room->y() - _scrollOffset;
        room->setVisible(room == grabber ||
                         (top + RoomElement::BOX.bottom() > 0 && top + RoomElement::BOX.top() < VIEW_HEIGHT));
    }
}

qreal RoomWindow::maxScrollOffset() const {
    // The division is in whole numbers and rounds up: 7 tiles give 9 / 3 = 3 rows, and 6 give 8 /
    // 3 = 2.
    const qreal rows = (_tiles.size() + 2) / 3;
    return qMax<qreal>(0, rows * ROW_HEIGHT - VIEW_HEIGHT);
}

void RoomWindow::scrollTo(qreal offset) {
    // The offset is held between the two ends, so a drag beyond either stops there; with few rooms
    // both ends are 0.
    _scrollOffset = qBound<qreal>(0, offset, maxScrollOffset());
    _tileContent->setY(-_scrollOffset);
    showTilesInView();
}

void RoomWindow::setTilesReacting(bool reacting) {
    for (RoomElement *room : std::as_const(_tiles))
        room->setReacting(reacting);
}

// ---------------------------------------------------------------- pointer

bool RoomWindow::sceneEventFilter(QGraphicsItem *watched, QEvent *event) {
    const PointerStep step(event);
    // A result of true keeps the event from the watched item, and false lets it go on as if there
    // were no filter.
    if (step.kind() == PointerStep::None || !takesInput()) return false;
    if (watched == _newsTab) return filterNewsTab(step);
    return filterDrag(watched, step);
}

bool RoomWindow::filterDrag(QGraphicsItem *watched, const PointerStep &step) {
    QGraphicsSceneMouseEvent *mouse = step.mouse();
    switch (step.kind()) {
    case PointerStep::Press:
        if (!isDraggable()) return false;
        // Positions are the stage's, as the pointer reports them.
        _drag.press(mouse->screenPos().y(), _scrollOffset);
        _dragMoved = false;
        // The tile accepts the press itself and so receives the moves and the release, which pass
        // through this filter first. The bare view would ignore a press, so it is accepted on its
        // behalf; otherwise no moves would follow.
        if (watched != _tileView) return false; // a tile takes the press too
        mouse->accept();
        return true;
    case PointerStep::Move:
        if (!_drag.isActive()) return false;
        // The first move turns the press into a drag, however short it is. From then on the tiles
        // refuse taps until the release.
        if (!_dragMoved) {
            _dragMoved = true;
            setTilesReacting(false);
        }
        scrollTo(_drag.positionAt(mouse->screenPos().y()));
        return true;
    case PointerStep::Release:
        if (!_drag.isActive()) return false;
        _drag.release();
        // Without a move in between this was a tap, so the release goes on to the tile, which
        // raises its event.
        if (!_dragMoved) return false;
        // The drag's release is no tap: the tile never sees it.
        _dragMoved = false;
        setTilesReacting(true);
        QTimer::singleShot(0, this, &RoomWindow::showTilesInView); // once the pointer is let go
        return true;
    default:
        return false;
    }
}

bool RoomWindow::filterNewsTab(const PointerStep &step) {
    QGraphicsSceneMouseEvent *mouse = step.mouse();
    switch (step.kind()) {
    case PointerStep::Press:
        _newsPressed = true;
        _newsPressX = mouse->screenPos().x();
        // Accepting makes the tab the receiver of the moves and the release, also when the finger
        // leaves the strip.
        mouse->accept();
        return true;
    case PointerStep::Move:
        return _newsPressed;
    case PointerStep::Release:
        if (!_newsPressed) return false;
        _newsPressed = false;
        // Only a swipe to the left counts, and only its horizontal part: from 780 to 670 is 110
        // and opens the panel, while 780 to 680 is exactly 100 and does not.
        if (_newsPressX - mouse->screenPos().x() > SwipeDistance) slideInFeed();
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------- requests

void RoomWindow::openRoom(int roomId, const QString &flag) {
    // The lobby opens only once the site has answered; the flag is kept by the handler and becomes
    // the last word of the command.
    sitePost(QStringLiteral("/mobile/open-room"),
             {{QStringLiteral("cid"), quarlixPoker::cid},
              {QStringLiteral("param"), QString::number(roomId)},
              {QStringLiteral("gameName"), QStringLiteral("poker")}},
             true, [this, flag](const QString &reply) {
                 const XmlDoc doc(reply);
                 if (!doc.isValid()) return;
                 // Not tested: empty credentials go as empty words; ones that would split go not at all.
                 const QString a = doc.text(QStringLiteral("a")).trimmed();
                 const QString c = doc.text(QStringLiteral("c")).trimmed();
                 if (!GameEvent::isCommandWord(a) || !GameEvent::isCommandWord(c)) return;
                 sendGameData(QStringLiteral("openLobby ") + a + QLatin1Char(' ') + c + QLatin1Char(' ') +
                              flag);
             });
}

void RoomWindow::requestGift() {
    sitePost(QStringLiteral("/mobile/generate-slot-machine-data"),
             {{QStringLiteral("appType"), QStringLiteral("0")}, {QStringLiteral("cid"), quarlixPoker::cid}},
             false, [this](const QString &text) {
                 // Gift, game, bonus and points, as one word.
                 const QString reply = text.trimmed();
                 // A reply like "3_2_50_1000" has the four parts and is passed on whole; "3_2_50"
                 // has three and is dropped, so no window opens.
                 if (reply.contains(QLatin1String("error")) || reply.split(QLatin1Char('_')).size() != 4 ||
                     !GameEvent::isCommandWord(reply))
                     return;
                 sendGameData(QStringLiteral("openWindow slotmachineWindow ") + reply);
             });
}

void RoomWindow::buyChips() {
    AdmobWrapper::hideAdInRoom();
    sendGameData(QStringLiteral("openPaymentWindow"));
}

// ---------------------------------------------------------------- statistics

void RoomWindow::toggleStats() {
    if (_stats) {
        closeStats();
        return;
    }
    setTickerVisible(false);
    // The statistics take the place of the tiles. Only visibility changes, so polls still update
    // the hidden tiles and the scroll offset is kept.
    _tileView->setVisible(false);
    auto *stats = new StatsWindow;
    stats->setPos(StatsPos);
    // Just these two events count; others raised by the statistics end here.
    connect(stats, &BaseWindow::gameEvent, this, [this](const GameEvent &event) {
        if (event.data == QLatin1String("closeStatsWindow"))
            closeStats();
        else if (event.data == QLatin1String("checkConnection"))
            sendGameData(event.data);
    });
    // Above the tile view, below the news tab and the news panel.
    stats->setParentItem(_mask);
    // stackBefore works only between items with the same parent, so the parent is set first.
    stats->stackBefore(_playButton);
    _stats = stats;
}

void RoomWindow::closeStats() {
    // Runs even when no statistics are open, as when the news panel slides in; showing what is
    // already visible changes nothing.
    setTickerVisible(true);
    if (_tileView) _tileView->setVisible(true);
    if (!_stats) return;
    StatsWindow *stats = _stats;
    // Cleared before the window is taken apart, so a further call meanwhile finds nothing to
    // close.
    _stats = nullptr;
    disconnect(stats, nullptr, this, nullptr);
    stats->setVisible(false);
    stats->setParentItem(nullptr);
    // Losing its parent leaves the item in the scene at the top level, so it is removed from there
    // separately.
    if (stats->scene()) stats->scene()->removeItem(stats);
    // The close may come from an event the statistics window is still raising, so it must not be
    // deleted until control is back in the event loop.
    stats->deleteLater();
}

// ---------------------------------------------------------------- news views

void RoomWindow::createFeeds() {
    _rollingFeed = new RollingFeedWindow(_mask);
    _rollingFeed->setPos(TICKER_POS);
    _feedWindow = new FeedWindow(_mask);
    // The panel waits at its parked position until slideInFeed moves it to x = 0.
    _feedWindow->setX(FEED_PARKED_X);
    connect(_feedWindow, &BaseWindow::gameEvent, this, [this](const GameEvent &e) { relayFeedLine(e.data); });
}

void RoomWindow::startFeeds() {
    // The news views are made at the end of build, so these helpers do nothing when called
    // earlier.
    if (_rollingFeed) _rollingFeed->startAnimation();
}

void RoomWindow::stopFeeds() {
    if (_rollingFeed) _rollingFeed->stopAnimation();
}

void RoomWindow::reloadFeeds() {
    if (_rollingFeed) _rollingFeed->checkIfFeedLoaded();
    if (_feedWindow) _feedWindow->checkIfFeedLoaded();
}

void RoomWindow::cleanUpFeeds() {
    if (_rollingFeed) _rollingFeed->cleanUp();
    if (_feedWindow) {
        _feedWindow->cleanUp();
        disconnect(_feedWindow, nullptr, this, nullptr);
    }
}

void RoomWindow::setTickerVisible(bool visible) {
    if (_rollingFeed) _rollingFeed->setVisible(visible);
}

void RoomWindow::slideInFeed() {
    // Without a news panel a swipe does nothing, not even close the statistics.
    if (!_feedWindow) return;
    closeStats();
    Tween::to(_feedWindow, "x", 0.0, FeedSlideMs, QEasingCurve::Linear, 0, [this] {
        // Asked again when the slide ends, since the screen can be cleaned up during those 750 ms.
        if (_feedWindow && !isCleanedUp()) _feedWindow->animateRoomTab();
    });
}

void RoomWindow::relayFeedLine(const QString &line) {
    if (isCleanedUp()) return;
    if (line.contains(QLatin1String("feedWindowTitle"))) {
        // The title after the word and one blank.
        if (_newsTitle) _newsTitle->setText(line.mid(16));
        return;
    }
    raiseFeedCommand(line);
}

void RoomWindow::raiseFeedCommand(const QString &line) {
    // News comes over plain http: only lines that move between screens pass.
    if (FeedWindow::isFeedCommand(line)) sendGameData(line);
}
