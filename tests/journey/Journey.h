#pragma once

// The road of a user through the real client on the stand-in: start, password
// login, room list, "Go Play!", lobby, a table and its hands, the chat, the
// leave-table overlay, logout, and a guest login. The journey test checks
// each step; the journey pictures program draws each step. Taps go through
// the scene at the controls' places, as a finger's would.
#include "TestWaits.h"
#include "game/joc/components/SceneInput.h"

#include "HeaderWindow.h"
#include "Lobby.h"
#include "PokerTable.h"
#include "Site.h"
#include "Standin.h"
#include "TabWindow.h"
#include "game/ErrorWindow.h"
#include "game/GameWindow.h"
#include "game/SocketManager.h"
#include "game/joc/ChatManager.h"
#include "game/joc/DisplayManager.h"
#include "game/joc/GameManager.h"
#include "game/joc/GameStates.h"
#include "game/joc/TableDisplay.h"
#include "game/joc/components/ActionManager.h"
#include "game/joc/components/BetActionContainer.h"
#include "game/joc/components/Card.h"
#include "game/joc/components/CustomMultilineButton.h"
#include "game/joc/components/DrawActionContainer.h"
#include "game/joc/components/OpenActionContainer.h"
#include "game/joc/components/Player.h"
#include "lobby/LobbyWindow.h"
#include "lobby/partide/DisplayManager.h"
#include "lobby/partide/PlayerManager.h"
#include "lobby/partide/TableManager.h"
#include "lobby/partide/components/Player.h"
#include "lobby/partide/components/TableElementDisplay.h"
#include "login/LoginWindow.h"
#include "login/RoomElement.h"
#include "login/RoomWindow.h"
#include "login/SettingsWindow.h"
#include "login/WantToLeaveGame.h"
#include "quarlixPoker.h"
#include "util/ArtPiece.h"
#include "util/BuildSettings.h"
#include "util/CustomButton.h"
#include "util/CustomYellowButton.h"
#include "util/GameView.h"
#include "util/HitArea.h"
#include "util/KeyValueStore.h"
#include "util/Lang.h"
#include "util/TextBox.h"
#include "util/TextInput.h"

#include <QAbstractAnimation>

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QStandardPaths>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

class Journey {
public:
    static inline const QString KEY = QStringLiteral("journeykeyjourneyk");
    static inline const QString SYMBOLS =
        QStringLiteral("8MGno_xTPCezkZH0gjdD~KUa2Vyw4Y.f5Wst6cQF7RAmr1bBSvNiEILu-93JqOpXlh");
    static constexpr int TURN_SECONDS = 4;

    // Called after each step with a name for its picture.
    std::function<void(const QString &step)> snapshot = [](const QString &) {};
    QString error;

    // The stand-in on free ports, and the client's settings pointing at it.
    bool startStandin() {
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(KeyValueStore::instance().filePath());
        KeyValueStore::instance().reload();
        Lang::populateLang(Lang::EN_LANG);
        // One file per process: journeys run side by side, each with its own stand-in's certificate.
        _caFile = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                      .filePath(QStringLiteral("journey-ca-%1.pem").arg(QCoreApplication::applicationPid()));
        Standin::Options o;
        o.sitePort = o.paymentPort = o.staticPort = o.helpPort = o.socketPort = 0;
        o.handshakeKey = KEY;
        o.handshakeSymbols = SYMBOLS;
        o.caOut = _caFile;
        o.site.seed = 11;
        o.site.inviteDelayMs = 0;
        o.site.lobbyChatMs = 0;
        o.site.turnSeconds = TURN_SECONDS;
        o.site.giftOn = gift;
        o.site.timing.botDelayMs = botDelayMs;
        o.site.timing.betweenHandsMs = 500;
        o.site.timing.showdownMs = showdownMs;
        standin = std::make_unique<Standin>(o);
        QString why;
        if (!standin->start(&why)) return fail(why);
        hearTables();
        BuildSettings s = BuildSettings::defaults();
        s.siteUrl = QStringLiteral("http://127.0.0.1:%1").arg(standin->sitePort());
        s.paymentUrl = QStringLiteral("https://127.0.0.1:%1").arg(standin->paymentPort());
        s.staticUrl = QStringLiteral("http://127.0.0.1:%1").arg(standin->staticPort());
        s.helpUrl = QStringLiteral("http://127.0.0.1:%1").arg(standin->helpPort());
        s.socketHost = QStringLiteral("127.0.0.1");
        s.socketPort = standin->socketPort();
        s.handshakeKey = KEY;
        s.handshakeSymbols = SYMBOLS;
        s.extraCaFile = _caFile;
        s.roomPictures = {"spade", "heart", "club", "diamond", "crown", "star"};
        BuildSettings::setForTest(s);
        return true;
    }

