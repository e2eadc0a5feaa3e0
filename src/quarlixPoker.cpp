/*
 * Runs the root item of the application: it fits a fixed design surface into the window and
 * switches the screens on it by text commands. Screens and overlays emit events, which
 * onGameData() splits into words and passes to handlers such as openWindow(). An open screen is
 * held in a slot found by its id; the current one stands at x 0 while others wait at PARKED_X. The
 * first resize runs initialize(), which has to come before any command, since handlers use the tab
 * menu it creates. Splash, payment panel and leave question are overlays outside the slots, and
 * the splash also decides when advertisements may show.
 */
#include "quarlixPoker.h"

#include "HeaderWindow.h"
#include "ScreenFactory.h"
#include "TabWindow.h"
#include "platform/AnalyticsService.h"
#include "platform/DeviceControl.h"
#include "platform/DeviceIdService.h"
#include "platform/FacebookService.h"
#include "platform/Platform.h"
#include "util/ArtPiece.h"
#include "util/AssetClasses.h"
#include "util/BaseWindow.h"
#include "util/BuildSettings.h"
#include "util/Fonts.h"
#include "util/KeyValueStore.h"
#include "util/Lang.h"
#include "util/Util.h"
#include "util/WebClient.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPainterPath>
#include <QPen>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {
// The order of the current-screen test.
const std::array<QString, 10> &screenIds() {
    // A position here is also the index into _screens, so the two arrays must keep the same length
    // and order.
    static const std::array<QString, 10> ids{
        TabWindow::LOGIN_WINDOW,        TabWindow::ROOM_LIST_WINDOW,    TabWindow::ROOM_WINDOW,
        TabWindow::SETTINGS_WINDOW,     TabWindow::HELP_WINDOW,         TabWindow::GAME_WINDOW,
        TabWindow::REGISTRATION_WINDOW, TabWindow::OTHERGAMES_WINDOW,   TabWindow::SLOT_MACHINE_WINDOW,
        TabWindow::GUEST_TO_FACEBOOK_WINDOW};
    return ids;
}

// The design surface: clips its children so that parked screens never show in the bars.
class DesignSurface : public QGraphicsObject {
public:
    DesignSurface() { setFlag(ItemClipsChildrenToShape); }
    // The default shape() is built from this rectangle, so it is also the area to which the
    // children are clipped.
    QRectF boundingRect() const override {
        return QRectF(0, 0, quarlixPoker::DESIGN_WIDTH, quarlixPoker::DESIGN_HEIGHT);
    }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
};

// Gives null where analytics is not supported, so callers can test and use the service in one
// condition.
AnalyticsService *analyticsIfSupported() {
    AnalyticsService &a = Platform::analytics();
    return a.isSupported() ? &a : nullptr;
}
} // namespace

QString quarlixPoker::APP_URL() { return BuildSettings::current().appUrl; }
QString quarlixPoker::FACEBOOK_APP_ID() { return BuildSettings::current().facebookAppId; }

// Without a factory a default one is made. No screen is built here: that waits for the first size,
// by which time the language and the fonts below are ready for the screens to use.
quarlixPoker::quarlixPoker(ScreenFactory *factory) : _factory(factory ? factory : new ScreenFactory) {
    setFlag(ItemHasNoContents);
    Platform::deviceControl().lockLandscape();
    Platform::deviceControl().keepAwake(true);

    KeyValueStore &store = KeyValueStore::instance();
    const QString language = store.value(QStringLiteral("language"));
    // On a first start the default language is also stored, so the next start finds a value.
    if (!language.isEmpty()) {
        Lang::populateLang(language);
    } else {
        Lang::populateLang(Lang::EN_LANG);
        store.setValue(QStringLiteral("language"), Lang::EN_LANG);
        store.flush();
    }

    Fonts::registerFonts();

    _exitTimer = new QTimer(this);
    // 120000 ms are two minutes: a stay in the background that long ends the application unless
    // onApplicationActive() stops the timer.
    _exitTimer->setInterval(120000);
    connect(_exitTimer, &QTimer::timeout, this, &quarlixPoker::onDeactivateTimer);

    if (AnalyticsService *a = analyticsIfSupported()) {
        a->setVersionName(QStringLiteral("android Poker ") + CURRENT_VERSION);
        a->startSession(BuildSettings::current().analyticsKey);
    }
}

quarlixPoker::~quarlixPoker() {
    // The tab menu is owned here while it is off the surface.
    if (_tabMenu && !_tabMenu->parentItem()) {
        if (_tabMenu->scene()) _tabMenu->scene()->removeItem(_tabMenu);
        delete _tabMenu;
    }
    _tabMenu = nullptr;
    // Once attached to this item, the surface is deleted with the other child items; only a
    // detached one has to be deleted here.
    if (_surface && !_surface->parentItem()) delete _surface;
}

// ---------------------------------------------------------------- display

quarlixPoker::Fit quarlixPoker::fitSurface(int width, int height) {
    // The longer side counts as the width, so a portrait size gives the same fit as its landscape
    // form.
    const int w = qMax(width, height);
    const int h = qMin(width, height);
    Fit fit{1, 0, 0};
    // A size without area keeps scale 1 and no offset, so the surface is never scaled to zero.
    if (w <= 0 || h <= 0) return fit;
    // W / H > 800 / 480, compared in integers.
    fit.scale = qint64(w) * 480 > qint64(h) * 800 ? h / 480.0 : w / 800.0;
    // Splits the space left over evenly between both sides. For 1920 x 1080 and an 800 x 480
    // design, 921600 > 864000 selects the height: scale is 1080 / 480 = 2.25, x is (1920 - 1800) /
    // 2 = 60 and y is 0.
    fit.x = (w - DESIGN_WIDTH * fit.scale) / 2;
    fit.y = (h - DESIGN_HEIGHT * fit.scale) / 2;
    return fit;
}

