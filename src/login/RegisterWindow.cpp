/*
 * Adds a country picker to the user name form and posts both, with the Facebook id and email given
 * at construction, to create an account. The picker is filled by a request made in build; a
 * successful save ends in an openWindow command carrying the new cid and the typed name.
 */
#include "login/RegisterWindow.h"

#include "TabWindow.h"
#include "util/CustomComboBox.h"
#include "util/Lang.h"
#include "util/TextBox.h"
#include "util/TextInput.h"

RegisterWindow::RegisterWindow(const QString &facebookId, const QString &email, QGraphicsItem *parent)
    : UserNameForm(parent), _sourceId(facebookId), _email(email) {}

QString RegisterWindow::windowId() const {
    return TabWindow::REGISTRATION_WINDOW;
}

void RegisterWindow::build() {
    UserNameForm::build();
    _countryLabel = addLabel(2, Lang::getLang(QStringLiteral("country")));
    _countryPicker = addPicker(2, 4);
    sitePost(QStringLiteral("/mobile/countryxml"), {}, true, [this](const QString &reply) {
        // A new account's country defaults to the site's first country number.
        fillCountries(_countryPicker, reply, 1);
    });
}

void RegisterWindow::updateLang() {
    relabel();
    if (_countryLabel) _countryLabel->setText(Lang::getLang(QStringLiteral("country")));
}

void RegisterWindow::onSave() {
    const auto country = _countryPicker->getSelectedData();
    // Without a selected country, as before the list has arrived, nothing is sent.
    if (!country) return;
    sitePost(QStringLiteral("/mobile/create-facebook-account"),
             {{QStringLiteral("regEmail"), _email},
              {QStringLiteral("regUsername"), userNameInput()->text()},
              {QStringLiteral("regCountry"), QString::number(country->data.toInt())},
              {QStringLiteral("regFacebookId"), _sourceId},
              {QStringLiteral("gameId"), QStringLiteral("1")},
              {QStringLiteral("appType"), QStringLiteral("0")}},
             true, [this](const QString &reply) { onSaveReply(reply); });
}

void RegisterWindow::onSaveReply(const QString &reply) {
    // A refusal raises no command, so the user can try again; one without a text leaves the error
    // line as it was.
    if (reply.contains(QLatin1String("error"))) {
        const QString text = refusalText(reply);
        if (!text.isEmpty()) errorLine()->setText(text);
        return;
    }
    // The first four characters are not read; with nothing after them no
    // account was made, whatever the reply says.
    const QString cid = reply.mid(4).trimmed();
    // The cid becomes one word of a blank-separated command, so one that would split is dropped. A
    // reply of "abcd57" gives 57.
    if (cid.isEmpty() || !GameEvent::isCommandWord(cid)) return;
    sendGameData(
        QStringLiteral("openWindow %1 %2 %3").arg(TabWindow::ROOM_LIST_WINDOW, cid, typedUserName()));
}