    // The client in its window at the phone's landscape size.
    bool startClient() {
        root = new quarlixPoker;
        view = std::make_unique<GameView>(root);
        view->resize(1280, 720);
        view->show();
        if (!waitFor([&] { return root->isInitialized() && login(); }, GENEROUS_WAIT_MS, "the login screen"))
            return false;
        // The splash goes by itself once its chips have fallen.
        if (!waitFor([&] { return !root->splash(); }, GENEROUS_WAIT_MS, "the splash to go")) return false;
        return check(root->currentWindowId() == TabWindow::LOGIN_WINDOW, "the login screen is current") &&
               shot("1-login");
    }

    bool passwordLogin(const QString &name, const QString &password) {
        LoginWindow *l = login();
        l->userNameInput()->setText(name);
        l->passwordInput()->setText(password);
        tap(l->loginButton());
        if (!waitFor([&] { return root->currentWindowId() == TabWindow::ROOM_LIST_WINDOW; }, GENEROUS_WAIT_MS,
                     "the room list"))
            return false;
        return waitFor(
            [&] { return HeaderWindow::_userName == name && !HeaderWindow::_userRating.isEmpty(); },
            GENEROUS_WAIT_MS, "the header to name the user");
    }

    bool roomList() {
        RoomWindow *r = rooms();
        if (!waitFor([&] { return r->tiles().size() == standin->site()->rooms().size(); }, GENEROUS_WAIT_MS,
                     "a tile per room"))
            return false;
        // The room pictures come over https from the payment host, whose certificate the client trusts.
        if (!waitFor(
                [&] {
                    for (RoomElement *t : r->tiles())
                        if (!t->picture() || t->picture()->pixmap().isNull()) return false;
                    return true;
                },
                GENEROUS_WAIT_MS, "the room pictures over https"))
            return false;
        return check(HeaderWindow::_userRating == QStringLiteral("5000"),
                     "the header shows the 5000 points") &&
               check(r->onlineText() && !r->onlineText()->text().isEmpty(), "the online count is shown") &&
               shot("2-room-list");
    }

    // "Go Play!" opens the fullest room's lobby, which joins a table by itself.
    bool goPlay() {
        tap(rooms()->playButton());
        if (!waitFor([&] { return lobby() && lobby()->authOK(); }, GENEROUS_WAIT_MS,
                     "the lobby to authenticate"))
            return false;
        partide::DisplayManager *d = lobby()->displayManager();
        if (!waitFor([&] { return !d->tableManager()->cards().isEmpty(); }, GENEROUS_WAIT_MS,
                     "the lobby's tables"))
            return false;
        bool listed = false;
        for (partide::Player *p : d->playerManager()->players())
            listed = listed || p->playerName() == HeaderWindow::_userName;
        if (!check(listed, "the user is among the players online")) return false;
        return waitFor([&] { return table() && root->currentWindowId() == TabWindow::GAME_WINDOW; },
                       LobbyWindow::PLAY_NOW_MS + GENEROUS_WAIT_MS, "play-now to open a table");
    }

