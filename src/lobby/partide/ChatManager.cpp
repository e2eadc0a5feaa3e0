/*
 * Turns chat lines into a scrolled list and typed text into lines to send. A received line passes
 * through addToChat, which splits off status lines as a signal and leaves the rest waiting in
 * _column. layOut then builds their views and sets the scroll range and position; a queued turn,
 * showing the panel, a drag or a reading accessor can start it. Before build has run, lines wait
 * in _pending instead. Typed text goes through the guard, which calls back either to send a line
 * or to show one here.
 */
#include "lobby/partide/ChatManager.h"

#include "game/joc/ChatRules.h"
#include "lobby/partide/components/ChatElement.h"
#include "util/HitArea.h"
#include "util/Lang.h"
#include "util/ScrollBar.h"
#include "util/TextBox.h"
#include "util/TextInput.h"
#include "util/Util.h"

#include <QGraphicsRectItem>
#include <QLineEdit>
#include <QPen>
#include <utility>

namespace partide {

namespace {
constexpr qreal WINDOW_X = 6, WINDOW_Y = 6;
constexpr qreal BAR_X = WINDOW_X + ChatManager::CHAT_WIDTH, BAR_WIDTH = 22;
// A line wider than the window would run under the scroll bar.
static_assert(ChatElement::ELEMENT_WIDTH == ChatManager::CHAT_WIDTH);
constexpr qreal ROW_Y = 168, ROW_HEIGHT = 18;
// The send label holds the longer of its words, "trimite"; the input takes the rest.
constexpr qreal LABEL_WIDTH = 34, SEND_WIDTH = 48;
constexpr qreal INPUT_WIDTH = ChatManager::PANEL_WIDTH - LABEL_WIDTH - SEND_WIDTH;
} // namespace

ChatManager::ChatManager(ChatGuard::Clock clock, QGraphicsItem *parent)
    : BaseWindow(parent), _guard(std::move(clock)) {}

void ChatManager::build() {
    // The half pixel inset puts the 1 px pen exactly on the panel's outermost pixels.
    auto *panel = new QGraphicsRectItem(0.5, 0.5, PANEL_WIDTH - 1, PANEL_HEIGHT - 1, this);
    panel->setBrush(Qt::white);
    panel->setPen(QPen(Qt::black, 1));
    auto *row = new QGraphicsRectItem(1, ROW_Y - 1, PANEL_WIDTH - 2, PANEL_HEIGHT - ROW_Y, this);
    row->setBrush(QColor(0xE6, 0xE6, 0xE6));
    row->setPen(Qt::NoPen);
    auto *strip = new QGraphicsRectItem(BAR_X, WINDOW_Y, BAR_WIDTH, CHAT_HEIGHT, this);
    strip->setBrush(QColor(0xCC, 0xCC, 0xCC));
    strip->setPen(Qt::NoPen);

    _window = new QGraphicsRectItem(0, 0, CHAT_WIDTH, CHAT_HEIGHT, this);
    _window->setPos(WINDOW_X, WINDOW_Y);
    _window->setPen(Qt::NoPen);
    // The window paints nothing itself but clips the lines, and it takes left presses so that
    // sceneEventFilter sees the drags.
    _window->setFlags(QGraphicsItem::ItemClipsChildrenToShape | QGraphicsItem::ItemHasNoContents);
    _window->setAcceptedMouseButtons(Qt::LeftButton);
    _window->installSceneEventFilter(this);
    _content = new BaseWindow(_window);

    _scrollbar = new ScrollBar(this);
    _scrollbar->setPos(BAR_X, WINDOW_Y);
    _scrollbar->setSize(BAR_WIDTH, CHAT_HEIGHT);
    _scrollbar->setScrollProperties(CHAT_HEIGHT, 0, 1);
    connect(_scrollbar, &ScrollBar::scrolled, this, [this](qreal position) { _content->setY(-position); });

    const TextFormat labels(Fonts::Regular, 12, Qt::black);
    _chatLabel = Util::createTextBox(0, ROW_Y, LABEL_WIDTH, ROW_HEIGHT, true, labels, false, this);
    _chatLabel->setAlignment(Qt::AlignRight);
    _input = Util::createTextInput(LABEL_WIDTH, ROW_Y, INPUT_WIDTH, ROW_HEIGHT, true, labels, this);
    _input->setBackgroundVisible(false);
    connect(_input->lineEdit(), &QLineEdit::returnPressed, this, &ChatManager::onKeyDown);
    _sendLabel = Util::createTextBox(LABEL_WIDTH + INPUT_WIDTH, ROW_Y, SEND_WIDTH, ROW_HEIGHT, true,
                                     TextFormat(Fonts::Bold, 12, Qt::black, true), false, this);
    _sendTap = Util::createHitArea(LABEL_WIDTH + INPUT_WIDTH, ROW_Y, int(SEND_WIDTH), int(ROW_HEIGHT), this);
    connect(_sendTap, &HitArea::pressed, this, &ChatManager::onMouseDown);
    updateLang();

    // _content has to exist by now, or addToChat would put each line straight back into _pending.
    // Status lines that came early are emitted only here.
    const QStringList early = std::exchange(_pending, {});
    for (const QString &line : early)
        addToChat(line);
    if (isVisible()) layOut();
}

void ChatManager::addToChat(const QString &line) {
    if (!_content) {
        _pending << line;
        return;
    }
    // The word counts anywhere in the line. With ana as the sender, a line ending in "/status
    // away" is emitted as "ana /status away".
    const qsizetype status = line.indexOf(QLatin1String("/status"));
    if (status >= 0) {
        emit statusCommand(ChatRules::senderOf(line) + QLatin1Char(' ') + line.mid(status));
        return;
    }
    _column.add(line);
    if (line.contains(QLatin1Char(':')) && ChatRules::isSystemSender(ChatRules::senderOf(line)))
        _systemWaiting = true;
    if (isVisible()) _layoutSoon.ask();
}

void ChatManager::layOut() {
    if (!_content || !_column.hasWaiting()) return;
    // As line by line: a list at its end stays there; one scrolled up keeps
    // showing the lines it showed while the oldest go from above them.
    const bool atEnd = _scrollbar->scrollPosition() == _scrollbar->maxScrollPosition();
    // The column gives back the height dropped from the top: at position 60 with 18 px gone, 42
    // shows the same lines. atEnd is read before this because the new range moves the maximum.
    const qreal position = _scrollbar->scrollPosition() - _column.layOut(_content);
    // With 200 px of lines the range is 200 + 3 - 160 = 43; with 150 px it would be negative, so 1
    // is used, as for the empty list in build.
    const qreal range = _column.height() + 3 - CHAT_HEIGHT;
    _scrollbar->setScrollProperties(CHAT_HEIGHT, 0, range > 0 ? range : 1);
    const bool system = std::exchange(_systemWaiting, false);
    scrollTo(atEnd || system ? _scrollbar->maxScrollPosition() : position);
}

QVariant ChatManager::itemChange(GraphicsItemChange change, const QVariant &value) {
    // A panel that is shown again shows its latest lines at once. (The scene also
    // reports an item it has just taken in as shown, whatever its parents.)
    if (change == ItemVisibleHasChanged && isVisible()) layOut();
    return BaseWindow::itemChange(change, value);
}

QList<ChatElement *> ChatManager::elements() {
    layOut();
    return _column.views();
}

qreal ChatManager::elementsHeight() {
    layOut();
    return _column.height();
}

ScrollBar *ChatManager::scrollbar() {
    layOut();
    return _scrollbar;
}

void ChatManager::scrollTo(qreal position) {
    _scrollbar->setScrollPosition(position);
    // Reads the position back, so the content follows what the bar holds rather than the argument.
    _content->setY(-_scrollbar->scrollPosition());
}

void ChatManager::onKeyDown() {
    send();
}
void ChatManager::onMouseDown() {
    send();
}

// The first callback sends a line on; the second shows one in this list only, without sending it.
void ChatManager::send() {
    _guard.submit(
        _input, [this](const QString &line) { sendSendData(line); },
        [this](const QString &line) { addToChat(line); });
}

bool ChatManager::sceneEventFilter(QGraphicsItem *watched, QEvent *event) {
    if (watched != _window) return false;
    layOut(); // a drag starts from what is shown
    return _drag.filter(event, _scrollbar->scrollPosition(), [this](qreal position) { scrollTo(position); });
}

void ChatManager::updateLang() {
    // Can be called before build, which calls it again once the labels exist.
    if (!_chatLabel) return;
    _chatLabel->setText(Lang::getLang(QStringLiteral("framework_game_table_chat_name")));
    _sendLabel->setText(Lang::getLang(QStringLiteral("framework_game_table_send_button_text")));
}

// May run on a panel that was never built, hence the null checks. Afterwards the scroll bar,
// Enter, the send press and drags no longer reach this object.
void ChatManager::cleanUp() {
    if (_scrollbar) disconnect(_scrollbar, nullptr, this, nullptr);
    if (_input) disconnect(_input->lineEdit(), nullptr, this, nullptr);
    if (_sendTap) disconnect(_sendTap, nullptr, this, nullptr);
    if (_window) _window->removeSceneEventFilter(this);
    _drag.release();
}

} // namespace partide
