#include "game/joc/components/ChatContainer.h"

#include "game/joc/components/ChatElement.h"
#include "util/CustomScrollbar.h"
#include "util/Fonts.h"
#include "util/PointerStep.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QPen>

namespace joc {

ChatContainer::ChatContainer(QGraphicsItem *parent) : BaseWindow(parent) {}

void ChatContainer::build() {
    _window = new QGraphicsRectItem(0, 0, CHAT_WIDTH, CHAT_HEIGHT, this);
    _window->setPen(Qt::NoPen);
    _window->setBrush(Qt::NoBrush);
    _window->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    _window->setAcceptedMouseButtons(Qt::LeftButton);
    _window->installSceneEventFilter(this);

    _content = new BaseWindow;
    _content->setParentItem(_window);

    _scrollbar = new CustomScrollbar;
    _scrollbar->setParentItem(this);
    _scrollbar->setPos(SCROLLBAR_X, 0);
    _scrollbar->setSize(SCROLLBAR_WIDTH, CHAT_HEIGHT);
    _scrollbar->setScrollProperties(CHAT_HEIGHT, 0, 1);
    _scrollbar->setLineScrollSize(lineHeight());
    connect(_scrollbar, &CustomScrollbar::scrolled, this,
            [this](qreal position) { _content->setY(-position); });

    if (isVisible()) layOut(); // lines from before the list was shown
}

void ChatContainer::addToChat(const QString &line) {
    _column.add(line);
    if (_content && isVisible()) _layoutSoon.ask();
}

void ChatContainer::layOut() {
    if (!_content || !_column.hasWaiting()) return;
    _column.layOut(_content);
    const qreal range = _column.height() - CHAT_HEIGHT;
    _scrollbar->setScrollProperties(CHAT_HEIGHT, 0, range > 0 ? range : 1);
    scrollTo(_scrollbar->maxScrollPosition());
}

QVariant ChatContainer::itemChange(GraphicsItemChange change, const QVariant &value) {
    // A list that is shown again shows its latest lines at once. (The scene also
    // reports an item it has just taken in as shown, whatever its parents.)
    if (change == ItemVisibleHasChanged && isVisible()) layOut();
    return BaseWindow::itemChange(change, value);
}

QList<ChatElement *> ChatContainer::elements() {
    layOut();
    return _column.views();
}

CustomScrollbar *ChatContainer::scrollbar() {
    layOut();
    return _scrollbar;
}

qreal ChatContainer::elementHeightPos() {
    layOut();
    return _column.height();
}

QGraphicsObject *ChatContainer::content() {
    layOut();
    return _content;
}

qreal ChatContainer::lineHeight() {
    // The lines' own face and size, as their text boxes lay them out: the
    // pitch from one line to the next. TextBox::lineHeight is a line's box,
    // which leaves out the face's negative leading and so stands a pixel taller.
    return QFontMetricsF(Fonts::font(Fonts::Regular, 12)).lineSpacing();
}

qreal ChatContainer::scrollPosition() {
    layOut();
    return _scrollbar ? _scrollbar->scrollPosition() : 0;
}

void ChatContainer::scrollTo(qreal position) {
    _scrollbar->setScrollPosition(position);
    _content->setY(-_scrollbar->scrollPosition());
}

bool ChatContainer::sceneEventFilter(QGraphicsItem *watched, QEvent *event) {
    if (watched != _window) return false;
    layOut(); // a drag starts from what is shown
    // A release with no drag running is left to the item beneath.
    if (!_drag.isActive() && PointerStep(event).kind() == PointerStep::Release) return false;
    return _drag.filter(event, _scrollbar->scrollPosition(), [this](qreal position) { scrollTo(position); });
}

void ChatContainer::cleanUp() {
    if (_scrollbar) disconnect(_scrollbar, nullptr, this, nullptr);
    if (_window) _window->removeSceneEventFilter(this);
    _drag.release();
}

} // namespace joc
