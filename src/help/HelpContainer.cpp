/*
 * Shows sanitized help text in a scrolling window with a bar at its right edge, building the
 * window first because the text is a child of its content.
 */
#include "help/HelpContainer.h"

#include "help/HelpHtml.h"
#include "util/CustomScrollbar.h"
#include "util/ScrollWindow.h"
#include "util/TextBox.h"

HelpContainer::HelpContainer(const QString &html, QGraphicsItem *parent) : BaseWindow(parent), _html(html) {}

void HelpContainer::build() {
    _window = new ScrollWindow(HELP_CONTAINER_WIDTH, HELP_CONTAINER_HEIGHT, this);
    _text = new TextBox(HELP_CONTAINER_WIDTH, 0, true, TextFormat(Fonts::Regular, 16, Qt::black), false,
                        _window->content());
    _text->setWordWrap(true);
    _text->setAutoSize(true);
    _text->setHtmlText(HelpHtml::sanitize(_html));

    _scrollbar = new CustomScrollbar(this);
    _scrollbar->setSize(16, HELP_CONTAINER_HEIGHT);
    _scrollbar->setPos(HELP_CONTAINER_WIDTH, 0);
    // An arrow steps by a line of the page's text.
    _scrollbar->setLineScrollSize(TextBox::lineHeight(_text->defaultTextFormat()));
    // Measured after the text is set, since auto-size gives the height. Text 500 high leaves a
    // range of 155; text 300 high gives -45, and 1 is used instead.
    const qreal range = _text->height() - HELP_CONTAINER_HEIGHT;
    _window->setMaxScrollPosition(range > 0 ? range : 1);
    _window->attach(_scrollbar);
}

void HelpContainer::cleanUp() {
    // Null until build() has run.
    if (_window) _window->cleanUp();
}
