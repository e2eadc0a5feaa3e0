#pragma once

#include "game/joc/ChatColumn.h"
#include "game/joc/ChatGuard.h"
#include "game/joc/ChatRules.h"
#include "util/BaseWindow.h"
#include "util/DragScroll.h"
#include "util/NextTurn.h"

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
// status changes of their senders. New lines are laid out on the next turn of
// the event loop while the panel is visible, or when it is shown, so a flood
// costs only the lines it leaves.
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

    // Lays out the lines that came since, now.
    void layOut();

    // These read the list laid out.
    QList<ChatElement *> elements();
    qreal elementsHeight();
    ScrollBar *scrollbar();
    // The line views built over the panel's life.
    qint64 laidOut() const { return _column.laidOut(); }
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
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void send();
    void scrollTo(qreal position);

    ChatGuard _guard;
    QStringList _pending;
    // Each line view overlaps the one above by 5 px of its frame.
    ChatColumn<ChatElement> _column{5};
    // A system line came since the last layout: the list goes to its end.
    bool _systemWaiting = false;
    NextTurn _layoutSoon{this, [this] {
                             if (isVisible()) layOut();
                         }};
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