    bool seated() {
        if (!waitFor([&] { return tableDisplay() && me(); }, GENEROUS_WAIT_MS, "the user's seat"))
            return false;
        if (!waitFor([&] { return tableDisplay()->actionBar()->isVisible(); }, GENEROUS_WAIT_MS,
                     "the action bar"))
            return false;
        if (!check(seatedBots() >= 1, "bots sit at the table")) return false;
        // Every other seat shows its player's picture, through the user picture request.
        if (!waitFor(
                [&] {
                    for (const QString &name : seatedHere()) {
                        Player *p = tableDisplay()->seatView(name);
                        if (p && !p->isOwnSeat() && (!p->picture() || p->picture()->pixmap().isNull()))
                            return false;
                    }
                    return true;
                },
                GENEROUS_WAIT_MS, "the players' pictures"))
            return false;
        return shot("4-table");
    }

    // Plays one hand with taps on the action bar and on the cards, until the
    // dealer names its winner.
    bool playHand(bool firstPictures = false) {
        const int before = _handsEnded;
        _drewCards = false;
        while (_handsEnded == before) {
            if (!waitFor([&] { return myTurn() || _handsEnded > before; }, 30000,
                         "the user's turn or the hand's end"))
                return false;
            if (_handsEnded > before) break;
            ActionManager *bar = tableDisplay()->actionBar();
            // The panel of the phase the hand is in.
            const int phase = table()->router()->gameManager()->gameState();
            if (phase == GameStates::OPENING) {
                if (firstPictures) shot("5-opening");
                tap(bar->openContainer()->open().green);
            } else if (phase == GameStates::DRAW) {
                for (int i : {3, 4})
                    tapCard(i);
                _drewCards = true;
                if (firstPictures) shot("6-draw");
                tap(bar->drawContainer()->draw().green);
            } else if (phase == GameStates::PLACE_BET) {
                BetActionContainer *bet = bar->betContainer();
                if (firstPictures) shot("7-betting");
                QGraphicsItem *check = bet->check().green;
                // "check" while nothing is due, else "call".
                const bool canCheck = check && check->isVisible() && check->isEnabled();
                tap(canCheck ? check : static_cast<QGraphicsItem *>(bet->callButton()));
            }
            if (!waitFor([&] { return !myTurn() || _handsEnded > before; }, GENEROUS_WAIT_MS,
                         "the move to be taken"))
                return false;
        }
        // The soak does not wait out the client's 5 s before its ready signal.
        if (fastReady && table()->router()->gameManager()->readyTimer()->isActive())
            table()->router()->gameManager()->readyTimer()->start(50);
        return true;
    }

    // Hands until one has ended with a showdown of cards; false after four without one.
    bool playToShowdown() {
        for (int hand = 0; hand < 4; ++hand) {
            if (!playHand(hand == 0)) return false;
            if (!_lastShowdown) continue;
            // The winner's cards turn face up.
            const bool shown = waitFor(
                [&] {
                    for (const QString &name : seatedHere()) {
                        Player *p = tableDisplay()->seatView(name);
                        if (p && p->isWinnerShown() && !p->isOwnSeat() &&
                            (p->isCardFaceDown(4) || p->cardAnimation(4)))
                            return false;
                    }
                    return true;
                },
                GENEROUS_WAIT_MS, "the winner's cards face up");
            return shown && check(_drewCards, "the user's exchanged cards") && shot("8-showdown");
        }
        return fail(QStringLiteral("four hands ended without a showdown"));
    }

    // From the lobby, the join button of the first table card in view.
    bool rejoin() {
        if (!waitFor([&] { return root->currentWindowId() == TabWindow::ROOM_WINDOW; }, GENEROUS_WAIT_MS,
                     "the lobby"))
            return false;
        partide::TableManager *carousel = lobby()->displayManager()->tableManager();
        CustomButton *join = nullptr;
        // The cards may still be fading in when the lobby comes back.
        if (!waitFor(
                [&] {
                    for (BaseWindow *card : carousel->cards())
                        if (auto *t = qobject_cast<partide::TableElementDisplay *>(card);
                            t && t->joinButton() && t->joinButton()->isVisible() && t->opacity() == 1) {
                            join = t->joinButton();
                            return true;
                        }
                    return false;
                },
                GENEROUS_WAIT_MS, "a join button in the lobby"))
            return false;
        tap(join);
        return waitFor([&] { return table() && root->currentWindowId() == TabWindow::GAME_WINDOW; },
                       GENEROUS_WAIT_MS, "the table after joining") &&
               seated();
    }

