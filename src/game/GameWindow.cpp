/*
 * Runs one table from connecting to the error panel that ends it. build() makes the parts, hides
 * the table and the panel, and opens the connection last. Socket events then arrive in
 * onSocketEvent(): the connection swaps one art for another, the first text holding "auth" decides
 * between table and error panel, and later texts go to the word dispatcher. A disconnect request
 * and the out-of-points timer both set the panel's message and then close the socket, whose
 * closing event shows the panel.
 */
#include "game/GameWindow.h"

#include "GameEvent.h"
#include "HeaderWindow.h"
#include "game/ErrorWindow.h"
#include "game/SocketManager.h"
#include "game/TableWords.h"
#include "game/joc/DisplayManager.h"
#include "game/joc/GameProperties.h"
#include "util/AdmobWrapper.h"
#include "util/AssetClasses.h"
#include "util/BuildSettings.h"

GameWindow::GameWindow(const QString &a, const QString &c, QGraphicsItem *parent) : BaseWindow(parent) {
    // These are statics that the default SocketManager reads when it connects, so they must be set
    // before build() runs.
    _a = a;
    _c = c;
    _discTimer.setSingleShot(true);
    _discTimer.setInterval(OUT_OF_POINTS_DELAY_MS);
    connect(&_discTimer, &QTimer::timeout, this, &GameWindow::onDiscTimer);
}

GameWindow::~GameWindow() = default;

void GameWindow::build() {
    // Made, then placed: a screen builds itself when it joins the scene.
    _displayManager = new DisplayManager;
    _displayManager->setParentItem(this);
    connect(_displayManager, &BaseWindow::gameEvent, this, [this](const GameEvent &e) {
        if (e.type == GameEvent::Send_Data)
            _socket->sendData(e.data);
        else if (e.type == GameEvent::Game_Data)
            sendGameData(e.data);
    });
    // Stays hidden until the auth reply is accepted in onData().
    _displayManager->hide();
    _words = new TableWords(_displayManager, this);
    connect(_words, &TableWords::ping, this, [this] { _socket->sendData(QStringLiteral("pong")); });
    connect(_words, &TableWords::disconnectRequested, this, &GameWindow::onDisconnectRequested);
    connect(_words, &TableWords::myRating, this, &GameWindow::onMyRating);

    _connectArt = AssetClasses::create(QStringLiteral("Connect_Class"), this);
    _connectArt->setPos(0, 0);

    _socket = new SocketManager(this);
    connect(_socket, &SocketManager::gameEvent, this, &GameWindow::onSocketEvent);

    _errorWindow = new ErrorWindow;
    _errorWindow->setParentItem(this);
    connect(_errorWindow, &BaseWindow::gameEvent, this, [this](const GameEvent &e) {
        if (e.type == GameEvent::Game_Data) sendGameData(e.data);
    });
    _errorWindow->hide();

    const BuildSettings &s = BuildSettings::current();
    // This is the socket client's own connect(), not QObject's. It comes last so that the
    // listeners and the error panel are in place before the first event.
    _socket->connect(s.socketHost, s.socketPort);
}

void GameWindow::onSocketEvent(const GameEvent &event) {
    if (event.type == GameEvent::Connected) {
        // A second Connected event would create another auth art and lose the pointer to the
        // first.
        if (_connected) return;
        _connected = true;
        if (_connectArt) {
            delete _connectArt;
            _connectArt = nullptr;
        }
        _authArt = AssetClasses::create(QStringLiteral("Auth_Class"), this);
        _authArt->setPos(0, 0);
    } else if (event.type == GameEvent::Data_Received) {
        if (_connected) onData(event.data);
    } else if (event.type == GameEvent::Connection_Closed || event.type == GameEvent::Connection_Error) {
        // The auth art is added after the error panel, and at equal depth a later sibling lies on
        // top, so the arts are hidden before the panel shows.
        hideArts();
        showError();
    }
}

void GameWindow::hideArts() {
    // Either art may be null here, because each is deleted once its stage has passed.
    if (_connectArt) _connectArt->hide();
    if (_authArt) _authArt->hide();
}

void GameWindow::showError() {
    if (_errorWindow) _errorWindow->show();
}

void GameWindow::onData(const QString &text) {
    // Past the gate a text goes straight to the dispatcher, even if it happens to contain "auth".
    if (_authOK) {
        _words->dispatch(text);
        return;
    }
    // Anything that comes before the auth reply is dropped.
    if (!text.contains(QLatin1String("auth"))) return;
    // Set for a refusal as well: it records that the reply came, not that it was accepted.
    _authOK = true;
    if (_authArt) {
        delete _authArt;
        _authArt = nullptr;
    }
    // A reply whose document cannot be read is a refusal: nothing else would
    // ever show the user a way off the table.
    if (text.contains(QLatin1String("auth ok")) && GameProperties::parseXml(text))
        _displayManager->show();
    else
        showError();
}

void GameWindow::onDisconnectRequested(const QString &key) {
    hideArts();
    // The message goes in before the close, because disConnect() raises its event during the call
    // and the panel shows at once. An empty key keeps the text the panel already has.
    if (!key.isEmpty()) _errorWindow->setErrorMessage(key);
    _socket->disConnect();
}

// Passes the new points on to the header and, at zero, starts the wait that ends the table. A
// running wait is not started again: zeros at 0 s and 3 s still fire the timer at 5 s.
void GameWindow::onMyRating(const QString &scoreWord) {
    // A control character would travel inside the header's command line.
    if (GameEvent::isCommandWord(scoreWord))
        sendGameData(QStringLiteral("userDataChanged ") + HeaderWindow::_userName + QLatin1Char(' ') +
                     scoreWord + QLatin1Char(' ') + HeaderWindow::_userLevel + QLatin1Char(' ') +
                     HeaderWindow::_userCountry + QLatin1Char(' ') + HeaderWindow::_userEmail);
    // Only a real zero: a word that is no number must not end the table.
    if (GameProperties::readScore(scoreWord) == 0 && !_discTimer.isActive()) _discTimer.start();
}

void GameWindow::onDiscTimer() {
    // Set ahead of the close for the same reason as in onDisconnectRequested(); it also starts the
    // countdown on the Close button.
    _errorWindow->setErrorMessage(ErrorWindow::OUT_OF_POINTS);
    _socket->disConnect();
    _discTimer.stop();
    AdmobWrapper::showInterstitial();
}

void GameWindow::closeConnections() {
    // While the listeners are attached, closing a live connection also brings up the error panel;
    // after cleanUp() it closes silently.
    if (_socket) _socket->disConnect();
}

// The pointers are null until build(), so each is checked and an unbuilt screen can be cleaned up
// too. The socket is silenced but not closed here; closeConnections() does that.
void GameWindow::cleanUp() {
    if (_socket) {
        _socket->cleanUp();
        disconnect(_socket, nullptr, this, nullptr);
    }
    if (_displayManager) {
        _displayManager->cleanUp();
        disconnect(_displayManager, nullptr, this, nullptr);
    }
    if (_errorWindow) {
        _errorWindow->cleanUp();
        disconnect(_errorWindow, nullptr, this, nullptr);
    }
    if (_words) disconnect(_words, nullptr, this, nullptr);
    // A pending out-of-points wait would otherwise still fire and show an advert after the
    // clean-up.
    _discTimer.stop();
}

void GameWindow::updateLang() {
    if (_displayManager) _displayManager->updateLang();
}

void GameWindow::activeChanged() {
    if (_displayManager) _displayManager->activeChanged();
}
