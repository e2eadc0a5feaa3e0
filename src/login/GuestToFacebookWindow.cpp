/*
 * Sends the form's name and e-mail, the guest's present name and a Facebook access token to the
 * site, which answers with plain text. A reply without "error" leads on to the room list;
 * otherwise the reason goes on the form's error line.
 */
#include "login/GuestToFacebookWindow.h"

#include "TabWindow.h"
#include "platform/FacebookService.h"
#include "platform/Platform.h"
#include "quarlixPoker.h"
#include "util/Lang.h"
#include "util/TextBox.h"
#include "util/TextInput.h"

GuestToFacebookWindow::GuestToFacebookWindow(QGraphicsItem *parent) : UserNameForm(parent) {}

QString GuestToFacebookWindow::windowId() const {
    return TabWindow::GUEST_TO_FACEBOOK_WINDOW;
}

QString GuestToFacebookWindow::profileEmail() {
    // A text (what start-up reads back) is no profile.
    if (quarlixPoker::facebook_user.typeId() != QMetaType::QVariantMap) return QString();
    // A profile without an e-mail gives "", which leaves the form's e-mail field editable.
    return quarlixPoker::facebook_user.toMap().value(QStringLiteral("email")).toString();
}

void GuestToFacebookWindow::onSave() {
    sitePost(QStringLiteral("/mobile/convert-guest-to-facebook"),
             {{QStringLiteral("regEmail"), emailInput()->text()},
              {QStringLiteral("regUsername"), userNameInput()->text()},
              {QStringLiteral("guestName"), quarlixPoker::userName},
              {QStringLiteral("accessToken"), Platform::facebook().accessToken()},
              {QStringLiteral("gameId"), QStringLiteral("1")},
              {QStringLiteral("appType"), QStringLiteral("0")}},
             true, [this](const QString &reply) { onSaveReply(reply); });
}

void GuestToFacebookWindow::onSaveReply(const QString &reply) {
    // The raw reply goes up first, so a code that gets no text below stays readable.
    errorLine()->setText(reply);
    // The three-argument arg() fills its places in one pass, so a "%1" within the name stays as it
    // is.
    if (!reply.contains(QLatin1String("error"))) {
        // The account keeps its cid; only the name is new.
        sendGameData(QStringLiteral("openWindow %1 %2 %3")
                         .arg(TabWindow::ROOM_LIST_WINDOW, quarlixPoker::cid, typedUserName()));
        return;
    }
    // Codes 6 to 9: the site could not bind the account to Facebook.
    static const QStringList facebookErrors = {QStringLiteral("error 6"), QStringLiteral("error 7"),
                                               QStringLiteral("error 8"), QStringLiteral("error 9")};
    // refusalText() has the first say; only when it returns nothing does a reply equal to a listed
    // code, such as "error 6", get the shared text 4.
    QString text = refusalText(reply);
    if (text.isEmpty() && facebookErrors.contains(reply))
        text = Lang::getLang(QStringLiteral("guest_to_facebook_error_4"));
    if (!text.isEmpty()) errorLine()->setText(text);
}
