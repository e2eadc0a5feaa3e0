/*
 * Runs the lobby's server connection and turns its blank-separated lines into calls on the table
 * layout. It passes through stages: connecting, authenticating, and then reading lines as
 * commands, with the art or panel of each stage shown in turn. In the other direction the layout's
 * events are either data for the socket or commands handled here. Opening a table takes a web
 * request first, whose reply supplies the two words of the openGame command sent upward. A failed
 * or closed connection, or a refused login, brings up the error panel.
 */
#include "lobby/LobbyWindow.h"

#include "GameEvent.h"
#include "HeaderWindow.h"
#include "game/SocketManager.h"
#include "lobby/ErrorWindow.h"
#include "lobby/partide/DisplayManager.h"
#include "lobby/partide/GameProperties.h"
#include "lobby/partide/TableOptions.h"
#include "quarlixPoker.h"
#include "util/ArtPiece.h"
#include "util/AssetClasses.h"
#include "util/BuildSettings.h"
#include "util/WebClient.h"
#include "util/XmlDoc.h"

#include <limits>

using partide::GameProperties;
using partide::ServerNumber;
using partide::TableOptions;

LobbyWindow::LobbyWindow(const QString &a, const QString &c, const QString &playNow, QGraphicsItem *parent)
    : BaseWindow(parent), _myA(a), _myC(c), _goAndPlay(playNow == QLatin1String("1")) {
    _a = a;
    _c = c;
    // The play-now window counts from here: connecting and authenticating use it up.
    _goAndPlayTimer.setSingleShot(true);
    // Running out only drops the wish to play at once; the lobby itself goes on as usual.
    connect(&_goAndPlayTimer, &QTimer::timeout, this, [this] { _goAndPlay = false; });
    _goAndPlayTimer.start(PLAY_NOW_MS);
}

LobbyWindow::~LobbyWindow() = default;

void LobbyWindow::build() {
    _displayMan = new partide::DisplayManager;
    _displayMan->setParentItem(this);
    _displayMan->ensureBuilt();
    // Built now but kept hidden until the server accepts the login.
    _displayMan->hide();
    // The socket manager is made further down; the handler reads the member when an event comes,
    // not now.
    connect(_displayMan, &BaseWindow::gameEvent, this, [this](const GameEvent &e) {
        if (e.type == GameEvent::Send_Data)
            _socketMan->sendData(e.data);
        else if (e.type == GameEvent::Game_Data)
            onGameData(e.data);
    });

    _connectMc = AssetClasses::create(QStringLiteral("Connect_Class"), this);
    _connectMc->setPos(0, 0);

    // The credentials of this lobby, fixed now: a later lobby's never reach this socket.
    _socketMan = new SocketManager([a = _myA, c = _myC] { return SocketManager::Credentials(a, c); }, this);
    connect(_socketMan, &SocketManager::gameEvent, this, &LobbyWindow::onSocketEvent);

    _errorWindow = new partide::ErrorWindow;
    _errorWindow->setParentItem(this);
    _errorWindow->ensureBuilt();
    _errorWindow->hide();
    connect(_errorWindow, &BaseWindow::gameEvent, this, [this](const GameEvent &e) {
        if (e.type == GameEvent::Game_Data) onGameData(e.data);
    });

    const BuildSettings &s = BuildSettings::current();
    // Started last, when the handlers are connected and the error panel exists, so even an
    // immediate failure has somewhere to show.
    _socketMan->connect(s.socketHost, s.socketPort);
}

void LobbyWindow::onSocketEvent(const GameEvent &event) {
    if (event.type == GameEvent::Connected) {
        // A repeated event would otherwise create a second piece of authentication art over the
        // first.
        if (_connected) return;
        _connected = true;
        delete _connectMc;
        _connectMc = nullptr;
        _authMc = AssetClasses::create(QStringLiteral("Auth_Class"), this);
        _authMc->setPos(0, 0);
    } else if (event.type == GameEvent::Data_Received) {
        if (_connected) onData(event.data);
    } else if (event.type == GameEvent::Connection_Closed || event.type == GameEvent::Connection_Error) {
        showError();
    }
}

// Can come at any stage. Art of a finished stage has been deleted and its pointer set to null,
// hence the checks; the panel was made after the layout and so lies above it.
void LobbyWindow::showError() {
    if (_connectMc) _connectMc->hide();
    if (_authMc) _authMc->hide();
    if (_errorWindow) _errorWindow->show();
}