    // The stand-in closes the user's table connection; the table's error screen leads back to the lobby.
    bool serverDrop() {
        PokerTable *t = standin->site()->table(_tableNr());
        if (!check(t != nullptr, "the user's table at the stand-in")) return false;
        t->dropHuman(HeaderWindow::_userName);
        if (!waitFor([&] { return table()->errorWindow()->isVisible(); }, GENEROUS_WAIT_MS,
                     "the table's error screen"))
            return false;
        tap(table()->errorWindow()->closeButton());
        return waitFor([&] { return !table() && root->currentWindowId() == TabWindow::ROOM_WINDOW; },
                       GENEROUS_WAIT_MS, "the lobby after the error screen");
    }

    // Hands the user was dealt into that have ended.
    int handsEnded() const { return _handsEnded; }
    bool fastReady = false;
    bool gift = false; // the day's gift, which opens the slot machine after the login
    int botDelayMs = 150;
    int showdownMs = PokerTable::Timing().showdownMs;

    // The next opening turn is left to the turn timer: the client folds by itself.
    bool automaticMove() {
        const QString folds =
            QStringLiteral("Dealer: %1 %2").arg(HeaderWindow::_userName, Lang::getLang("renounce1_mes"));
        _dealerLines.clear();
        if (!waitFor(
                [&] {
                    return myTurn() && table()->router()->gameManager()->gameState() == GameStates::OPENING;
                },
                40000, "the user's next opening turn"))
            return false;
        // The stand-in folds a silent player only a grace after the turn: this
        // wait keeps its bound, which tells the client's own fold from that.
        return waitFor([&] { return _dealerLines.contains(folds); }, (TURN_SECONDS + 2) * 1000,
                       "the fold made by the turn timer");
    }

    bool chat(const QString &text) {
        DisplayManager *router = table()->router();
        // The chat icon's touch area, bottom left of the table.
        tapAt(router->mapToScene(QPointF(40, 380)));
        if (!waitFor([&] { return router->chatVisible(); }, GENEROUS_WAIT_MS, "the chat panel")) return false;
        joc::ChatManager *panel = router->chatPanel();
        panel->input()->setText(text);
        tap(panel->sendButton());
        const QString echoed = HeaderWindow::_userName + QStringLiteral(": ") + text;
        if (!waitFor([&] { return _chatLines.contains(echoed); }, GENEROUS_WAIT_MS,
                     "the chat line back from the table"))
            return false;
        shot("9-chat");
        // Left of the open panel, on the icon itself.
        tapAt(router->mapToScene(QPointF(12, 402)));
        return waitFor([&] { return !router->chatVisible(); }, GENEROUS_WAIT_MS, "the chat panel to close");
    }

    // The table's menu button, the lobby's tab, and "leave" on the overlay.
    bool leaveTable() {
        const QString name = HeaderWindow::_userName;
        if (!openTabMenu(table()->router()->mapToScene(QPointF(770, 40)))) return false;
        tap(root->tabMenu()->tabRow(TabWindow::ROOM_WINDOW));
        auto *overlay = qobject_cast<WantToLeaveGame *>(root->leaveTableOverlay());
        if (!check(overlay != nullptr, "the leave-table overlay")) return false;
        shot("10-leave-overlay");
        tap(overlay->leaveButton());
        if (!waitFor([&] { return root->currentWindowId() == TabWindow::ROOM_WINDOW && !table(); },
                     GENEROUS_WAIT_MS, "the lobby after leaving"))
            return false;
        return waitFor([&] { return !seatedAnywhere(name); }, GENEROUS_WAIT_MS,
                       "the stand-in to free the seat") &&
               shot("10-lobby");
    }

