/*
 * Builds the chat panel and routes lines between the input, the flood guard and the three lists.
 * Incoming lines go through addToChat(), which picks the lists by sender; typed ones go through
 * send(), whose accepted texts leave as data and whose refusals come back through addToChat().
 * Lines and tab choices that arrive before build() are kept and applied at its end. The panel also
 * moves up while the soft keyboard covers it.
 */
#include "game/joc/ChatManager.h"

#include "game/joc/ChatRules.h"
#include "game/joc/components/ChatContainer.h"
#include "util/Lang.h"
#include "util/SkinButton.h"
#include "util/TextInput.h"
#include "util/Util.h"

#include <QGraphicsRectItem>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <QPen>
#include <utility>

namespace joc {

namespace {
// The rows of TABS stand in the order of the Tab enum, since build() and styleTabs() turn one
// index into the other.
struct TabLook {
    const char *label;
    qreal x, width, height;
    const char *active;
    const char *inactive;
};
// The tab labels are fixed: they never follow the language.
const TabLook TABS[3] = {{"Toate", 0, 120, 30, "LeftActive", "LeftInactive"},
                         {"Dealer", 120, 122, 31, "MiddleActive", "MiddleInactive"},
                         {"Chat", 242, 121, 30, "RightActive", "RightInactive"}};
const QColor ACTIVE_LABEL(0x7D0522);
constexpr qreal LIST_X = 5, LIST_Y = 33;
// The input row starts clear of the router's chat icon at the panel's lower left.
constexpr qreal INPUT_X = 12, INPUT_Y = 135, INPUT_W = 280, INPUT_H = 20;
constexpr qreal SEND_X = 297, SEND_W = 60, SEND_H = 20;
} // namespace

ChatManager::ChatManager(ChatGuard::Clock clock, QGraphicsItem *parent)
    : BaseWindow(parent), _guard(std::move(clock)) {
    setPos(PANEL_X, PANEL_Y);
    setOpacity(0.7);
}

void ChatManager::build() {
    // The half pixels put the 1-pixel border on whole pixels: 30.5 + 128 = 158.5, so the stroke
    // ends at 159, which is PANEL_BOTTOM.
    _background = new QGraphicsRectItem(0.5, 30.5, 359, PANEL_BOTTOM - 30 - 1);
    _background->setBrush(Qt::white);
    _background->setPen(QPen(Qt::black, 1));
    _background->setParentItem(this);

    for (int i = 0; i < 3; ++i) {
        auto *tab = new SkinButton;
        tab->setSize(TABS[i].width, TABS[i].height);
        tab->setPos(TABS[i].x, PANEL_TOP);
        tab->setLabel(QString::fromLatin1(TABS[i].label));
        tab->setParentItem(this);
        connect(tab, &SkinButton::clicked, this, [this, i] { selectTab(Tab(i)); });
        _tabs[i] = tab;
    }

    auto makeList = [this] {
        auto *list = new ChatContainer;
        list->setPos(LIST_X, LIST_Y);
        list->setParentItem(this);
        return list;
    };
    _allChat = makeList();
    _dealerChat = makeList();
    _userChat = makeList();

    _input = Util::createTextInput(INPUT_X, INPUT_Y, INPUT_W, INPUT_H, true,
                                   TextFormat(Fonts::Regular, 13, Qt::black));
    _input->setParentItem(this);
    _input->lineEdit()->setAttribute(Qt::WA_InputMethodEnabled);
    connect(_input->lineEdit(), &QLineEdit::returnPressed, this, &ChatManager::onKeyDown);

    _sendButton = new SkinButton;
    _sendButton->setSize(SEND_W, SEND_H);
    _sendButton->setPos(SEND_X, INPUT_Y);
    _sendButton->setSkin(SkinButton::Up, QStringLiteral("SendButton"));
    _sendButton->setSkin(SkinButton::Down, QStringLiteral("SendButton"));
    _sendButton->setSkin(SkinButton::Over, QStringLiteral("SendButtonOver"));
    _sendButton->setLabelFormat(TextFormat(Fonts::Bold, 12, Qt::white, true));
    _sendButton->setParentItem(this);
    connect(_sendButton, &SkinButton::clicked, this, &ChatManager::onSendButtonClick);

    updateLang();
    // Selecting the tab that is already active sets the lists' visibility but restyles nothing, so
    // the first styling needs its own call.
    selectTab(_activeTab);
    styleTabs();
    watchSoftKeyboard();

    // The lists exist by now, so addToChat() delivers these lines instead of storing them again.
    // They keep their order of arrival.
    const QStringList early = std::exchange(_pending, {});
    for (const QString &line : early)
        addToChat(line);
}

void ChatManager::watchSoftKeyboard() {
    QInputMethod *keyboard = QGuiApplication::inputMethod();
    if (!keyboard) return;
    _keyboardWatch = connect(keyboard, &QInputMethod::visibleChanged, this, [this, keyboard] {
        // The panel gives way only when its own input has the focus; a keyboard opened for another
        // field leaves it in place. Closing needs no such test, because it just restores the fixed
        // position.
        if (keyboard->isVisible() && _input && _input->lineEdit()->hasFocus()) {
            onSoftKeyboardShown();
        } else if (!keyboard->isVisible()) {
            onSoftKeyboardDeactivate();
        }
    });
}

ChatContainer *ChatManager::list(Tab tab) const {
    switch (tab) {
    case AllTab:
        return _allChat;
    case DealerTab:
        return _dealerChat;
    case UserTab:
        return _userChat;
    }
    return nullptr;
}

SkinButton *ChatManager::tabButton(Tab tab) const {
    return _tabs[tab];
}

void ChatManager::selectTab(Tab tab) {
    // Without lists there is nothing to show or hide yet; build() applies the remembered tab.
    if (!_allChat) {
        _activeTab = tab;
        return;
    }
    const bool changed = tab != _activeTab;
    _activeTab = tab;
    for (Tab t : {AllTab, DealerTab, UserTab})
        list(t)->setVisible(t == tab);
    if (changed) styleTabs();
}

void ChatManager::styleTabs() {
    for (int i = 0; i < 3; ++i) {
        const bool active = i == _activeTab;
        const QString art = QString::fromLatin1(active ? TABS[i].active : TABS[i].inactive);
        for (SkinButton::State s : {SkinButton::Up, SkinButton::Over, SkinButton::Down, SkinButton::Disabled})
            _tabs[i]->setSkin(s, art);
        _tabs[i]->setLabelFormat(
            TextFormat(Fonts::Bold, 12, active ? ACTIVE_LABEL : QColor(Qt::black), true));
    }
}

// Sorts a line by its exact sender. "Dealer: x" goes to the all and dealer lists, "[system]: x" to
// the all list alone, and "joe: x" to the all and user lists. A line with no colon has an empty
// sender, which is no system sender, so it also counts as user chat.
void ChatManager::addToChat(const QString &line) {
    if (!_allChat) {
        _pending.append(line);
        return;
    }
    const QString sender = ChatRules::senderOf(line);
    _allChat->addToChat(line);
    if (sender == DEALER)
        _dealerChat->addToChat(line);
    else if (!ChatRules::isSystemSender(sender))
        _userChat->addToChat(line);
}

void ChatManager::onKeyDown() {
    send();
}
void ChatManager::onSendButtonClick() {
    send();
}

void ChatManager::send() {
    _guard.submit(
        _input, [this](const QString &line) { sendSendData(line); },
        [this](const QString &line) { addToChat(line); });
}

void ChatManager::onSoftKeyboardShown() {
    // The platform reports the keyboard in the window's pixels; its top edge is
    // taken as it comes, unscaled and not mapped to any item.
    QInputMethod *keyboard = QGuiApplication::inputMethod();
    if (keyboard) onSoftKeyboardActivate(keyboard->keyboardRectangle().top());
}

// Lifts the panel by the part the keyboard covers. From y 255 with height 157 the bottom is 412,
// so a keyboard top of 300 gives an overlap of 112 and a new y of 143. A second call with the same
// top finds the bottom at 300 and moves nothing. A top of 0 counts as no overlap, and the panel
// never rises above y 0.
void ChatManager::onSoftKeyboardActivate(qreal keyboardTop) {
    const qreal bottom = y() + panelHeight();
    const qreal overlap = (keyboardTop != 0 && keyboardTop < bottom) ? bottom - keyboardTop : 0;
    setY(qMax<qreal>(0, y() - overlap));
}

void ChatManager::onSoftKeyboardDeactivate() {
    setY(PANEL_Y);
}

void ChatManager::updateLang() {
    if (_sendButton)
        _sendButton->setLabel(Lang::getLang(QStringLiteral("framework_game_table_send_button_text")));
}

void ChatManager::cleanUp() {
    for (SkinButton *tab : _tabs)
        if (tab) disconnect(tab, nullptr, this, nullptr);
    if (_input) disconnect(_input->lineEdit(), nullptr, this, nullptr);
    if (_sendButton) disconnect(_sendButton, nullptr, this, nullptr);
    // The input method belongs to the application and outlives the panel's use, so its link is cut
    // by the stored handle.
    disconnect(_keyboardWatch);
    for (ChatContainer *list : {_allChat, _dealerChat, _userChat})
        if (list) list->cleanUp();
}

} // namespace joc