void quarlixPoker::onStageResize(int width, int height) {
    _width = qMax(width, height);
    _height = qMin(width, height);
    // Building waits for the first size because the backdrop and the loading animation are laid
    // out from _width and _height.
    if (!_initialized) initialize();
    resizeContainer();
    if (_backdrop) _backdrop->setRect(0, 0, width, height);
}

void quarlixPoker::resizeContainer() {
    const Fit fit = fitSurface(_width, _height);
    _scale = fit.scale;
    if (_surface) {
        _surface->setScale(fit.scale);
        _surface->setPos(fit.x, fit.y);
    }
    // Whether the splash hides everything depends on scale and offsets, so the test is repeated
    // after they change.
    updateUnderSplash();
}

// Order matters here: siblings stack in the order they are added, so the header becomes the lowest
// child of the surface, then come the login screen, a room list opened from the stored login, and
// the splash on top. The surface itself is attached to this item only after all of them are in
// place.
void quarlixPoker::initialize() {
    _backdrop = new QGraphicsRectItem(0, 0, _width, _height, this);
    _backdrop->setBrush(Qt::black);
    _backdrop->setPen(Qt::NoPen);

    _surface = new DesignSurface;

    _header = _factory->createHeader();
    _header->setPos(0, 0);
    listen(_header);
    _header->setParentItem(_surface);

    BaseWindow *login = _factory->create(TabWindow::LOGIN_WINDOW);
    login->setPos(0, 50);
    listen(login);
    login->setParentItem(_surface);
    slot(TabWindow::LOGIN_WINDOW) = login;

    // Built once and kept hidden; errorHandler() raises and shows this same object.
    _noConnection = _factory->create(ScreenFactory::NO_CONNECTION);
    _noConnection->setVisible(false);
    listen(_noConnection);
    _noConnection->setParentItem(_surface);

    // Gets no parent here. Being off the surface is what counts as hidden, and toggleTabWindow()
    // puts it on.
    _tabMenu = _factory->createTabMenu();
    _tabMenu->setPos(649, 50);
    listen(_tabMenu);
    _tabMenu->addTab(TabWindow::HELP_WINDOW);
    _tabMenu->addTab(TabWindow::OTHERGAMES_WINDOW);

    KeyValueStore &store = KeyValueStore::instance();
    cid = store.value(QStringLiteral("cid"));
    facebook_user = store.value(QStringLiteral("fb_user"));
    userName = store.value(QStringLiteral("user_name"));

    loadDeviceId();

    // Each goes as one word of the command: a record that would split is no login.
    if (!cid.isEmpty() && !userName.isEmpty() && GameEvent::isCommandWord(cid) &&
        GameEvent::isCommandWord(userName)) {
        // With cid 42 and name Ann the command has four words: openWindow, the room list id, 42
        // and Ann. openWindow() takes the cid from word 2 and the name from word 3.
        handleLine(QStringLiteral("openWindow ") + TabWindow::ROOM_LIST_WINDOW + QLatin1Char(' ') + cid +
                   QLatin1Char(' ') + userName);
        // The splash does not exist yet, so switchScreens() has just turned the advertisements on;
        // they must be off before the splash covers the list.
        if (BaseWindow *rooms = slot(TabWindow::ROOM_LIST_WINDOW)) rooms->setAdVisibility(false);
    }

    buildSplash();

    _surface->setParentItem(this);
    resizeContainer();

    loadAnimation = AssetClasses::create(QStringLiteral("Gear_Stage"), this);
    // Work started by the screens built above may already hold the busy state, so the first
    // visibility is taken from the count.
    loadAnimation->setVisible(BusyHold::count() > 0);
    // Centres a square of 50 design units: at width 1920 and scale 2.25 it is 112.5 wide, so x is
    // (1920 - 112.5) / 2 = 903.75.
    loadAnimation->setPos((_width - 50 * _scale) / 2, (_height - 50 * _scale) / 2);

    checkCurrentVersion();
    _initialized = true;
}

// ---------------------------------------------------------------- services

void quarlixPoker::loadDeviceId() {
    DeviceIdService &service = Platform::deviceId();
    if (!service.isSupported()) return;
    // Connected before the request, so an immediate answer is received; the unique connection
    // prevents a second handler if this runs again.
    connect(&service, &DeviceIdService::idReceived, this, &quarlixPoker::setDeviceId, Qt::UniqueConnection);
    service.requestId(QStringLiteral("quarlix"));
}

void quarlixPoker::setDeviceId(const QString &id) { DEVICE_ID = id; }

void quarlixPoker::checkCurrentVersion() {
    WebClient::instance().post(BuildSettings::siteAddress(QStringLiteral("/mobile/check-current-version")),
                               {{QStringLiteral("appType"), QStringLiteral("0")},
                                {QStringLiteral("gameId"), QStringLiteral("1")}},
                               this, [this](bool ok, const QString &text) {
                                   // A failed request is treated as a lost connection, not as an
                                   // outdated version.
                                   if (ok)
                                       checkCurrentComplete(text);
                                   else
                                       errorHandler();
                                   // Emitted after either outcome: it tells that the check has
                                   // ended, not that it succeeded.
                                   emit versionChecked();
                               });
}

