#pragma once

#include "util/BaseWindow.h"

#include <QStringList>
#include <QTimer>

class ArtPiece;
class SocketManager;

namespace partide {
class DisplayManager;
class ErrorWindow;
struct TableOptions;
} // namespace partide

// The lobby screen of one room: its own connection to the socket server, the
// auth gate, the server words turned into calls on the lobby layout, the
// play-now rule, and the open-game request that turns a chosen table into a
// table screen.
class LobbyWindow : public BaseWindow {
    Q_OBJECT
public:
    static constexpr int PLAY_NOW_MS = 4000;

    explicit LobbyWindow(const QString &a, const QString &c, const QString &playNow,
                         QGraphicsItem *parent = nullptr);
    ~LobbyWindow() override;

    void closeConnections() override;
    void cleanUp() override;
    void updateLang() override;

    // One decoded server message.
    void onData(const QString &text);
    // A command line of the layout.
    void onGameData(const QString &line);

    // For tests.
    partide::DisplayManager *displayManager() const { return _displayMan; }
    partide::ErrorWindow *errorWindow() const { return _errorWindow; }
    SocketManager *socket() const { return _socketMan; }
    ArtPiece *connectArt() const { return _connectMc; }
    ArtPiece *authArt() const { return _authMc; }
    QTimer *goAndPlayTimer() { return &_goAndPlayTimer; }
    bool goAndPlay() const { return _goAndPlay; }
    bool authOK() const { return _authOK; }

    static inline QString _a;
    static inline QString _c;

protected:
    void build() override;

private:
    void onSocketEvent(const GameEvent &event);
    void parseMessage(const QString &line);
    void playNow(const partide::TableOptions &options);
    void openGame(const QStringList &words);
    void showError();

    const QString _myA;
    const QString _myC;
    bool _authOK = false;
    bool _connected = false;
    bool _goAndPlay = false;
    QTimer _goAndPlayTimer;
    SocketManager *_socketMan = nullptr;
    ArtPiece *_connectMc = nullptr;
    ArtPiece *_authMc = nullptr;
    partide::DisplayManager *_displayMan = nullptr;
    partide::ErrorWindow *_errorWindow = nullptr;
};
