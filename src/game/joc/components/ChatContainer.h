#pragma once

#include "game/joc/ChatColumn.h"
#include "util/BaseWindow.h"
#include "util/DragScroll.h"
#include "util/NextTurn.h"

#include <QList>

class CustomScrollbar;
class QGraphicsRectItem;

namespace joc {

class ChatElement;

// One list of the table chat: a fixed window over a column of its last lines,
// with a scroll bar beside it and drag scrolling inside it. Every new line
// scrolls the list to its end; an arrow of the bar steps one text line.
// New lines are laid out on the next turn of the event loop while the list is
// visible, or when it is shown, so a flood costs only the lines it leaves.
class ChatContainer : public BaseWindow {
    Q_OBJECT
public:
    static constexpr qreal CHAT_WIDTH = 330;
    static constexpr qreal CHAT_HEIGHT = 95;
    static constexpr qreal SCROLLBAR_X = 335;
    static constexpr qreal SCROLLBAR_WIDTH = 16;

    explicit ChatContainer(QGraphicsItem *parent = nullptr);

    void addToChat(const QString &line);
    // Lays out the lines that came since, now.
    void layOut();
    // The height of one line of the chat's text.
    static qreal lineHeight();
    void cleanUp() override;

    // These read the list laid out.
    QList<ChatElement *> elements();
    CustomScrollbar *scrollbar();
    qreal scrollPosition();
    qreal elementHeightPos();
    QGraphicsObject *content();
    QGraphicsRectItem *window() const { return _window; }
    // The line views built over the list's life.
    qint64 laidOut() const { return _column.laidOut(); }

protected:
    void build() override;
    bool sceneEventFilter(QGraphicsItem *watched, QEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void scrollTo(qreal position);

    QGraphicsRectItem *_window = nullptr;
    QGraphicsObject *_content = nullptr;
    CustomScrollbar *_scrollbar = nullptr;
    ChatColumn<ChatElement> _column;
    NextTurn _layoutSoon{this, [this] {
                             if (isVisible()) layOut();
                         }};
    DragScroll _drag;
};

} // namespace joc
