#pragma once

#include "BusyHold.h"
#include "GameEvent.h"

#include <QGraphicsObject>
#include <QPointer>
#include <QVariant>
#include <array>
#include <memory>

class ArtPiece;
class BaseWindow;
class HeaderWindow;
class QGraphicsRectItem;
class QTimer;
class ScreenFactory;
class TabWindow;

// The application's entry object and the root of the command bus. It is the
// root item of the scene: the black backdrop, the scaled 800 x 480 design
// surface with every screen and overlay on it, and the busy indicator.
class quarlixPoker : public QGraphicsObject {
    Q_OBJECT
public:
    static inline QString cid;
    static inline QString userName;
    // Nothing (invalid), a text, or a profile map with id, name and email.
    static inline QVariant facebook_user;
    static inline bool facebookLogin = false;
    static inline bool active = true;
    static inline QString DEVICE_ID = QStringLiteral("00000");
    // The busy indicator: visible while some request holds it (BusyHold).
    static inline QPointer<ArtPiece> loadAnimation;
    // A hold for a request that shows the busy indicator, kept by the
    // request's handler until the request ends.
    static std::shared_ptr<BusyHold> holdBusy();

    static inline const QString CURRENT_VERSION = QStringLiteral("1.8");
    static inline const QString TahomaNormal = QStringLiteral("Tahoma_Regular");
    static inline const QString TahomaBold = QStringLiteral("Tahoma_Bold");
    static QString APP_URL();
    static QString FACEBOOK_APP_ID();

    static constexpr qreal DESIGN_WIDTH = 800;
    static constexpr qreal DESIGN_HEIGHT = 480;
    static constexpr qreal PARKED_X = -850;

    // Takes ownership of the factory; the default builds the real screens.
    explicit quarlixPoker(ScreenFactory *factory = nullptr);
    ~quarlixPoker() override;

    QRectF boundingRect() const override { return QRectF(); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

    // Runtime notifications.
    void onStageResize(int width, int height);
    void onApplicationDeactive();
    void onApplicationActive();
    // Returns true when the key's system handling is suppressed.
    bool onNativeKeyDown(int key);
    void onGameData(const GameEvent &event);
    void handleLine(const QString &line) { onGameData(GameEvent(GameEvent::Game_Data, line)); }

    // Inspection.
    BaseWindow *screen(const QString &windowId) const;
    BaseWindow *getCurrentActiveWindow() const;
    QString currentWindowId() const;
    HeaderWindow *header() const { return _header; }
    TabWindow *tabMenu() const { return _tabMenu; }
    bool isTabMenuShown() const;
    BaseWindow *splash() const { return _splash; }
    BaseWindow *paymentWindow() const { return _payment; }
    BaseWindow *leaveTableOverlay() const { return _leaveTable; }
    BaseWindow *noConnectionOverlay() const { return _noConnection; }
    BaseWindow *updateRequiredOverlay() const { return _updateRequired; }
    QGraphicsObject *surface() const { return _surface; }
    QGraphicsRectItem *backdrop() const { return _backdrop; }
    qreal surfaceScale() const { return _scale; }
    QTimer *exitTimer() const { return _exitTimer; }
    bool isInitialized() const { return _initialized; }

    // The scale and the surface's position for a display size.
    struct Fit {
        qreal scale;
        qreal x;
        qreal y;
    };
    static Fit fitSurface(int width, int height);

signals:
    // The version reply or its failure has been handled.
    void versionChecked();

private:
    void initialize();
    void resizeContainer();
    void loadDeviceId();
    void setDeviceId(const QString &id);
    void checkCurrentVersion();
    void checkCurrentComplete(const QString &reply);
    void errorHandler();
    void onDeactivateTimer();
    void exitApplication();

    // Command bus.
    static int indexOf(const QString &windowId);
    BaseWindow *&slot(const QString &windowId);
    void buildSplash();
    QString idOf(const BaseWindow *screen) const;
    BaseWindow *getMostImportantTab(const QString &closingId) const;
    void switchScreens(BaseWindow *from, BaseWindow *to);
    static void refreshCachedPictures(QGraphicsItem *item);
    static void releasePictures(QGraphicsItem *item);
    void switchScreensAndDelete(BaseWindow *from, BaseWindow *to);
    void cleanUpWindow(BaseWindow *screen);
    BaseWindow *buildParked(const QString &windowId, const QStringList &args = {});
    void listen(BaseWindow *object);
    void unlisten(BaseWindow *object);
    void addOnTop(QGraphicsItem *item);
    void removeFromSurface(QGraphicsItem *item);
    void dropObject(BaseWindow *&object);
    bool splashOnSurface() const;
    bool splashCoversSurface() const;
    void updateUnderSplash();
    void dropSplash();
    void hideTabMenu();
    void logEvent(const QString &name);
    void storeLogin();

    void openWindow(const QStringList &words);
    void closeWindow(const QString &windowId);
    void openLobby(const QStringList &words);
    void openGame(const QStringList &words);
    void closeGameWindow(const QString &windowId);
    void hideWantToLeaveGame();
    void toggleTabWindow(bool withLines);
    void openPaymentWindow();
    void closePaymentWindow();
    void hideFrontpage();
    void checkConnection();
    void logout();
    void newLang();

    std::unique_ptr<ScreenFactory> _factory;
    QGraphicsRectItem *_backdrop = nullptr;
    QGraphicsObject *_surface = nullptr;
    int _width = 0;
    int _height = 0;
    qreal _scale = 1;
    bool _initialized = false;
    QTimer *_exitTimer = nullptr;

    // In the order of the current-screen test.
    std::array<BaseWindow *, 10> _screens{};
    HeaderWindow *_header = nullptr;
    TabWindow *_tabMenu = nullptr;
    BaseWindow *_splash = nullptr;
    BaseWindow *_payment = nullptr;
    BaseWindow *_leaveTable = nullptr;
    BaseWindow *_noConnection = nullptr;
    BaseWindow *_updateRequired = nullptr;
    // What the splash hides, left undrawn while it does.
    QList<QPointer<QGraphicsObject>> _underSplash;
};
