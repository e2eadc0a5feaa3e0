/*
 * Builds the lobby's parts and passes words between them. Operations from the lobby screen come in
 * as method calls and go to the table, player, chat or window manager; some combine two of them,
 * such as a join that looks up the player's score. Command lines raised by the carousel and the
 * dialogs come back through relayUp into onGameData, which runs them here or passes them up, while
 * status lines of the chat enter at onStatusCommand. The operations use the parts without null
 * checks, so build has to run first.
 */
#include "lobby/partide/DisplayManager.h"

#include "TabWindow.h"
#include "lobby/partide/ChatManager.h"
#include "lobby/partide/GameProperties.h"
#include "lobby/partide/PlayerManager.h"
#include "lobby/partide/TableManager.h"
#include "lobby/partide/WindowManager.h"
#include "util/AssetClasses.h"
#include "util/BuildSettings.h"
#include "util/CustomButton.h"
#include "util/CustomYellowButton.h"
#include "util/HitArea.h"
#include "util/Lang.h"
#include "util/TextBox.h"
#include "util/Util.h"

#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QPainterPath>
#include <QPen>
#include <initializer_list>

namespace partide {

namespace {
constexpr qreal LIST_X = 575;
constexpr qreal BUTTON_X = 586, CREATE_Y = 250, LEAVE_Y = 335, BUTTON_W = 208, BUTTON_H = 75;
constexpr qreal CHAT_Y = 245;
constexpr qreal TAP_X = 0, TAP_Y = 355, TAP_SIZE = 75;
constexpr qreal ICON_SIZE = 25;
constexpr qreal BADGE_MIN_WIDTH = 17; // covers the icon's three dots
} // namespace

DisplayManager::DisplayManager(QGraphicsItem *parent)
    : BaseWindow(parent), _adminArray(BuildSettings::current().staffNames) {}

// Siblings stack in the order they are added, so the order here decides what covers what: the chat
// lies over the carousel, and the dialogs, added last, over everything.
void DisplayManager::build() {
    AssetClasses::create(QStringLiteral("Login_Background"), this)->setSize(WIDTH, HEIGHT);

    _playerManager = new PlayerManager;
    _playerManager->setPos(LIST_X, 0);
    _playerManager->setParentItem(this);

    _tableMask =
        new QGraphicsRectItem(0, 0, TableManager::TABLE_WIDTH + 17, TableManager::TABLE_HEIGHT + 5, this);
    _tableMask->setPos(3, 3);
    _tableMask->setPen(Qt::NoPen);
    _tableMask->setBrush(Qt::NoBrush);
    _tableMask->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    _tableMask->setFlag(QGraphicsItem::ItemHasNoContents);
    _tableManager = new TableManager;
    _tableManager->setParentItem(_tableMask);
    relayUp(_tableManager);

    _chatManager = new ChatManager;
    _chatManager->setPos(0, CHAT_Y);
    // Hidden before it gets its parent, so the chat starts closed and new messages count as unread
    // until it is toggled.
    _chatManager->hide();
    _chatManager->setParentItem(this);
    // Only text to send goes up from the chat. Unlike relayUp, this does not force a build, since
    // ChatManager keeps early lines itself.
    connect(_chatManager, &BaseWindow::gameEvent, this, [this](const GameEvent &e) {
        if (e.type == GameEvent::Send_Data) sendSendData(e.data);
    });
    connect(_chatManager, &ChatManager::statusCommand, this, &DisplayManager::onStatusCommand);

    const qreal iconX = TAP_X + (TAP_SIZE - ICON_SIZE) / 2, iconY = TAP_Y + (TAP_SIZE - ICON_SIZE) / 2;
    _chatIcon = AssetClasses::create(QStringLiteral("ChatSpeakIcon"), this);
    _chatIcon->setSize(ICON_SIZE, ICON_SIZE);
    _chatIcon->setPos(iconX, iconY);
    // White on the icon's white dots would not read: the count stands on a dark badge.
    _chatBadge = new QGraphicsPathItem(this);
    _chatBadge->setBrush(QColor(0xB0, 0x1C, 0x1C));
    _chatBadge->setPen(Qt::NoPen);
    _chatBadge->hide();
    _chatText = Util::createTextBox(iconX, iconY + 4, ICON_SIZE, 16, true,
                                    TextFormat(Fonts::Bold, 10, Qt::white, true), false, this);
    _chatText->setAlignment(Qt::AlignHCenter);
    // The square sits under the open panel, so the panel keeps its own taps;
    // the icon itself stays a target above it.
    _chatTap = Util::createHitArea(TAP_X, TAP_Y, int(TAP_SIZE), int(TAP_SIZE), this);
    // stackBefore works only between siblings, so the chat must already be a child of this item.
    _chatTap->stackBefore(_chatManager);
    _iconTap = Util::createHitArea(iconX - 5, iconY - 5, int(ICON_SIZE + 10), int(ICON_SIZE + 10), this);
    connect(_chatTap, &HitArea::clicked, this, &DisplayManager::toggleChat);
    connect(_iconTap, &HitArea::clicked, this, &DisplayManager::toggleChat);

    _createButton = new CustomButton(this);
    _createButton->setSize(BUTTON_W, BUTTON_H);
    _createButton->setPos(BUTTON_X, CREATE_Y);
    // _windowManager is assigned further down; the lambda reads it through this at click time,
    // when it is set.
    connect(_createButton, &CustomButton::clicked, this, [this] { _windowManager->showWindow(); });
    _closeButton = new CustomYellowButton(this);
    _closeButton->setSize(BUTTON_W, BUTTON_H);
    _closeButton->setPos(BUTTON_X, LEAVE_Y);
    connect(_closeButton, &CustomYellowButton::clicked, this,
            [this] { sendGameData(QStringLiteral("closeWindow ") + TabWindow::ROOM_WINDOW); });

    _windowManager = new WindowManager;
    _windowManager->setParentItem(this);
    relayUp(_windowManager);
    updateLang();
}

// Builds the part now and feeds its command lines to onGameData. Its other event types go no
// further here.
void DisplayManager::relayUp(BaseWindow *part) {
    part->ensureBuilt();
    connect(part, &BaseWindow::gameEvent, this, [this](const GameEvent &e) {
        if (e.type == GameEvent::Game_Data) onGameData(e.data);
    });
}

void DisplayManager::onGameData(const QString &line) {
    const QStringList w = line.split(QLatin1Char(' '));
    const QString command = w.value(0);
    // A status command is only ever a status: a sender named like a command
    // must not make every client in the room run it.
    if (w.value(1) == QLatin1String("/status")) {
        // For example, "openGame /status away" from a sender called openGame ends here, not in the
        // branch below.
        onStatusCommand(line);
    } else if (command == QLatin1String("openGame")) {
        // Goes up unchanged; opening a table is the work of the lobby screen, not of the layout.
        sendGameData(line);
    } else if (command == QLatin1String("invitePlayer")) {
        _tableManager->invitePlayer(ServerNumber::leadingInt(w.value(1)));
    } else if (command == QLatin1String("openCreateTableWindow")) {
        _windowManager->showWindow();
    }
}

void DisplayManager::onStatusCommand(const QString &command) {
    const QStringList w = command.split(QLatin1Char(' '));
    // "ana /status away now" sets ana to away; words after the third are dropped.
    if (w.value(1) == QLatin1String("/status")) _playerManager->changePlayerStatus(w.value(0), w.value(2));
}

void DisplayManager::toggleChat() {
    _chatManager->setVisible(!_chatManager->isVisible());
    // Opening and closing both reset the count. The badge is redrawn at once rather than through
    // _unreadSoon, so it disappears together with the toggle.
    _unread.clear();
    showUnread();
}

void DisplayManager::showUnread() {
    _chatText->setText(_unread);
    _chatBadge->setVisible(!_unread.isEmpty());
    if (_unread.isEmpty()) return;
    // The count's line box with a small margin, centred where the text is.
    const qreal height = _chatText->contentHeight() + 2;
    // A text 5 px wide would give 11, so the badge stays 17 wide; one of 14 px gives 20.
    const qreal width = qMax(BADGE_MIN_WIDTH, _chatText->contentWidth() + 6);
    const QPointF centre =
        _chatText->pos() + QPointF(_chatText->width() / 2, 2 + _chatText->contentHeight() / 2);
    QPainterPath path;
    path.addRoundedRect(QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height), 4, 4);
    _chatBadge->setPath(path);
}

