#include "feed/RollingFeedItem.h"

#include "util/TextBox.h"

#include <QTextCursor>
#include <QTextDocument>

namespace {
constexpr qreal Gutter = 2;
// The strip's art is a dark groove (the raise slider's track too): light text reads on it.
const QColor TextColour(0xF4, 0xF1, 0xE6);
const TextFormat Regular(Fonts::Regular, 12, TextColour);
const TextFormat Bold(Fonts::Bold, 12, TextColour, true);
} // namespace

RollingFeedItem::RollingFeedItem(const QDomElement &data, QGraphicsItem *parent)
    : BaseWindow(parent), _data(data) {}

void RollingFeedItem::build() {
    _line = new TextBox(0, 20, true, Regular, false, this);
    // The line moves every frame, and all it covers is drawn again: it covers
    // only its glyphs, and the usual gutter is kept as an offset instead.
    _line->document()->setDocumentMargin(0);
    _line->setPos(Gutter, Gutter);
    QTextCursor cursor(_line->document());
    QTextCharFormat regular;
    regular.setFont(Regular.qfont());
    QTextCharFormat bold;
    bold.setFont(Bold.qfont());
    // Every child is a run: text as it stands, an element by its text; only
    // an element named "bold" is set bold. Server text goes in as plain text.
    for (QDomNode node = _data.firstChild(); !node.isNull(); node = node.nextSibling()) {
        QString run;
        bool isBold = false;
        if (node.isText()) {
            run = node.nodeValue();
        } else if (node.isElement()) {
            run = node.toElement().text();
            isBold = node.nodeName() == QLatin1String("bold");
        } else {
            continue;
        }
        cursor.insertText(QLatin1Char(' ') + run.trimmed(), isBold ? bold : regular);
    }
    // The moving line is drawn from the text box's own device-scale cache.
    _line->setAutoSize(true);
}

qreal RollingFeedItem::width() const {
    return _line ? _line->width() : 0;
}

QString RollingFeedItem::text() const {
    return _line ? _line->text() : QString();
}
