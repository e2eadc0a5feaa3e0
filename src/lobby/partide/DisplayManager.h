#pragma once

#include "lobby/partide/TableOptions.h"
#include "util/BaseWindow.h"
#include "util/NextTurn.h"

#include <QStringList>

class ArtPiece;
class CustomButton;
class CustomYellowButton;
class HitArea;
class QGraphicsPathItem;
class QGraphicsRectItem;
class TextBox;

namespace partide {

class ChatManager;
class PlayerManager;
class TableManager;
class WindowManager;

// The lobby area under the header: carousel, players online, chat and
// dialogs. It takes the operations the lobby screen reads from the server
// and routes the command lines its parts raise among them.
class DisplayManager : public BaseWindow {
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 800;
    static constexpr qreal HEIGHT = 430;

    explicit DisplayManager(QGraphicsItem *parent = nullptr);

    void createTable(const TableOptions &options);
    void deleteTable(std::optional<qint64> nr);
    void joinTable(const QString &name, std::optional<qint64> nr);
    void leaveTable(const QString &name, std::optional<qint64> nr);
    void setTableParams(const TableOptions &options);
    void invitePlayer(const QString &name, std::optional<qint64> nr);
    void addPlayer(const QString &name, std::optional<double> rating, const QString &third,
                   const QString &country, int kind, int level);
    void removePlayer(const QString &name);
    void changeScore(const QString &name, std::optional<double> score);
    void showChatMessage(const QString &text);
    void refreshDisplay();
    void updateLang() override;
    void cleanUp() override;

    // A command line of the carousel or a dialog.
    void onGameData(const QString &line);
    // A status command of the chat; nothing else in it is read.
    void onStatusCommand(const QString &command);
    void toggleChat();

    bool isStaff(const QString &name) const { return _adminArray.contains(name); }
    QString unreadText() const { return _unread; }
    PlayerManager *playerManager() const { return _playerManager; }
    TableManager *tableManager() const { return _tableManager; }
    ChatManager *chatManager() const { return _chatManager; }
    WindowManager *windowManager() const { return _windowManager; }
    CustomButton *createButton() const { return _createButton; }
    CustomYellowButton *closeButton() const { return _closeButton; }
    HitArea *chatTap() const { return _chatTap; }
    TextBox *chatText() const { return _chatText; }
    QGraphicsPathItem *chatBadge() const { return _chatBadge; }
    QGraphicsRectItem *tableMask() const { return _tableMask; }

protected:
    void build() override;

private:
    void relayUp(BaseWindow *part);
    void showUnread();

    QStringList _adminArray;
    PlayerManager *_playerManager = nullptr;
    TableManager *_tableManager = nullptr;
    ChatManager *_chatManager = nullptr;
    WindowManager *_windowManager = nullptr;
    CustomButton *_createButton = nullptr;
    CustomYellowButton *_closeButton = nullptr;
    ArtPiece *_chatIcon = nullptr;
    TextBox *_chatText = nullptr;
    QGraphicsPathItem *_chatBadge = nullptr;
    HitArea *_chatTap = nullptr;
    HitArea *_iconTap = nullptr;
    QGraphicsRectItem *_tableMask = nullptr;
    QString _unread;
    // A burst of lines redraws the count once.
    NextTurn _unreadSoon{this, [this] { showUnread(); }};
};

} // namespace partide
