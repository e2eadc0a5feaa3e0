#pragma once

#include "game/joc/ChatGuard.h"
#include "util/BaseWindow.h"

#include <QStringList>

class QGraphicsRectItem;
class SkinButton;
class TextInput;

namespace joc {

class ChatContainer;

// The table's chat panel: every line of the table in three tabbed lists
// ("Toate" all, "Dealer" the dealer's lines, "Chat" what people write) and a
// one-line input whose texts pass the flood guard before they are sent as
// "chat " + text. The owner shows and hides the panel.
class ChatManager : public BaseWindow {
    Q_OBJECT
public:
    enum Tab { AllTab, DealerTab, UserTab };
    static constexpr qreal PANEL_X = 20;
    static constexpr qreal PANEL_Y = 255;
    static constexpr qreal PANEL_TOP = 2;      // the tabs' top edge
    static constexpr qreal PANEL_BOTTOM = 159; // the background's bottom edge
    static inline const QString DEALER = QStringLiteral("Dealer");

    explicit ChatManager(ChatGuard::Clock clock = {}, QGraphicsItem *parent = nullptr);

    void addToChat(const QString &line);
    void updateLang() override;
    void cleanUp() override;

    // The soft keyboard opened with its top edge there (as the platform
    // reports it), or closed.
    void onSoftKeyboardActivate(qreal keyboardTop);
    // The keyboard opened: its top edge is read from the platform.
    void onSoftKeyboardShown();
    void onSoftKeyboardDeactivate();

    // The two send triggers.
    void onKeyDown();
    void onSendButtonClick();

    void selectTab(Tab tab);
    Tab activeTab() const { return _activeTab; }
    ChatContainer *list(Tab tab) const;
    SkinButton *tabButton(Tab tab) const;
    SkinButton *sendButton() const { return _sendButton; }
    TextInput *input() const { return _input; }
    qreal panelHeight() const { return PANEL_BOTTOM - PANEL_TOP; }

protected:
    void build() override;

private:
    void send();
    void styleTabs();
    void watchSoftKeyboard();

    ChatGuard _guard;
    QGraphicsRectItem *_background = nullptr;
    SkinButton *_tabs[3] = {};
    ChatContainer *_allChat = nullptr;
    ChatContainer *_dealerChat = nullptr;
    ChatContainer *_userChat = nullptr;
    TextInput *_input = nullptr;
    SkinButton *_sendButton = nullptr;
    Tab _activeTab = AllTab;
    QStringList _pending;
    QMetaObject::Connection _keyboardWatch;
};

} // namespace joc
