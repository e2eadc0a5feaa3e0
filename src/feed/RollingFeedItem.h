#pragma once

#include "util/BaseWindow.h"

#include <QDomElement>

class TextBox;

// One news line of the ticker: its runs on one row, bold runs in the bold
// face, each run after one blank. The line is built when the item is placed.
class RollingFeedItem : public BaseWindow {
    Q_OBJECT
public:
    explicit RollingFeedItem(const QDomElement &data, QGraphicsItem *parent = nullptr);

    qreal width() const;
    QString text() const;
    TextBox *textField() const { return _line; }

protected:
    void build() override;

private:
    QDomElement _data;
    TextBox *_line = nullptr;
};
