/*
 * Declares a screen whose parts are made in build(), so the pointers to them are null before that.
 * Its two flags go from false to true and are not set back, which makes one instance good for one
 * connection.
 */
#pragma once

#include "util/BaseWindow.h"

#include <QTimer>

class ArtPiece;
class DisplayManager;
class ErrorWindow;
class SocketManager;
class TableWords;

// The table screen: its own connection to the socket server, the auth gate,
// the table (router and hand logic) and the error screen that ends it.
class GameWindow : public BaseWindow {
    Q_OBJECT
public:
    // The time between a rating of zero and the end of the table, in milliseconds.
    static constexpr int OUT_OF_POINTS_DELAY_MS = 5000;

    explicit GameWindow(const QString &a, const QString &c, QGraphicsItem *parent = nullptr);
    ~GameWindow() override;

    void closeConnections() override;
    void cleanUp() override;
    void updateLang() override;
    void activeChanged() override;

    // For tests.
    DisplayManager *router() const { return _displayManager; }
    ErrorWindow *errorWindow() const { return _errorWindow; }
    SocketManager *socket() const { return _socket; }
    ArtPiece *connectArt() const { return _connectArt; }
    ArtPiece *authArt() const { return _authArt; }
    QTimer *discTimer() { return &_discTimer; }
    bool authOK() const { return _authOK; }

    // Shared by all instances: constructing another table screen overwrites both values.
    static inline QString _a;
    static inline QString _c;

protected:
    void build() override;

private:
    void onSocketEvent(const GameEvent &event);
    void onData(const QString &text);
    void showError();
    void hideArts();
    void onDisconnectRequested(const QString &key);
    void onMyRating(const QString &scoreWord);
    void onDiscTimer();

    SocketManager *_socket = nullptr;
    // Each art is null before it is made and again once its stage is over.
    ArtPiece *_connectArt = nullptr;
    ArtPiece *_authArt = nullptr;
    DisplayManager *_displayManager = nullptr;
    TableWords *_words = nullptr;
    ErrorWindow *_errorWindow = nullptr;
    // True once the auth reply has come, whether it accepted or refused.
    bool _authOK = false;
    bool _connected = false;
    QTimer _discTimer;
};