void DisplayManager::createTable(const TableOptions &options) {
    _tableManager->createTable(options);
}

void DisplayManager::deleteTable(std::optional<qint64> nr) {
    _tableManager->deleteTable(nr);
    _windowManager->checkInviteWindow(nr);
}

void DisplayManager::joinTable(const QString &name, std::optional<qint64> nr) {
    // Score and level are read from the player list at this moment. A name without a card, such as
    // a staff member kept out by addPlayer, joins with score 0 and level 1.
    _tableManager->joinTable(name, _playerManager->getPlayerScore(name), nr,
                             _playerManager->getPlayerLevel(name));
}

void DisplayManager::leaveTable(const QString &name, std::optional<qint64> nr) {
    _tableManager->leaveTable(name, nr);
}

void DisplayManager::setTableParams(const TableOptions &options) {
    _tableManager->setTableParams(options);
}

void DisplayManager::invitePlayer(const QString &name, std::optional<qint64> nr) {
    _windowManager->showInviteWindow(name, nr, _tableManager->isJoinable(nr));
}

void DisplayManager::addPlayer(const QString &name, std::optional<double> rating, const QString &third,
                               const QString &country, int kind, int level) {
    // Staff stay out of the list, except that users get their own card. isUser is false for every
    // name as long as the login is empty.
    const bool user = GameProperties::isUser(name);
    if (user || !isStaff(name)) _playerManager->addPlayer(name, rating, third, country, kind, level);
    if (user) _tableManager->updateTables();
}