void LobbyWindow::onData(const QString &text) {
    if (_authOK) {
        parseMessage(text);
        return;
    }
    // Lines that come before the answer to the login are dropped. The first one containing "auth"
    // decides, and from then on each text goes to parseMessage().
    if (!text.contains(QLatin1String("auth"))) return;
    _authOK = true;
    delete _authMc;
    _authMc = nullptr;
    if (text.contains(QLatin1String("auth ok"))) {
        // The properties come in the same text as the acceptance and are read before the refresh,
        // so the layout is not drawn from old ones.
        GameProperties::parseXml(text);
        _displayMan->show();
        _displayMan->refreshDisplay();
    } else {
        // Refused: the connection stays and its lines go on into the hidden layout.
        showError();
    }
}

// The first word picks the command and the others are taken by position. Splitting gives at least
// one word even for an empty line, so first() has something to return. For example, "alatura 7
// player1" becomes joinTable with "player1" and 7: the name comes last in the line but first in
// the call.
void LobbyWindow::parseMessage(const QString &line) {
    const QStringList words = line.split(QLatin1Char(' '));
    auto word = [&words](qsizetype i) { return ServerNumber::wordAt(words, i); };
    auto text = [&words](int i) { return words.value(i); };
    // A trailing or doubled blank leaves an empty word where a player's name
    // belongs: it names nobody.
    auto named = [&words](int i) { return !words.value(i).isEmpty(); };
    const QString &command = words.first();

    if (command == QLatin1String("creeaza")) {
        // The table is added to the layout before it is weighed for playing at once, so it is
        // listed whether or not it gets opened.
        const TableOptions options = TableOptions::fromWords(words);
        _displayMan->createTable(options);
        playNow(options);
    } else if (command == QLatin1String("parametrii")) {
        _displayMan->setTableParams(TableOptions::fromWords(words));
    } else if (command == QLatin1String("sterge")) {
        _displayMan->deleteTable(ServerNumber::leadingInt(word(1)));
    } else if (command == QLatin1String("alatura")) {
        if (named(2)) _displayMan->joinTable(text(2), ServerNumber::leadingInt(word(1)));
    } else if (command == QLatin1String("pleaca")) {
        if (named(2)) _displayMan->leaveTable(text(2), ServerNumber::leadingInt(word(1)));
    } else if (command == QLatin1String("invita")) {
        if (named(2)) _displayMan->invitePlayer(text(2), ServerNumber::leadingInt(word(1)));
    } else if (command == QLatin1String("eAici")) {
        if (!named(1)) return;
        const std::optional<double> rating = ServerNumber::leadingReal(word(2));
        // The user's points first, so the cards are weighed with them.
        if (GameProperties::isUser(text(1))) GameProperties::_myRating = rating;
        // Level stands before kind in the line but after it in the call. A line without a sixth
        // word gets level 2; with one, its leading number counts, or 0 if it has none.
        const int level = words.size() > 5 ? int(ServerNumber::leadingInt(word(5)).value_or(0)) : 2;
        const int kind = int(ServerNumber::leadingInt(word(6)).value_or(0));
        _displayMan->addPlayer(text(1), rating, text(3), text(4), kind, level);
    } else if (command == QLatin1String("nuEAici")) {
        _displayMan->removePlayer(text(1));
    } else if (command == QLatin1String("rating")) {
        const std::optional<double> rating = ServerNumber::leadingReal(word(2));
        if (GameProperties::isUser(text(1))) GameProperties::_myRating = rating;
        _displayMan->changeScore(text(1), rating);
    } else if (command == QLatin1String("chat")) {
        // Cut from the raw line and not rejoined from the words, so the message keeps its own
        // blanks: "chat a  b" shows "a  b" with both. A bare "chat" shows an empty message.
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        _displayMan->showChatMessage(blank < 0 ? QString() : line.mid(blank + 1));
    } else if (command == QLatin1String("ping")) {
        _socketMan->sendData(QStringLiteral("pong"));
    } else if (command == QLatin1String("deconecteaza")) {
        // The text is set before the connection is dropped, so the panel already has the reason
        // when a close event shows it. Without a key the earlier text stays.
        if (!text(1).isEmpty()) _errorWindow->setErrorMessage(text(1));
        _socketMan->disConnect();
    }
    // "incepe", "termina", "deconectat", "neconectat", "gazda", "privateChat",
    // "indicatie" and anything else change nothing in the lobby.
}

