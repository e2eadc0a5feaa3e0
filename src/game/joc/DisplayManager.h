#pragma once

#include "util/BaseWindow.h"
#include "util/NextTurn.h"

class GameManager;
namespace joc {
class ChatManager;
}
class TextBox;
class HitArea;

// The table's visible content and its router: every server word reaches the
// hand logic and the chat through here, and the lines of the children for the
// server and the command bus leave through here.
class DisplayManager : public BaseWindow {
    Q_OBJECT
public:
    explicit DisplayManager(QGraphicsItem *parent = nullptr);
    ~DisplayManager() override;

    void addPlayer(const QString &name, double score, bool spectator = false);
    void removePlayer(const QString &name, bool spectator = false);
    void displayChatMessage(const QString &line);
    void showGameHost(const QString &name);
    void currentTurn(const QString &name);
    void lastMove(const QString &move);
    void gameStart();
    void gameWinner(const QString &name);
    void gameDraw(const QString &names);
    void updateScore(const QString &name, double score);
    void messageFromServer(const QString &text);
    void sitDown(const QString &name, int seat);
    void getUpFromSeat(const QString &name);
    void wantToPlay(const QString &name);
    void sitOut(const QString &name);
    void playerReady(const QString &name);
    void activeChanged() override;
    void updateLang() override;
    void cleanUp() override;

    // Taps.
    void toggleChat();
    void menuTapped();

    GameManager *gameManager() const { return _gameManager; }
    joc::ChatManager *chatPanel() const { return _chat; }
    bool handStartSeen() const { return _handStartSeen; }
    bool chatVisible() const { return _chatVisible; }
    QString unreadText() const { return _unread > 0 ? QString::number(_unread) : QString(); }
    TextBox *unreadLabel() const { return _unreadLabel; }

signals:
    // A line for the table chat; counted lines raise the unread counter.
    void chatAdded(const QString &line, bool counted);
    void chatVisibilityChanged(bool visible);

protected:
    void build() override;

private:
    void addToChat(const QString &line, bool counted);
    void replaySummary(const QString &line);
    void onGameEvent(const GameEvent &event);
    void showUnread();

    GameManager *_gameManager = nullptr;
    joc::ChatManager *_chat = nullptr;
    bool _handStartSeen = false;
    bool _chatVisible = false;
    int _unread = 0;
    // A burst of lines redraws the counter once.
    NextTurn _unreadSoon{this, [this] { showUnread(); }};
    TextBox *_unreadLabel = nullptr;
    HitArea *_chatTap = nullptr;
    HitArea *_menuTap = nullptr;
};
