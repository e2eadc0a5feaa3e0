/*
 * Turns one chat line into markup and shows it in a wrapping text box. format() escapes the line,
 * splits it at the sender and adds bold, colour and a line break; build() hands the result to the
 * text box, whose height then serves as the element's own.
 */
#include "game/joc/components/ChatElement.h"

#include "game/joc/ChatRules.h"
#include "util/TextBox.h"
#include "util/Util.h"

namespace joc {

ChatElement::ChatElement(QGraphicsItem *parent) : BaseWindow(parent) {}

QString ChatElement::format(const QString &line) {
    // Escaping the whole line first means nothing a player types can open a
    // tag; only the constant markup below and the text table's own texts are
    // read as markup.
    const QString escaped = ChatRules::replaceWords(line);
    // A line without a colon has no sender, so it gets neither bold nor colour.
    if (!escaped.contains(QLatin1Char(':'))) return escaped + QStringLiteral("<br>");

    const QString sender = ChatRules::senderOf(escaped);
    QString text = ChatRules::textOf(escaped);
    // Stays null for ordinary senders, whose lines then go out without a font tag.
    const char *colour = nullptr;
    const char *colon = ":";
    if (sender == QLatin1String("IMPORTANT")) {
        colour = "#440000";
    } else if (ChatRules::isSystemSender(sender)) {
        colour = "#005500";
        colon = ": ";
    } else if (sender == QLatin1String("Dealer")) {
        colour = "#7D0522";
    }
    // Asked separately from the colour choice, so the branch taken above does not decide whether
    // the text is resolved.
    if (ChatRules::isSystemSender(sender)) text = ChatRules::resolve(text);

    const QString body =
        QStringLiteral("<b>") + sender + QStringLiteral("</b>") + QLatin1String(colon) + text;
    if (!colour) return body + QStringLiteral("<br>");
    return QStringLiteral("<font color=\"") + QLatin1String(colour) + QStringLiteral("\">") + body +
           QStringLiteral("</font><br>");
}

void ChatElement::build() {
    _textField =
        Util::createTextBox(0, 0, ELEMENT_WIDTH, 20, true, TextFormat(Fonts::Regular, 12, Qt::black), false);
    _textField->setWordWrap(true);
    _textField->setAutoSize(true);
    // _data is read only here; a line set after build() does not reach the text box.
    _textField->setHtmlText(format(_data));
    _textField->setParentItem(this);
}

qreal ChatElement::height() const {
    return _textField ? _textField->height() : 0;
}

} // namespace joc