    // The header's menu button, the settings tab, and "Logout" on the settings screen.
    bool logout() {
        if (!openTabMenu(root->header()->mapToScene(HeaderWindow::menuTouchArea().center()))) return false;
        tap(root->tabMenu()->tabRow(TabWindow::SETTINGS_WINDOW));
        auto *settings = qobject_cast<SettingsWindow *>(root->screen(TabWindow::SETTINGS_WINDOW));
        if (!waitFor([&] { return root->currentWindowId() == TabWindow::SETTINGS_WINDOW && settings; },
                     GENEROUS_WAIT_MS, "the settings screen"))
            return false;
        // Its country list and notification status come back from the stand-in.
        if (!waitFor([&] { return !quarlixPoker::loadAnimation->isVisible(); }, GENEROUS_WAIT_MS,
                     "the settings' replies"))
            return false;
        shot("11-settings");
        tap(settings->logoutButton());
        return waitFor([&] { return root->currentWindowId() == TabWindow::LOGIN_WINDOW; }, GENEROUS_WAIT_MS,
                       "the login screen") &&
               check(HeaderWindow::_userName.isEmpty(), "the header is emptied") && shot("12-logout");
    }

    bool guestLogin() {
        tap(login()->guestButton());
        if (!waitFor([&] { return root->currentWindowId() == TabWindow::ROOM_LIST_WINDOW; }, GENEROUS_WAIT_MS,
                     "the guest's room list"))
            return false;
        return waitFor([&] { return HeaderWindow::_userName.startsWith(QStringLiteral("guest_")); },
                       GENEROUS_WAIT_MS, "the header to name the guest") &&
               shot("13-guest");
    }

    void stop() {
        if (root) root->handleLine(QStringLiteral("logout"));
        view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        standin.reset();
        root = nullptr;
        if (!_caFile.isEmpty()) QFile::remove(_caFile);
    }

    std::unique_ptr<Standin> standin;
    std::unique_ptr<GameView> view;
    quarlixPoker *root = nullptr;

