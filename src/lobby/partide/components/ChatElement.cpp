#include "lobby/partide/components/ChatElement.h"

#include "game/joc/ChatRules.h"
#include "util/BuildSettings.h"
#include "util/TextBox.h"
#include "util/Util.h"

#include <QRegularExpression>

namespace partide {

ChatElement::ChatElement(QGraphicsItem *parent) : BaseWindow(parent) {}

QStringList ChatElement::wordFilter() {
    static const QRegularExpression valid(QStringLiteral("^[a-z ]+$"));
    QStringList entries;
    for (const QString &entry : BuildSettings::current().wordFilter)
        if (valid.match(entry).hasMatch()) entries << entry;
    return entries;
}

QString ChatElement::applyFilter(QString text, const QStringList &filter) {
    for (const QString &entry : filter)
        if (!entry.isEmpty()) text.replace(entry, QStringLiteral(":)"));
    return text;
}

QString ChatElement::format(const QString &line, const QStringList &filter) {
    // Nothing a player types can open a tag: the whole line is escaped before
    // any markup of ours is put around its parts.
    const QString escaped = ChatRules::replaceWords(line);
    const QString sender = ChatRules::senderOf(escaped);
    const QString text = ChatRules::textOf(escaped);
    if (!ChatRules::isSystemSender(sender)) {
        const QString filtered = applyFilter(text, filter);
        if (sender.isEmpty()) return QStringLiteral(":") + filtered;
        return QStringLiteral("<b>") + sender + QStringLiteral("</b>:") + filtered;
    }
    const char *colour = sender == QLatin1String("IMPORTANT") ? "#440000" : "#005500";
    return QStringLiteral("<font color=\"") + QLatin1String(colour) + QStringLiteral("\"><b>") + sender +
           QStringLiteral("</b>:") + ChatRules::resolve(text) + QStringLiteral("</font>");
}

void ChatElement::build() {
    _textField = Util::createTextBox(0, 0, ELEMENT_WIDTH, 20, true, TextFormat(Fonts::Regular, 12, Qt::black),
                                     false, this);
    _textField->setWordWrap(true);
    _textField->setAutoSize(true);
    _textField->setHtmlText(format(_data, wordFilter()));
    // The text's frame, its gutters included: the 5 px the next line overlaps
    // it by fall on those gutters, not on the letters.
    _height = _textField->height() + 2;
}

} // namespace partide
