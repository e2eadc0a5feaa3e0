#pragma once

#include "util/BaseWindow.h"

#include <QStringList>

class TextBox;

namespace partide {

// One line of the lobby chat: system lines in their colours with their
// template filled, every other sender's text through the word filter.
class ChatElement : public BaseWindow {
    Q_OBJECT
public:
    // As wide as the chat's viewing window.
    static constexpr qreal ELEMENT_WIDTH = 542;

    explicit ChatElement(QGraphicsItem *parent = nullptr);

    void data(const QString &line) { _data = line; }
    QString line() const { return _data; }
    qreal height() const { return _height; }
    TextBox *textField() const { return _textField; }

    // The markup of a line: the line escaped first, then our own tags.
    static QString format(const QString &line, const QStringList &filter);
    // Each entry in order replaces its every occurrence by ":)".
    static QString applyFilter(QString text, const QStringList &filter);
    // The entries of the build's word filter that hold only lower-case
    // letters and blanks; others could cut into the escaped text's entities.
    static QStringList wordFilter();

protected:
    void build() override;

private:
    QString _data;
    qreal _height = 0;
    TextBox *_textField = nullptr;
};

} // namespace partide