void DisplayManager::removePlayer(const QString &name) {
    _playerManager->removePlayer(name);
}

void DisplayManager::changeScore(const QString &name, std::optional<double> score) {
    _playerManager->setPlayerScore(name, score);
    if (GameProperties::isUser(name)) _tableManager->updateTables();
}

void DisplayManager::showChatMessage(const QString &text) {
    _chatManager->addToChat(text);
    if (_chatManager->isVisible()) return;
    // The count is kept as text: empty means none and hides the badge, the first line makes it 1,
    // and 9 becomes 10.
    _unread = _unread.isEmpty() ? QStringLiteral("1") : QString::number(_unread.toInt() + 1);
    _unreadSoon.ask();
}

void DisplayManager::refreshDisplay() {
    _windowManager->populate();
}

void DisplayManager::updateLang() {
    // Before build there is nothing to label. build calls this as its last step, when all the
    // parts used below exist.
    if (!_createButton) return;
    _createButton->setLabel(Lang::getLang(QStringLiteral("framework_games_create_game_button_text")));
    _closeButton->setLabel(Lang::getLang(QStringLiteral("framework_games_leave_game_button_text")));
    _playerManager->updateLang();
    _chatManager->updateLang();
    _windowManager->updateLang();
}

void DisplayManager::cleanUp() {
    for (BaseWindow *part :
         std::initializer_list<BaseWindow *>{_chatManager, _tableManager, _playerManager, _windowManager}) {
        if (!part) continue;
        // Cleaned up before it is disconnected, so events a part raises while cleaning up still
        // get through.
        part->cleanUp();
        disconnect(part, nullptr, this, nullptr);
    }
    for (QObject *control : std::initializer_list<QObject *>{_createButton, _closeButton, _chatTap, _iconTap})
        if (control) disconnect(control, nullptr, this, nullptr);
}

} // namespace partide
