/*
 * Turns refusal codes into translated texts, shown in one box that is hidden and reused between
 * refusals.
 */
#include "slot/MessageDialog.h"

#include "util/Lang.h"

MessageDialog::MessageDialog(QGraphicsItem *parent) : BeigeDialog(parent) {
    setVisible(false);
    connect(this, &BeigeDialog::okClicked, this, [this] { setVisible(false); });
}

QString MessageDialog::textKey(const QString &reply) {
    // "error 2" has no text of its own: it reads as incorrect data, like "error 3".
    static const QHash<QString, QString> keys{{QStringLiteral("error 1"), QStringLiteral("error_1")},
                                              {QStringLiteral("error 2"), QStringLiteral("error_3")},
                                              {QStringLiteral("error 3"), QStringLiteral("error_3")},
                                              {QStringLiteral("error 4"), QStringLiteral("error_4")}};
    // The whole trimmed reply has to match: "error 1" with a trailing newline finds error_1, while
    // "error 10" gives an empty key, which showWindow() takes as no new text.
    return keys.value(reply.trimmed());
}

void MessageDialog::showWindow(const QString &reply, int) {
    const QString key = textKey(reply);
    if (!key.isEmpty()) setMessage(Lang::getLang(key));
    setVisible(true);
}