// Opens the first new table whose extra value is below ten times the user's points. With 150
// points the bound is 1500: a table at 1499 is opened, one at 1500 is passed over. If either
// number cannot be read the table is skipped and the wish stays for the next one.
void LobbyWindow::playNow(const TableOptions &options) {
    if (!_goAndPlay) return;
    const std::optional<qint64> extra = ServerNumber::leadingInt(options.extra);
    const std::optional<qint64> points = ServerNumber::leadingInt(HeaderWindow::_userRating);
    // Ten times points beyond 64 bits is no number, as the points themselves would be.
    constexpr qint64 top = std::numeric_limits<qint64>::max() / 10;
    // The order matters: the presence checks come before the values are read, and the bounds on
    // the points before the product, which therefore cannot overflow.
    if (!extra || !points || *points > top || *points < -top || *extra >= 10 * *points) return;
    // Cleared before the request goes out, so the next "creeaza" line cannot open a second table.
    _goAndPlay = false;
    _goAndPlayTimer.stop();
    // The server's own rated word goes on as it came.
    openGame({QStringLiteral("openGame"), TableOptions::text(options.nr), TableOptions::text(options.tp),
              TableOptions::text(options.tm), TableOptions::text(options.rtd),
              TableOptions::text(options.extra)});
}

// Takes commands from both the layout and the error panel. Opening a game is dealt with here,
// closing a window is passed upward unchanged, and other commands are dropped.
void LobbyWindow::onGameData(const QString &line) {
    const QStringList words = line.split(QLatin1Char(' '));
    if (words.first() == QLatin1String("openGame"))
        openGame(words);
    else if (words.first() == QLatin1String("closeWindow"))
        sendGameData(line);
}

void LobbyWindow::openGame(const QStringList &words) {
    // Words are taken by position, with the command itself at 0, which is why playNow() puts
    // "openGame" at the head of its list. A missing word is sent as an empty field.
    const FormFields fields = {{QStringLiteral("cid"), quarlixPoker::cid},
                               {QStringLiteral("gameName"), QStringLiteral("poker")},
                               {QStringLiteral("camera"), GameProperties::_camera},
                               {QStringLiteral("numarJoc"), words.value(1)},
                               {QStringLiteral("tp"), words.value(2)},
                               {QStringLiteral("tm"), words.value(3)},
                               {QStringLiteral("rated"), words.value(4)},
                               {QStringLiteral("clr"), words.value(5)},
                               {QStringLiteral("mobileType"), QStringLiteral("3")}};
    // Held until the request ends, also when the lobby is dropped before.
    const std::shared_ptr<BusyHold> hold = quarlixPoker::holdBusy();
    WebClient::instance().post(BuildSettings::siteAddress(QStringLiteral("/mobile/open-game")), fields, this,
                               [this, hold](bool ok, const QString &reply) {
                                   // Comes before the early returns, so a failed request or an
                                   // unusable reply also frees the busy indicator.
                                   hold->release();
                                   if (!ok) {
                                       sendGameData(QStringLiteral("checkConnection"));
                                       return;
                                   }
                                   const XmlDoc doc(reply);
                                   if (!doc.isValid()) return;
                                   // Trimmed: a line break would reach the table's raw auth line;
                                   // a blank inside would shift the command's words.
                                   const QString a = doc.text(QStringLiteral("a")).trimmed();
                                   const QString c = doc.text(QStringLiteral("c")).trimmed();
                                   if (!GameEvent::isCommandWord(a) || !GameEvent::isCommandWord(c)) return;
                                   sendGameData(QStringLiteral("openGame ") + a + QLatin1Char(' ') + c);
                               });
}

// Ends the connection but leaves the signals connected, unlike cleanUp(), so a close event can
// still bring up the error panel. Before the build there is no socket and nothing happens.
void LobbyWindow::closeConnections() {
    if (_socketMan) _socketMan->disConnect();
}

void LobbyWindow::cleanUp() {
    if (_socketMan) {
        // Also while still connecting: a dropped lobby never authenticates later.
        _socketMan->abort();
        disconnect(_socketMan, nullptr, this, nullptr);
    }
    if (_displayMan) {
        _displayMan->cleanUp();
        disconnect(_displayMan, nullptr, this, nullptr);
    }
    if (_errorWindow) {
        _errorWindow->cleanUp();
        disconnect(_errorWindow, nullptr, this, nullptr);
    }
    // Stops playing at once as well, so no table is opened on behalf of a lobby that is going
    // away.
    _goAndPlayTimer.stop();
    _goAndPlay = false;
}

// May be called before the build, when there is no layout to relabel.
void LobbyWindow::updateLang() {
    if (_displayMan) _displayMan->updateLang();
}
