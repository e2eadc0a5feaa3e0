#pragma once

#include "util/BaseWindow.h"

class TextBox;

namespace joc {

// One line of the table chat, wrapped to the list's width. The line is set
// before the view is shown and laid out when it is.
class ChatElement : public BaseWindow {
    Q_OBJECT
public:
    static constexpr qreal ELEMENT_WIDTH = 333;

    explicit ChatElement(QGraphicsItem *parent = nullptr);

    void data(const QString &line) { _data = line; }
    QString line() const { return _data; }

    qreal height() const;
    TextBox *textField() const { return _textField; }

    // The markup a line is shown with: outside text escaped first, then our tags.
    static QString format(const QString &line);

protected:
    void build() override;

private:
    QString _data;
    TextBox *_textField = nullptr;
};

} // namespace joc
