#include "game/joc/components/ChatContainer.h"

#include "game/joc/ChatRules.h"
#include "game/joc/components/ChatElement.h"
#include "util/CustomScrollbar.h"
#include "util/Fonts.h"
#include "util/PointerStep.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QPen>
#include <utility>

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

    const QStringList early = std::exchange(_pending, {}); // lines from before the list was shown
    for (const QString &line : early)
        addToChat(line);
}

void ChatContainer::addToChat(const QString &line) {
    if (!_content) {
        _pending.append(line);
        if (_pending.size() > ChatRules::MAX_LINES) _pending.removeFirst();
        return;
    }
    auto *element = new ChatElement;
    element->data(line);
    _elements.append(element);
    element->setPos(0, _elementHeightPos);
    element->setParentItem(_content);
    _elementHeightPos += element->height();
    if (_elements.size() > ChatRules::MAX_LINES) dropOldest();
    const qreal range = _elementHeightPos - CHAT_HEIGHT;
    _scrollbar->setScrollProperties(CHAT_HEIGHT, 0, range > 0 ? range : 1);
    scrollTo(_scrollbar->maxScrollPosition());
}

void ChatContainer::dropOldest() {
    ChatElement *oldest = _elements.takeFirst();
    const qreal height = oldest->height();
    delete oldest;
    for (ChatElement *element : std::as_const(_elements))
        element->moveBy(0, -height);
    _elementHeightPos -= height;
}

qreal ChatContainer::lineHeight() {
    // The lines' own face and size, as their text boxes lay them out.
    return QFontMetricsF(Fonts::font(Fonts::Regular, 12)).lineSpacing();
}

qreal ChatContainer::scrollPosition() const {
    return _scrollbar ? _scrollbar->scrollPosition() : 0;
}

void ChatContainer::scrollTo(qreal position) {
    _scrollbar->setScrollPosition(position);
    _content->setY(-_scrollbar->scrollPosition());
}

bool ChatContainer::sceneEventFilter(QGraphicsItem *watched, QEvent *event) {
    if (watched != _window) return false;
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