    // What a screen of the road shows.
    LoginWindow *login() const { return qobject_cast<LoginWindow *>(root->screen(TabWindow::LOGIN_WINDOW)); }
    RoomWindow *rooms() const {
        return qobject_cast<RoomWindow *>(root->screen(TabWindow::ROOM_LIST_WINDOW));
    }
    LobbyWindow *lobby() const { return qobject_cast<LobbyWindow *>(root->screen(TabWindow::ROOM_WINDOW)); }
    GameWindow *table() {
        auto *g = qobject_cast<GameWindow *>(root->screen(TabWindow::GAME_WINDOW));
        if (g && g != _watched && g->router()) watch(g);
        return g;
    }
    TableDisplay *tableDisplay() {
        GameWindow *g = table();
        return g && g->router() && g->router()->gameManager() ? g->router()->gameManager()->display()
                                                              : nullptr;
    }
    Player *me() {
        TableDisplay *d = tableDisplay();
        return d ? d->seatView(HeaderWindow::_userName) : nullptr;
    }
    QGraphicsScene *scene() const { return root->scene(); }
    // Who sits at the user's table, as the stand-in has it.
    QStringList seatedHere() {
        PokerTable *t = standin->site()->table(_tableNr());
        return t ? t->seatedNames() : QStringList();
    }

protected:
    bool fail(const QString &why) {
        if (error.isEmpty()) error = why + QStringLiteral("; the table's last lines: ") + lastTableLines();
        return false;
    }
    bool check(bool ok, const char *what) {
        return ok || fail(QStringLiteral("not shown: %1").arg(QLatin1String(what)));
    }
    bool shot(const QString &step) {
        snapshot(step);
        return true;
    }
    bool waitFor(const std::function<bool()> &done, int ms, const char *what) {
        // A sanitized build on a loaded machine runs several times slower; the
        // waits only ever last that long when something is wrong.
#if defined(__SANITIZE_ADDRESS__)
        ms *= 4;
#endif
        QDeadlineTimer deadline(ms);
        while (!done() && !deadline.hasExpired()) {
            // Sleeps until something happens, at most 10 ms.
            QEventLoop loop;
            QTimer::singleShot(10, &loop, &QEventLoop::quit);
            loop.exec();
            // What the application's own loop would do between events: drop the screens let go of.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return done() || fail(QStringLiteral("waited %1 ms for %2").arg(ms).arg(QLatin1String(what)));
    }
    // A tap on a menu button, then the tab menu in place.
    bool openTabMenu(const QPointF &button) {
        tapAt(button);
        if (!waitFor([&] { return root->isTabMenuShown(); }, GENEROUS_WAIT_MS, "the tab menu")) return false;
        TabWindow *menu = root->tabMenu();
        return waitFor(
            [&] { return !menu->animation() || menu->animation()->state() == QAbstractAnimation::Stopped; },
            GENEROUS_WAIT_MS, "the tab menu to slide in");
    }
    void tapAt(QPointF at) {
        SceneInput::tap(scene(), at);
    }
    void tap(QGraphicsItem *item) {
        tapAt(item->mapToScene(item->boundingRect().center()));
    }
    void tapCard(int index) {
        Card *card = me()->cardView(index);
        for (QGraphicsItem *k : card->childItems())
            if (auto *area = dynamic_cast<HitArea *>(k)) {
                tap(area);
                return;
            }
        tap(card);
    }
    // The client shows the user's turn and the dealer waits for his move (the
    // action bar keeps its turn flag after an automatic move).
    bool myTurn() {
        TableDisplay *d = tableDisplay();
        const QString me = HeaderWindow::_userName;
        PokerTable *t = standin->site()->table(_tableNr());
        return d && d->actionBar()->isVisible() && d->actionBar()->isMyTurn() &&
               table()->router()->gameManager()->turn() == me && t && t->onTurn() == me;
    }
    int seatedBots() {
        int n = 0;
        for (const QString &name : seatedHere())
            n += name != HeaderWindow::_userName;
        return n;
    }
    int _tableNr() {
        for (const Site::Room &r : standin->site()->rooms())
            for (PokerTable *t : r.lobby->tables())
                if (t->seatOf(HeaderWindow::_userName) >= 0) return t->options().nr;
        return -1;
    }
    bool seatedAnywhere(const QString &name) {
        for (const Site::Room &r : standin->site()->rooms())
            for (PokerTable *t : r.lobby->tables())
                if (t->pointsOf(name) >= 0) return true;
        return false;
    }
    // The last lines of the tables the user sat at, for a failure's message.
    QString lastTableLines() const {
        return _tableLines.mid(std::max<qsizetype>(0, _tableLines.size() - 60)).join(QStringLiteral(" | "));
    }
    void hearTables() {
        for (const Site::Room &r : standin->site()->rooms())
            for (PokerTable *t : r.lobby->tables())
                QObject::connect(t, &PokerTable::lineBroadcast, t, [this, t](const QString &l) {
                    if (t->pointsOf(HeaderWindow::_userName) >= 0 || l.endsWith(HeaderWindow::_userName))
                        _tableLines.append(QStringLiteral("%1: %2").arg(t->options().nr).arg(l));
                });
    }
    void watch(GameWindow *g) {
        _watched = g;
        // A user who sits down as a hand starts watches it without cards: only a
        // hand that dealt him in counts.
        QObject::connect(g->router()->gameManager(), &GameManager::cardShown, g->router(),
                         [this](const QString &name, int, bool flip) {
                             if (!flip && name == HeaderWindow::_userName) _dealtIn = true;
                         });
        QObject::connect(g->router(), &DisplayManager::chatAdded, g->router(),
                         [this](const QString &line, bool counted) {
                             if (counted)
                                 _chatLines.append(line);
                             else
                                 _dealerLines.append(line);
                             const bool dealer = line.startsWith(QLatin1String("Dealer: "));
                             const bool uncontested =
                                 dealer && line.contains(Lang::getLang("won_uncontested"));
                             const bool shown = dealer && line.contains(QLatin1String(" won with "));
                             if ((uncontested || shown) && std::exchange(_dealtIn, false)) {
                                 _lastShowdown = !uncontested;
                                 ++_handsEnded;
                             }
                         });
    }

    QString _caFile;
    QStringList _tableLines;
    GameWindow *_watched = nullptr;
    QStringList _chatLines;
    QStringList _dealerLines;
    int _handsEnded = 0;   // of the hands that dealt the user in
    bool _dealtIn = false; // the user got cards in the hand running now
    bool _drewCards = false;
    bool _lastShowdown = false;
};