void quarlixPoker::checkCurrentComplete(const QString &reply) {
    // Only a version (digits separated by dots) is compared; a failure text or a
    // page from a proxy is not a newer version. Versions compare as text.
    static const QRegularExpression versionForm(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
    const QString version = reply.trimmed();
    if (!versionForm.match(version).hasMatch()) return;
    if (QString::compare(version, CURRENT_VERSION) <= 0) return;
    // A notice already raised is kept, so a further reply does not stack a second one.
    if (_updateRequired) return;
    _updateRequired = _factory->create(ScreenFactory::UPDATE_REQUIRED);
    if (!_updateRequired) return;
    _updateRequired->setPos(0, 0);
    addOnTop(_updateRequired);
}

void quarlixPoker::errorHandler() {
    // Null until initialize() has built it. Adding it again below lifts it over whatever was
    // opened since.
    if (!_noConnection) return;
    addOnTop(_noConnection);
    _noConnection->setVisible(true);
}

void quarlixPoker::logEvent(const QString &name) {
    if (AnalyticsService *a = analyticsIfSupported()) a->logEvent(name);
}

void quarlixPoker::exitApplication() {
    // The session is closed first, because the process may end during the exit call.
    if (AnalyticsService *a = analyticsIfSupported()) a->endSession();
    Platform::deviceControl().exitApplication();
}

void quarlixPoker::onDeactivateTimer() {
    // The timer repeats by default; stopping it keeps a slow exit from being requested again two
    // minutes later.
    _exitTimer->stop();
    exitApplication();
}

// ---------------------------------------------------------------- lifecycle

void quarlixPoker::onApplicationDeactive() {
    // While facebookLogin is set, both leaving and returning are ignored, so a login step outside
    // the application starts no exit countdown and changes no screen.
    if (facebookLogin) return;
    // Set before the activeChanged() calls, so a screen that reads it there gets the new state.
    active = false;
    // With a payment panel held, no countdown starts and a long absence does not end the
    // application.
    if (!_payment) _exitTimer->start();
    if (BaseWindow *table = slot(TabWindow::GAME_WINDOW)) table->activeChanged();
    if (BaseWindow *rooms = slot(TabWindow::ROOM_LIST_WINDOW)) {
        rooms->activeChanged();
        rooms->setAdVisibility(false);
    }
    dropSplash();
}

void quarlixPoker::onApplicationActive() {
    if (facebookLogin) return;
    // Only a return from the inactive state brings the splash back and reloads the rooms; a
    // repeated activation skips both.
    if (!active) {
        // An open lobby or table, even a parked one, and a payment in progress are not covered by
        // a new splash.
        if (!slot(TabWindow::GAME_WINDOW) && !slot(TabWindow::ROOM_WINDOW) && !_payment && !_splash) buildSplash();
        if (BaseWindow *rooms = slot(TabWindow::ROOM_LIST_WINDOW)) rooms->loadRooms();
    }
    // Set after the test above, which needs the old value, and before the screens are told.
    active = true;
    _exitTimer->stop();
    if (BaseWindow *table = slot(TabWindow::GAME_WINDOW)) table->activeChanged();
    BaseWindow *rooms = slot(TabWindow::ROOM_LIST_WINDOW);
    if (rooms && !_payment) {
        rooms->activeChanged();
        // Under a splash the advertisements stay off; hideFrontpage() can turn them on once it is
        // gone.
        if (_splash)
            rooms->setAdVisibility(false);
        else if (getCurrentActiveWindow() == rooms)
            rooms->setAdVisibility(true);
    }
}

// Returns whether the key is consumed, not whether it did something: back on the game table, for
// example, changes nothing but still returns true. Settings, help and the lobby close on back,
// while login and the room list, which have no screen behind them, end the application.
bool quarlixPoker::onNativeKeyDown(int key) {
    switch (key) {
    case Qt::Key_Back:
    case Qt::Key_Escape: {
        const QString current = currentWindowId();
        if (current == TabWindow::SETTINGS_WINDOW || current == TabWindow::HELP_WINDOW ||
            current == TabWindow::ROOM_WINDOW)
            handleLine(QStringLiteral("closeWindow ") + current);
        else if (current == TabWindow::LOGIN_WINDOW || current == TabWindow::ROOM_LIST_WINDOW)
            exitApplication();
        return true;
    }
    case Qt::Key_Menu:
    case Qt::Key_F2:
        handleLine(QStringLiteral("toggleTabWindow"));
        return true;
    case Qt::Key_Search:
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------- screens

void quarlixPoker::buildSplash() {
    _splash = _factory->create(ScreenFactory::SPLASH);
    // A factory may supply no splash; the screens are then simply left uncovered.
    if (!_splash) return;
    _splash->setPos(0, 0);
    listen(_splash);
    addOnTop(_splash);
}

void quarlixPoker::dropSplash() {
    if (!_splash) return;
    // Its pictures leave the cache with it, unless something else shows them.
    releasePictures(_splash);
    dropObject(_splash);
    updateUnderSplash();
}

bool quarlixPoker::splashCoversSurface() const {
    // The splash has to be a direct child of the surface, because mapToParent() below is taken to
    // give surface coordinates.
    if (!splashOnSurface() || !_splash->isVisible()) return false;
    // The splash covers the surface if nothing of this rectangle remains once its opaque area is
    // cut away.
    QPainterPath surface;
    surface.addRect(_surface->boundingRect());
    if (!surface.subtracted(_splash->mapToParent(_splash->opaqueArea())).isEmpty()) return false;
    // Only a surface on whole device pixels, at a scale the art is drawn at
    // unscaled, leaves no edge pixel through which a little of what lies under
    // it shows.
    const Fit fit = fitSurface(_width, _height);
    // The tolerance absorbs rounding in the doubles. 1920 x 1080 passes: 2.25 * 8 = 18, the
    // offsets are 60 and 0, and the surface measures 1800 x 1080. 1366 x 768 fails, because its
    // scale 1.6 gives 12.8.
    const auto whole = [](qreal v) { return std::abs(v - std::round(v)) < 1e-6; };
    return whole(fit.scale * 8) && whole(fit.x) && whole(fit.y) && whole(DESIGN_WIDTH * fit.scale) &&
           whole(DESIGN_HEIGHT * fit.scale);
}

// What the splash hides is not drawn (fully transparent items are skipped
// whole): its art would be rasterised, the first frame's among it, for frames
// that never show it.
void quarlixPoker::updateUnderSplash() {
    // Works out afresh what has to be hidden and compares it with the set hidden last time, so it
    // can be called after any change of stacking, size or splash.
    QList<QPointer<QGraphicsObject>> under;
    if (_surface && splashCoversSurface()) {
        const QList<QGraphicsItem *> children = _surface->childItems();
        for (QGraphicsItem *child : children) {
            // childItems() runs from bottom to top, so the loop collects what lies under the
            // splash and leaves alone what was raised above it.
            if (child == _splash) break;
            if (QGraphicsObject *object = child->toGraphicsObject()) under.append(object);
        }
    }
    // Restores what is no longer covered; guarded pointers have turned null for objects deleted
    // meanwhile. Opacity 1 is taken as the normal state, so a direct child of the surface cannot
    // keep an opacity of its own across a splash.
    for (const QPointer<QGraphicsObject> &object : std::as_const(_underSplash))
        if (object && !under.contains(object)) object->setOpacity(1);
    for (const QPointer<QGraphicsObject> &object : std::as_const(under))
        object->setOpacity(0);
    _underSplash = under;
}

int quarlixPoker::indexOf(const QString &windowId) {
    const auto &ids = screenIds();
    const auto it = std::find(ids.begin(), ids.end(), windowId);
    return it == ids.end() ? -1 : int(it - ids.begin());
}

// Gives a reference, so callers can fill or clear the slot as well as read it; screen() is the
// read-only counterpart.
BaseWindow *&quarlixPoker::slot(const QString &windowId) {
    const int i = indexOf(windowId);
    // An unknown id gets a scratch slot: writing to it changes nothing.
    static BaseWindow *none = nullptr;
    // The scratch slot is shared by all calls, so it is reset each time; otherwise a pointer
    // written for one unknown id would be read back for another.
    none = nullptr;
    return i < 0 ? none : _screens[size_t(i)];
}

BaseWindow *quarlixPoker::screen(const QString &windowId) const {
    const int i = indexOf(windowId);
    return i < 0 ? nullptr : _screens[size_t(i)];
}

// An empty result means that the object is in no slot, as with the overlays.
QString quarlixPoker::idOf(const BaseWindow *screen) const {
    if (!screen) return QString();
    for (size_t i = 0; i < _screens.size(); ++i)
        if (_screens[i] == screen) return screenIds()[i];
    return QString();
}

// The current screen is not recorded anywhere but read from positions: the first one in slot order
// that is on the surface with x exactly 0. Whatever moves a screen to 0 therefore makes it
// current, and the previous one has to be parked in the same step, as switchScreens() does.
BaseWindow *quarlixPoker::getCurrentActiveWindow() const {
    for (BaseWindow *s : _screens)
        if (s && s->parentItem() == _surface && s->x() == 0) return s;
    return nullptr;
}

QString quarlixPoker::currentWindowId() const { return idOf(getCurrentActiveWindow()); }

bool quarlixPoker::isTabMenuShown() const { return _tabMenu && _tabMenu->parentItem() == _surface; }

bool quarlixPoker::splashOnSurface() const { return _splash && _splash->parentItem() == _surface; }

// Chooses what to show when closingId goes: table, lobby, room list, then login. Closing the lobby
// without a table gives the room list, or login if there is none. Only table and lobby are
// compared with closingId, since closeWindow() does not accept the other two.
BaseWindow *quarlixPoker::getMostImportantTab(const QString &closingId) const {
    BaseWindow *table = screen(TabWindow::GAME_WINDOW);
    if (table && closingId != TabWindow::GAME_WINDOW) return table;
    BaseWindow *lobby = screen(TabWindow::ROOM_WINDOW);
    if (lobby && closingId != TabWindow::ROOM_WINDOW) return lobby;
    if (BaseWindow *rooms = screen(TabWindow::ROOM_LIST_WINDOW)) return rooms;
    return screen(TabWindow::LOGIN_WINDOW);
}

void quarlixPoker::switchScreens(BaseWindow *from, BaseWindow *to) {
    // Without a target nothing moves, so a screen that could not be created leaves the old one
    // current.
    if (!to) return;
    BaseWindow *rooms = screen(TabWindow::ROOM_LIST_WINDOW);
    if (from && from != to) {
        from->setX(PARKED_X);
        // Advertisements belong to the room list and have to go off when it is parked.
        if (from == rooms) rooms->setAdVisibility(false);
    }
    to->setX(0);
    refreshCachedPictures(to);
    // A list arriving beneath the splash keeps its advertisements off until the splash goes.
    if (to == rooms) rooms->setAdVisibility(!splashOnSurface());
}

std::shared_ptr<BusyHold> quarlixPoker::holdBusy() {
    return std::make_shared<BusyHold>();
}

void quarlixPoker::refreshCachedPictures(QGraphicsItem *item) {
    // A parked screen lies outside the surface's clip, where a text changed
    // under a device cache can keep its old picture: redraw them on the way in.
    if (item->cacheMode() != QGraphicsItem::NoCache) item->update();
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children) refreshCachedPictures(child);
}

void quarlixPoker::releasePictures(QGraphicsItem *item) {
    // Art can sit at any depth below items of other types, so the whole subtree is walked.
    if (auto *piece = dynamic_cast<ArtPiece *>(item)) piece->releasePicture();
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children)
        releasePictures(child);
}

void quarlixPoker::switchScreensAndDelete(BaseWindow *from, BaseWindow *to) {
    // With no other screen to show, the old one is kept rather than deleted, so the surface is not
    // left empty.
    if (!to || from == to) return;
    switchScreens(from, to);
    if (from) cleanUpWindow(from);
}

void quarlixPoker::cleanUpWindow(BaseWindow *screen) {
    if (!screen) return;
    // Looked up while the slot still points at the screen; the id is needed below to clear that
    // slot.
    const QString id = idOf(screen);
    removeFromSurface(screen);
    // Lobby and table have their connections closed before cleanUp() runs.
    if (id == TabWindow::ROOM_WINDOW || id == TabWindow::GAME_WINDOW) screen->closeConnections();
    screen->cleanUp();
    // Comes after cleanUp(), so an event emitted there is still handled; dropObject() disconnects
    // first.
    unlisten(screen);
    if (!id.isEmpty()) slot(id) = nullptr;
    // The command being handled may come from this very screen, whose code is then still running,
    // so deletion waits for the event loop.
    screen->deleteLater();
}

BaseWindow *quarlixPoker::buildParked(const QString &windowId, const QStringList &args) {
    BaseWindow *s = _factory->create(windowId, args);
    if (!s) return nullptr;
    // Built away from x 0, so the current screen stays current until switchScreens() moves the new
    // one in. The table starts at the top edge, over the header; other screens start 50 units
    // down.
    s->setPos(PARKED_X, windowId == TabWindow::GAME_WINDOW ? 0 : 50);
    listen(s);
    addOnTop(s);
    slot(windowId) = s;
    return s;
}

void quarlixPoker::listen(BaseWindow *object) {
    if (!object) return;
    // Call this once per object: a second connection would run each of its commands twice. Using
    // this item as the context lets unlisten() remove the connection.
    connect(object, &BaseWindow::gameEvent, this, [this](const GameEvent &event) {
        if (event.type == GameEvent::Game_Data) onGameData(event);
    });
}

void quarlixPoker::unlisten(BaseWindow *object) {
    if (object) disconnect(object, nullptr, this, nullptr);
}

void quarlixPoker::addOnTop(QGraphicsItem *item) {
    if (!item || !_surface) return;
    // Setting the parent an item already has changes nothing, so it is detached first; adding it
    // again makes it the last sibling and thereby the topmost.
    if (item->parentItem() == _surface) item->setParentItem(nullptr);
    item->setParentItem(_surface);
    updateUnderSplash();
}

void quarlixPoker::removeFromSurface(QGraphicsItem *item) {
    if (!item) return;
    item->setParentItem(nullptr);
    // An item that loses its parent stays in the scene as a top-level item, so it has to be taken
    // out separately. Afterwards neither parent nor scene owns it, and the caller must keep or
    // delete it.
    if (item->scene()) item->scene()->removeItem(item);
    updateUnderSplash();
}

void quarlixPoker::dropObject(BaseWindow *&object) {
    if (!object) return;
    BaseWindow *dropped = object;
    // Cleared before the removal: when the splash is dropped, updateUnderSplash() then finds none
    // and makes the hidden items visible again. The caller's pointer is null from here on, while
    // the object lives until the event loop deletes it.
    object = nullptr;
    unlisten(dropped);
    dropped->cleanUp();
    removeFromSurface(dropped);
    dropped->deleteLater();
}

void quarlixPoker::hideTabMenu() {
    if (isTabMenuShown()) removeFromSurface(_tabMenu);
}

void quarlixPoker::storeLogin() {
    KeyValueStore &store = KeyValueStore::instance();
    store.setValue(QStringLiteral("cid"), cid);
    store.setValue(QStringLiteral("user_name"), userName);
    // Only a marker: nothing reads the profile back.
    const bool hasProfile = facebook_user.typeId() == QMetaType::QVariantMap ||
                            (facebook_user.isValid() && !facebook_user.toString().isEmpty());
    // A map counts as a profile even when empty; a value of another type counts only if its text
    // is not empty.
    store.setValue(QStringLiteral("fb_user"), hasProfile ? QStringLiteral("1") : QString());
    store.flush();
    if (AnalyticsService *a = analyticsIfSupported()) a->setUserId(userName);
}

// ---------------------------------------------------------------- command bus

void quarlixPoker::onGameData(const GameEvent &event) {
    // Single spaces separate the words, so an argument containing one would shift those after it.
    // value() gives an empty string for a missing word, and an unknown command matches no branch
    // and is ignored.
    const QStringList words = event.data.split(QLatin1Char(' '));
    const QString command = words.value(0);
    const auto word = [&words](int i) { return words.value(i); };

    if (command == QLatin1String("openWindow")) {
        openWindow(words);
    } else if (command == QLatin1String("closeWindow")) {
        closeWindow(word(1));
    } else if (command == QLatin1String("openLobby")) {
        openLobby(words);
    } else if (command == QLatin1String("openGame")) {
        openGame(words);
    } else if (command == QLatin1String("closeGameWindow")) {
        closeGameWindow(word(1));
    } else if (command == QLatin1String("hideWantToLeaveGame")) {
        hideWantToLeaveGame();
    } else if (command == QLatin1String("toggleTabWindow")) {
        // Any further word asks for the lines; its content is not read.
        toggleTabWindow(words.size() > 1);
    } else if (command == QLatin1String("openPaymentWindow")) {
        openPaymentWindow();
    } else if (command == QLatin1String("closePaymentWindow")) {
        closePaymentWindow();
    } else if (command == QLatin1String("hideFrontpage")) {
        hideFrontpage();
    } else if (command == QLatin1String("checkConnection")) {
        checkConnection();
    } else if (command == QLatin1String("logout")) {
        logout();
    } else if (command == QLatin1String("updateUserData")) {
        if (BaseWindow *rooms = slot(TabWindow::ROOM_LIST_WINDOW)) rooms->loadRooms();
    } else if (command == QLatin1String("newLang")) {
        newLang();
    } else if (command == QLatin1String("userDataChanged")) {
        if (_header) _header->setUserData(word(1), word(2), word(3), word(4), word(5));
    } else if (command == QLatin1String("guestToFacebook")) {
        // Opens the settings first so that there is a screen to start the conversion on. From the
        // table this only raises the leave question, and without a settings screen the next step
        // is skipped.
        handleLine(QStringLiteral("openWindow ") + TabWindow::SETTINGS_WINDOW);
        if (BaseWindow *settings = slot(TabWindow::SETTINGS_WINDOW)) settings->guestToFacebook();
    } else if (command == QLatin1String("goPlay")) {
        if (BaseWindow *rooms = slot(TabWindow::ROOM_LIST_WINDOW)) rooms->onPlayButtonClick();
    }
}

void quarlixPoker::openWindow(const QStringList &words) {
    const QString id = words.value(1);
    BaseWindow *current = getCurrentActiveWindow();

    if (current && current == slot(TabWindow::GAME_WINDOW)) {
        // A second overlay replaces the first, which would otherwise stay
        // behind, unreachable, taking every touch.
        if (_leaveTable) dropObject(_leaveTable);
        // From the table nothing is opened directly: the wanted id goes to the leave question and
        // the table stays current. An open tab menu is closed later, by hideWantToLeaveGame().
        _leaveTable = _factory->create(ScreenFactory::LEAVE_TABLE, {id});
        if (_leaveTable) {
            _leaveTable->setPos(0, 0);
            listen(_leaveTable);
            addOnTop(_leaveTable);
        }
        return;
    }

    BaseWindow *rooms = slot(TabWindow::ROOM_LIST_WINDOW);
    // Filled by the branches that report to analytics; left empty, as for the slot machine,
    // nothing is logged.
    QString event;
    if (id == TabWindow::SLOT_MACHINE_WINDOW) {
        BaseWindow *slotMachine = slot(id);
        if (current && current == slotMachine) return;
        if (!slotMachine) {
            slotMachine = buildParked(id, {words.value(2)});
            if (slotMachine && splashOnSurface()) {
                // Directly above the header, so the splash still covers it.
                const QList<QGraphicsItem *> children = _surface->childItems();
                // childItems() lists the header at index 0, so stacking before index 1 puts the
                // new screen just above it.
                if (children.size() > 1 && children.at(1) != slotMachine) slotMachine->stackBefore(children.at(1));
                // buildParked() had put the screen above the splash, where it was not hidden; from
                // its new place it has to be.
                updateUnderSplash();
            }
        }
        switchScreens(current, slotMachine);
        if (rooms) rooms->setAdVisibility(false);
    } else if (id == TabWindow::OTHERGAMES_WINDOW || id == TabWindow::HELP_WINDOW ||
               id == TabWindow::SETTINGS_WINDOW) {
        BaseWindow *target = slot(id);
        if (current && current == target) return;
        // A parked screen is reused as it was left; one is built only when the slot is empty.
        if (!target) target = buildParked(id);
        switchScreens(current, target);
        if (target) event = Util::FLURRY_EVENT_OTHER;
    } else if (id == TabWindow::LOGIN_WINDOW) {
        BaseWindow *login = slot(id);
        if (current == login) return;
        switchScreens(current, login);
        event = Util::FLURRY_EVENT_LOGIN;
    } else if (id == TabWindow::ROOM_LIST_WINDOW) {
        if (current && current == rooms) return;
        if (!rooms) {
            // The user is set before the list is built, so the new screen finds the cid in place.
            cid = words.value(2);
            userName = words.value(3);
            rooms = buildParked(id);
            storeLogin();
        } else if (words.size() > 3) {
            // More than three words mean a login: command, id, 42 and Ann are four and replace the
            // user, while command and id alone just show the list. The cid has to change before
            // loadRooms(), which reloads for the new user.
            cid = words.value(2);
            userName = words.value(3);
            rooms->loadRooms();
            storeLogin();
        }
        // These two tabs are offered from login on; logout() takes them away.
        _tabMenu->addTab(TabWindow::SETTINGS_WINDOW);
        _tabMenu->addTab(TabWindow::ROOM_LIST_WINDOW);
        switchScreens(current, rooms);
        if (rooms) event = Util::FLURRY_EVENT_ROOMLIST;
    } else if (id == TabWindow::ROOM_WINDOW || id == TabWindow::GAME_WINDOW) {
        BaseWindow *target = slot(id);
        if (current && current == target) return;
        // Shown only if already open. Creating a lobby or table needs further arguments and
        // belongs to openLobby() and openGame().
        if (target) {
            switchScreens(current, target);
            event = id == TabWindow::ROOM_WINDOW ? Util::FLURRY_EVENT_LOBBY : Util::FLURRY_EVENT_GAME;
        }
    } else if (id == TabWindow::REGISTRATION_WINDOW) {
        BaseWindow *registration = slot(id);
        if (current && current == registration) return;
        // With arguments a new form replaces the old one; without them a parked form is shown
        // again, and if there is none nothing changes.
        if (words.size() > 2) {
            if (registration) cleanUpWindow(registration);
            registration = buildParked(id, {words.value(2), words.value(3)});
        }
        if (registration) {
            switchScreens(current, registration);
            event = Util::FLURRY_EVENT_OTHER;
        }
    } else if (id == TabWindow::GUEST_TO_FACEBOOK_WINDOW) {
        BaseWindow *conversion = slot(id);
        if (current && current == conversion) return;
        // Built anew each time, so nothing from an earlier attempt is carried over.
        if (conversion) cleanUpWindow(conversion);
        conversion = buildParked(id);
        switchScreens(current, conversion);
        if (conversion) event = Util::FLURRY_EVENT_OTHER;
    }
    if (!event.isEmpty()) logEvent(event);
    hideTabMenu();
}

void quarlixPoker::closeWindow(const QString &windowId) {
    static const QStringList closable{TabWindow::SLOT_MACHINE_WINDOW,     TabWindow::OTHERGAMES_WINDOW,
                                      TabWindow::HELP_WINDOW,             TabWindow::SETTINGS_WINDOW,
                                      TabWindow::GAME_WINDOW,             TabWindow::REGISTRATION_WINDOW,
                                      TabWindow::GUEST_TO_FACEBOOK_WINDOW, TabWindow::ROOM_WINDOW};
    // Login and the room list are not closable here, because getMostImportantTab() falls back on
    // them.
    if (closable.contains(windowId)) {
        BaseWindow *closing = slot(windowId);
        if (closing) {
            if (closing == getCurrentActiveWindow())
                switchScreensAndDelete(closing, getMostImportantTab(windowId));
            else
                cleanUpWindow(closing); // parked: dropped, the current screen stays
            // The lobby's tab goes with its screen, while the tabs for help, settings and other
            // games remain and can open theirs again.
            if (windowId == TabWindow::ROOM_WINDOW) _tabMenu->removeTab(TabWindow::ROOM_WINDOW);
        }
    }
    hideTabMenu();
}

void quarlixPoker::openLobby(const QStringList &words) {
    BaseWindow *current = getCurrentActiveWindow();
    if (BaseWindow *old = slot(TabWindow::ROOM_WINDOW)) {
        // The old lobby is about to be deleted and must not be parked by switchScreens(); with no
        // screen to leave, that only moves the new one in.
        if (current == old) current = nullptr;
        cleanUpWindow(old);
    }
    BaseWindow *fresh = buildParked(TabWindow::ROOM_WINDOW, {words.value(1), words.value(2), words.value(3)});
    // The table is never parked: a lobby opened under it waits, parked.
    if (fresh && !(current && current == slot(TabWindow::GAME_WINDOW))) {
        switchScreens(current, fresh);
        logEvent(Util::FLURRY_EVENT_LOBBY);
    }
    _tabMenu->addTab(TabWindow::ROOM_WINDOW);
    hideTabMenu();
}

void quarlixPoker::openGame(const QStringList &words) {
    BaseWindow *current = getCurrentActiveWindow();
    if (BaseWindow *old = slot(TabWindow::GAME_WINDOW)) {
        // As in openLobby(), a table being replaced must not be passed on as the screen to leave.
        if (current == old) current = nullptr;
        cleanUpWindow(old);
    }
    BaseWindow *fresh = buildParked(TabWindow::GAME_WINDOW, {words.value(1), words.value(2)});
    if (fresh) {
        // The screen left behind is parked, not deleted, so a lobby or room list is still there
        // when the table closes.
        switchScreens(current, fresh);
        logEvent(Util::FLURRY_EVENT_GAME);
    }
    hideTabMenu();
}

void quarlixPoker::closeGameWindow(const QString &windowId) {
    // The question is removed even if the table has meanwhile gone.
    hideWantToLeaveGame();
    BaseWindow *table = slot(TabWindow::GAME_WINDOW);
    if (!table) return;
    if (windowId == TabWindow::OTHERGAMES_WINDOW || windowId == TabWindow::HELP_WINDOW ||
        windowId == TabWindow::SETTINGS_WINDOW) {
        BaseWindow *target = slot(windowId);
        if (!target) target = buildParked(windowId);
        // If the wanted screen could not be built, this does nothing and the table stays.
        switchScreensAndDelete(table, target);
    } else if (windowId == TabWindow::ROOM_WINDOW || windowId == TabWindow::ROOM_LIST_WINDOW) {
        BaseWindow *target = slot(windowId);
        // Never drop the table with nothing to show.
        if (!target) target = getMostImportantTab(TabWindow::GAME_WINDOW);
        switchScreensAndDelete(table, target);
    }
}

void quarlixPoker::hideWantToLeaveGame() {
    if (_leaveTable) dropObject(_leaveTable);
    // Both answers close the menu; an overlay raised without it (a late gift
    // reply) must not open it.
    hideTabMenu();
}

void quarlixPoker::toggleTabWindow(bool withLines) {
    if (!_tabMenu) return;
    if (isTabMenuShown()) {
        removeFromSurface(_tabMenu);
        return;
    }
    // Added afresh at each opening, so the menu lies above screens opened since the last time.
    addOnTop(_tabMenu);
    _tabMenu->animate();
    if (withLines) _tabMenu->showLines();
}

void quarlixPoker::openPaymentWindow() {
    if (_payment) {
        // A panel still held is shown again, so there are never two.
        _payment->setVisible(true);
    } else {
        _payment = _factory->create(ScreenFactory::PAYMENT);
        if (_payment) {
            _payment->setPos(0, 50);
            listen(_payment);
            addOnTop(_payment);
        }
    }
    // The header's buttons stay off while the panel is open; closePaymentWindow() turns them on
    // again.
    if (_header) _header->setButtonEnabled(false);
    logEvent(Util::FLURRY_EVENT_PAYMENT);
}

void quarlixPoker::closePaymentWindow() {
    if (_header) _header->setButtonEnabled(true);
    // Dropped, not just hidden: a null _payment is what lets the exit countdown and the splash
    // work again.
    if (_payment) dropObject(_payment);
    if (BaseWindow *rooms = slot(TabWindow::ROOM_LIST_WINDOW)) {
        rooms->activeChanged();
        if (getCurrentActiveWindow() == rooms) rooms->setAdVisibility(true);
    }
}

void quarlixPoker::hideFrontpage() {
    // The splash goes first, so the advertisements turned on below are not covered by it.
    dropSplash();
    BaseWindow *rooms = slot(TabWindow::ROOM_LIST_WINDOW);
    if (!rooms) return;
    rooms->activeChanged();
    // A slot machine keeps the advertisements off even while it is parked.
    if (slot(TabWindow::SLOT_MACHINE_WINDOW))
        rooms->setAdVisibility(false);
    else if (getCurrentActiveWindow() == rooms)
        rooms->setAdVisibility(true);
}

void quarlixPoker::checkConnection() {
    WebClient::instance().get(BuildSettings::siteAddress(QStringLiteral("/mobile/check-connection")), {}, this,
                              [this](bool ok, const QString &) {
                                  if (!ok) {
                                      errorHandler();
                                      return;
                                  }
                                  // Before login there is no room list, and a successful check
                                  // then has nothing to refresh.
                                  if (BaseWindow *rooms = slot(TabWindow::ROOM_LIST_WINDOW)) {
                                      rooms->loadRooms();
                                      rooms->checkIfFeedLoaded();
                                  }
                              });
}

void quarlixPoker::logout() {
    BaseWindow *login = slot(TabWindow::LOGIN_WINDOW);
    BaseWindow *current = getCurrentActiveWindow();
    // The login screen comes in before anything is deleted, so there is a current screen
    // throughout and the loop below deals with parked ones.
    if (current != login) switchScreens(current, login);
    if (login) login->clearSecretInputs();
    if (BaseWindow *settings = slot(TabWindow::SETTINGS_WINDOW)) cleanUpWindow(settings);

    _tabMenu->removeTab(TabWindow::SETTINGS_WINDOW);
    _tabMenu->removeTab(TabWindow::ROOM_LIST_WINDOW);
    _tabMenu->removeTab(TabWindow::ROOM_WINDOW);

    for (const QString &id : {TabWindow::ROOM_LIST_WINDOW, TabWindow::HELP_WINDOW, TabWindow::ROOM_WINDOW,
                              TabWindow::GAME_WINDOW, TabWindow::OTHERGAMES_WINDOW})
        if (BaseWindow *s = slot(id)) cleanUpWindow(s);

    // Cleared after the lobby and table have closed their connections, so the user is still known
    // while they do.
    cid.clear();
    userName.clear();
    if (_header) _header->setUserData(QString(), QString(), QString(), QString(), QString());

    KeyValueStore &store = KeyValueStore::instance();
    // Empty values stand for no login: initialize() opens the room list only if both cid and user
    // name are filled.
    for (const char *key : {"cid", "user_name", "fb_user", "accessToken"})
        store.setValue(QString::fromLatin1(key), QString());
    store.flush();

    if (facebook_user.isValid()) {
        // Reset so that a second logout does not call the service again.
        facebook_user = QVariant();
        Platform::facebook().logout();
    }
}

// Spreads a change already made: Lang::_current_lang must hold the new language before this runs,
// because it is what gets stored. Screens that are not open are skipped.
void quarlixPoker::newLang() {
    const auto update = [this](const QString &id) {
        if (BaseWindow *s = slot(id)) s->updateLang();
    };
    update(TabWindow::ROOM_LIST_WINDOW);
    if (_header) _header->updateLang();
    update(TabWindow::HELP_WINDOW);
    update(TabWindow::SETTINGS_WINDOW);
    if (_tabMenu) _tabMenu->updateLang();
    update(TabWindow::ROOM_WINDOW);
    update(TabWindow::GAME_WINDOW);
    update(TabWindow::REGISTRATION_WINDOW);
    update(TabWindow::OTHERGAMES_WINDOW);
    update(TabWindow::SLOT_MACHINE_WINDOW);
    KeyValueStore &store = KeyValueStore::instance();
    // Read back by the constructor at the next start.
    store.setValue(QStringLiteral("language"), Lang::_current_lang);
    store.flush();
}
