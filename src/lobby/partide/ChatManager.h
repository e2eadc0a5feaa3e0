#pragma once

#include "game/joc/ChatGuard.h"
#include "game/joc/ChatRules.h"
#include "util/BaseWindow.h"
#include "util/DragScroll.h"

#include <QList>
#include <QStringList>

class HitArea;
class QGraphicsRectItem;
class ScrollBar;
class TextBox;
class TextInput;

namespace partide {

class ChatElement;

// The lobby chat: one list of the latest lines, a one-line input whose texts
// pass the flood guard, and the status lines, which are never shown but become
// status changes of their senders.
class ChatManager : public BaseWindow {
    Q_OBJECT
public:
    static constexpr qreal PANEL_WIDTH = 571;
    static constexpr qreal PANEL_HEIGHT = 187;
    // The viewing window; the scroll bar stands right of it, inside the panel.
    static constexpr qreal CHAT_WIDTH = 542;
    static constexpr qreal CHAT_HEIGHT = 160;
    // Lines kept; the oldest goes when a new one would pass it.
    static constexpr int MAX_LINES = ChatRules::MAX_LINES;

    explicit ChatManager(ChatGuard::Clock clock = {}, QGraphicsItem *parent = nullptr);

    void addToChat(const QString &line);
    void updateLang() override;
    void cleanUp() override;

    // The two send triggers: Enter in the input, a press on "send".
    void onKeyDown();
    void onMouseDown();

    QList<ChatElement *> elements() const { return _elements; }
    qreal elementsHeight() const { return _elementsHeight; }
    ScrollBar *scrollbar() const { return _scrollbar; }
    TextInput *input() const { return _input; }
    HitArea *sendTap() const { return _sendTap; }
    TextBox *chatLabel() const { return _chatLabel; }
    TextBox *sendLabel() const { return _sendLabel; }
    QGraphicsRectItem *window() const { return _window; }

    QRectF boundingRect() const override { return QRectF(0, 0, PANEL_WIDTH, PANEL_HEIGHT); }

signals:
    // "<sender> /status <word...>" for a received status line.
    void statusCommand(const QString &command);

protected:
    void build() override;
    bool sceneEventFilter(QGraphicsItem *watched, QEvent *event) override;

private:
    void send();
    void scrollTo(qreal position);
    qreal dropOldest();

    ChatGuard _guard;
    QStringList _pending;
    QList<ChatElement *> _elements;
    qreal _elementsHeight = 0;
    QGraphicsRectItem *_window = nullptr;
    QGraphicsObject *_content = nullptr;
    ScrollBar *_scrollbar = nullptr;
    TextInput *_input = nullptr;
    TextBox *_chatLabel = nullptr;
    TextBox *_sendLabel = nullptr;
    HitArea *_sendTap = nullptr;
    DragScroll _drag;
};

} // namespace partide
