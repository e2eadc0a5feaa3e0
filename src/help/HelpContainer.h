#pragma once

#include "util/BaseWindow.h"

class CustomScrollbar;
class ScrollWindow;
class TextBox;

// One help page: its text, cut down to the small HTML subset, in a window
// that scrolls by its bar or by dragging anywhere on the page.
class HelpContainer : public BaseWindow {
    Q_OBJECT
public:
    static constexpr qreal HELP_CONTAINER_WIDTH = 430;
    static constexpr qreal HELP_CONTAINER_HEIGHT = 345;

    explicit HelpContainer(const QString &html, QGraphicsItem *parent = nullptr);

    void cleanUp() override;

    TextBox *textField() const { return _text; }
    ScrollWindow *scrollWindow() const { return _window; }
    CustomScrollbar *scrollbar() const { return _scrollbar; }

protected:
    void build() override;

private:
    QString _html;
    TextBox *_text = nullptr;
    ScrollWindow *_window = nullptr;
    CustomScrollbar *_scrollbar = nullptr;
};
