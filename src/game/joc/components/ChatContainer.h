#pragma once

#include "util/BaseWindow.h"
#include "util/DragScroll.h"

#include <QList>
#include <QStringList>

class CustomScrollbar;
class QGraphicsRectItem;

namespace joc {

class ChatElement;

// One list of the table chat: a fixed window over a column of its last lines,
// with a scroll bar beside it and drag scrolling inside it. Every new line
// scrolls the list to its end; an arrow of the bar steps one text line.
class ChatContainer : public BaseWindow {
    Q_OBJECT
public:
    static constexpr qreal CHAT_WIDTH = 330;
    static constexpr qreal CHAT_HEIGHT = 95;
    static constexpr qreal SCROLLBAR_X = 335;
    static constexpr qreal SCROLLBAR_WIDTH = 16;

    explicit ChatContainer(QGraphicsItem *parent = nullptr);

    void addToChat(const QString &line);
    // The height of one line of the chat's text.
    static qreal lineHeight();
    void cleanUp() override;

    QList<ChatElement *> elements() const { return _elements; }
    CustomScrollbar *scrollbar() const { return _scrollbar; }
    qreal scrollPosition() const;
    qreal elementHeightPos() const { return _elementHeightPos; }
    QGraphicsRectItem *window() const { return _window; }
    QGraphicsObject *content() const { return _content; }

protected:
    void build() override;
    bool sceneEventFilter(QGraphicsItem *watched, QEvent *event) override;

private:
    void scrollTo(qreal position);
    void dropOldest();

    QGraphicsRectItem *_window = nullptr;
    QGraphicsObject *_content = nullptr;
    CustomScrollbar *_scrollbar = nullptr;
    QList<ChatElement *> _elements;
    QStringList _pending;
    qreal _elementHeightPos = 0;
    DragScroll _drag;
};

} // namespace joc
