/*
 * Builds the account settings form, saves language and country changes, toggles push notifications
 * and moves a guest account to Facebook. The language is applied locally, while a country change
 * goes to the site and is announced with sendGameData only after a reply without an error. The
 * Facebook path runs login, profile, transfer check and then either a window request or an error
 * box, each stage starting from the previous one's answer. Two stored connections track the stage
 * being waited for, and quarlixPoker::facebookLogin stays true from the login call until the
 * profile arrives or the attempt ends.
 */
#include "login/SettingsWindow.h"

#include "HeaderWindow.h"
#include "TabWindow.h"
#include "login/GuestToFacebookError.h"
#include "platform/FacebookService.h"
#include "platform/Platform.h"
#include "push/PushNotificationService.h"
#include "quarlixPoker.h"
#include "util/CustomButton.h"
#include "util/CustomYellowButton.h"
#include "util/Lang.h"
#include "util/TextBox.h"
#include "util/TextInput.h"

namespace {
// Matched case-sensitively at the start of the name only: "guest_12" qualifies, "Guest_12" and
// "my_guest_12" do not.
const QString GUEST_PREFIX = QStringLiteral("guest_");

// The header's country as a number; an empty or non-numeric one is none.
std::optional<int> headerCountry() {
    bool ok = false;
    const int country = HeaderWindow::_userCountry.toInt(&ok);
    return ok ? std::optional<int>(country) : std::nullopt;
}
} // namespace

SettingsWindow::SettingsWindow(QGraphicsItem *parent) : AccountForm(360, parent) {}

void SettingsWindow::build() {
    drawFrame(QStringLiteral("settings_title"));
    buildButtons();
    // No error line here: the four rows start closer to the title.
    setFirstRow(85);

    // "E-mail" reads the same in both languages.
    addLabel(0, QStringLiteral("E-mail"));
    // These three labels start empty because updateLang() fills them at the end of build(), and
    // again on each later call.
    _userNameLabel = addLabel(1, QString());
    _countryLabel = addLabel(2, QString());
    _languageLabel = addLabel(3, QString());

    _emailInput = addInput(0, false);
    _emailInput->setText(HeaderWindow::_userEmail);
    _userNameInput = addInput(1, false);
    _userNameInput->setText(HeaderWindow::_userName);
    _countryPicker = addPicker(2, 4);
    _languagePicker = addPicker(3, 2);
    _languagePicker->addElement({QStringLiteral("Romana"), Lang::RO_LANG});
    _languagePicker->addElement({QStringLiteral("English"), Lang::EN_LANG});
    // The indexes follow the order of the two addElement calls above, so both must change
    // together. Any current language other than Romanian shows as English.
    _languagePicker->setSelectedData(Lang::_current_lang == Lang::RO_LANG ? 0 : 1);
    updateLang();

    sitePost(QStringLiteral("/mobile/countryxml"), {{QStringLiteral("cid"), quarlixPoker::cid}}, true,
             [this](const QString &reply) { onCountries(reply); });
    // Needs the service that buildButtons() creates, so it must come after that call.
    _push->loadPushNotificationStatus([this] { onStatus(); });
}

void SettingsWindow::buildButtons() {
    const qreal x = buttonX();
    const qreal top = boxPos().y() + 20;
    // One button height plus a gap of 15; the four buttons sit at top plus 0, 1, 2 and 3 steps.
    const qreal step = BUTTON_HEIGHT + 15;

    _saveButton = addSaveButton(top, BUTTON_HEIGHT);
    connect(_saveButton, &CustomButton::clicked, this, &SettingsWindow::onSaveClick);

    _notificationsButton = new CustomButton(this);
    _notificationsButton->setSkin(SkinButton::Up, QStringLiteral("Button_Blue"));
    _notificationsButton->setSkin(SkinButton::Over, QStringLiteral("Button_Blue"));
    _notificationsButton->setSkin(SkinButton::Disabled, QStringLiteral("Button_Blue"));
    _notificationsButton->setSize(BUTTON_WIDTH, BUTTON_HEIGHT);
    _notificationsButton->setPos(x, top + step);
    _notificationsButton->setLabelFormat(TextFormat(Fonts::Bold, 14, Qt::white, true));
    _notificationsButton->setDisabledLabelFormat(TextFormat(Fonts::Bold, 14, QColor(0xBB, 0xCC, 0xDD), true));
    _notificationsButton->setLabel(NOTIFICATIONS_OFF);
    // Stays disabled until onStatus() runs, so the user cannot toggle a status that has not been
    // loaded yet.
    _notificationsButton->setEnabled(false);
    connect(_notificationsButton, &CustomButton::clicked, this, &SettingsWindow::onNotificationsClick);

    _backButton = addBackButton(top + 2 * step, BUTTON_HEIGHT);
    connect(_backButton, &CustomYellowButton::clicked, this,
            [this] { sendGameData(QStringLiteral("closeWindow ") + TabWindow::SETTINGS_WINDOW); });

    _logoutButton = new CustomButton(this);
    _logoutButton->setSkin(SkinButton::Up, QStringLiteral("Button_Red"));
    _logoutButton->setSkin(SkinButton::Over, QStringLiteral("Button_Red"));
    _logoutButton->setIcon(QStringLiteral("DoorOut"));
    _logoutButton->setSize(BUTTON_WIDTH, BUTTON_HEIGHT);
    _logoutButton->setPos(x, top + 3 * step);
    _logoutButton->setLabelFormat(TextFormat(Fonts::Bold, 24, Qt::white, true));
    _logoutButton->setLabel(QStringLiteral("Logout"));
    connect(_logoutButton, &CustomButton::clicked, this, [this] { sendGameData(QStringLiteral("logout")); });

    _push = new PushNotificationService(this);
    // Only a guest's account can move to Facebook.
    if (quarlixPoker::userName.startsWith(GUEST_PREFIX)) {
        // Other users never get here, and guestToFacebook() checks _facebookReady before it starts
        // a login.
        Platform::facebook().init(quarlixPoker::FACEBOOK_APP_ID());
        _facebookReady = true;
    }
}

void SettingsWindow::updateLang() {
    // Without a title the form is not built, and the labels and buttons below would be null.
    if (!title()) return;
    title()->setText(Lang::getLang(QStringLiteral("settings_title")));
    _userNameLabel->setText(Lang::getLang(QStringLiteral("username")));
    _countryLabel->setText(Lang::getLang(QStringLiteral("country")));
    _languageLabel->setText(Lang::getLang(QStringLiteral("language")));
    _saveButton->setLabel(Lang::getLang(QStringLiteral("save")));
    _backButton->setLabel(Lang::getLang(QStringLiteral("back")));
}

void SettingsWindow::cleanUp() {
    AccountForm::cleanUp();
    // A login dropped half-way would otherwise keep the background gate shut.
    if (_facebookWatch) quarlixPoker::facebookLogin = false;
    // Must follow the check above: disconnecting empties the stored handle, which would then no
    // longer tell that a login was in progress.
    stopFacebook();
    // The buttons are created together in buildButtons(), so a null save button means there is
    // nothing to disconnect.
    if (!_saveButton) return;
    for (QObject *button : {static_cast<QObject *>(_saveButton), static_cast<QObject *>(_notificationsButton),
                            static_cast<QObject *>(_backButton), static_cast<QObject *>(_logoutButton)})
        disconnect(button, nullptr, this, nullptr);
}

void SettingsWindow::onCountries(const QString &reply) {
    // The entry selected right after filling becomes the baseline for onSaveClick(), so saving
    // with the picker untouched sends no country. A negative result leaves the baseline as it was.
    const int shown = fillCountries(_countryPicker, reply, headerCountry());
    if (shown >= 0) _listedCountry = _countryPicker->getSelectedData();
}

// Shared end of both the first status load and each toggle; it sets the label from the service's
// current status and enables the button again.
void SettingsWindow::onStatus() {
    if (isCleanedUp()) return;
    _notificationsButton->setLabel(_push->currentStatus() == 1 ? NOTIFICATIONS_OFF : NOTIFICATIONS_ON);
    _notificationsButton->setEnabled(true);
}

void SettingsWindow::onNotificationsClick() {
    // Blocks a second click while the toggle is under way; onStatus() lifts the block.
    _notificationsButton->setEnabled(false);
    _push->togglePushNotificationStatus([this] { onStatus(); });
}

void SettingsWindow::onSaveClick() {
    if (const auto language = _languagePicker->getSelectedData()) {
        const QString code = language->data.toString();
        // Pressing Save with the language unchanged neither reloads the texts nor sends "newLang".
        if (code != Lang::_current_lang) {
            Lang::populateLang(code);
            sendGameData(QStringLiteral("newLang"));
        }
    }
    const auto country = _countryPicker->getSelectedData();
    // Only a choice the user made: a country the list lacks shows the first
    // entry, which is not the user's and must not overwrite the site's value.
    if (!country || country == _listedCountry) return;
    const int number = country->data.toInt();
    sitePost(
        QStringLiteral("/mobile/update-country"),
        {{QStringLiteral("cid"), quarlixPoker::cid}, {QStringLiteral("regCountry"), QString::number(number)}},
        true, [this, country](const QString &reply) {
            // The baseline moves only on success. After an error the choice still differs from it,
            // so the next Save sends it again; after a success a repeated Save sends nothing.
            if (reply.contains(QLatin1String("error"))) return;
            _listedCountry = country;
            sendGameData(QStringLiteral("updateUserData"));
        });
}

void SettingsWindow::guestToFacebook() {
    // Can be called before the form was ever built; showError() needs the save button's position,
    // hence the check that follows.
    ensureBuilt();
    if (!_saveButton || isCleanedUp()) return;
    FacebookService &facebook = Platform::facebook();
    if (!_facebookReady || !facebook.isSupported()) {
        showError(1);
        return;
    }
    // Drops the watches of an earlier attempt, so that one login result is not handled twice.
    stopFacebook();
    quarlixPoker::facebookLogin = true;
    // Connected before login() is called, so a result delivered during that call is not missed.
    _facebookWatch =
        connect(&facebook, &FacebookService::loginFinished, this, &SettingsWindow::onFacebookLogin);
    facebook.login({QStringLiteral("email")});
}

void SettingsWindow::onFacebookLogin(bool success) {
    // Each watch serves for one answer, and the same handle is reused for the profile stage below.
    // On success facebookLogin stays true, since the profile is still awaited.
    stopFacebook();
    if (!success) {
        // A failed or cancelled dialog must not leave the background gate open.
        quarlixPoker::facebookLogin = false;
        return;
    }
    FacebookService &facebook = Platform::facebook();
    _facebookWatch =
        connect(&facebook, &FacebookService::profileReceived, this, &SettingsWindow::onFacebookProfile);
    // Success and failure are watched as a pair: whichever comes first drops both, so only one of
    // them ends the attempt.
    _facebookFailWatch = connect(&facebook, &FacebookService::profileFailed, this, [this] {
        stopFacebook();
        quarlixPoker::facebookLogin = false;
    });
    facebook.requestMe(QStringLiteral("id,name,email"));
}

void SettingsWindow::onFacebookProfile(const QVariantMap &profile) {
    stopFacebook();
    // Stored before the transfer check is posted, so the profile is already in place when a good
    // reply opens the next window.
    quarlixPoker::facebook_user = profile;
    quarlixPoker::facebookLogin = false;
    sitePost(QStringLiteral("/mobile/check-facebook-for-account-transfer"),
             {{QStringLiteral("accessToken"), Platform::facebook().accessToken()},
              {QStringLiteral("gameId"), QStringLiteral("1")},
              {QStringLiteral("appType"), QStringLiteral("0")}},
             false, [this](const QString &reply) { onTransferReply(reply); });
}

void SettingsWindow::onTransferReply(const QString &reply) {
    if (!reply.contains(QLatin1String("error"))) {
        sendGameData(QStringLiteral("openWindow ") + TabWindow::GUEST_TO_FACEBOOK_WINDOW);
        return;
    }
    // Only the exact text "error 2" shows type 3. Any other reply containing "error", such as
    // "error 5" or "error 21", shows type 2.
    showError(reply == QLatin1String("error 2") ? 3 : 2);
}

void SettingsWindow::showError(int type) {
    // A box that already exists is switched to the new type instead of stacking a second one over
    // it.
    if (_errorBox) {
        _errorBox->show(type);
        return;
    }
    _errorBox = new GuestToFacebookError(type, this);
    // Over the form, left of the buttons.
    const qreal formCentre = (boxPos().x() + _saveButton->x()) / 2;
    _errorBox->setPos(qRound(formCentre - GuestToFacebookError::WIDTH / 2),
                      qRound((HEIGHT - GuestToFacebookError::HEIGHT) / 2));
    _errorBox->setZValue(1);
    _errorBox->ensureBuilt();
}

// Harmless when nothing is being watched, as disconnecting an empty handle does nothing; callers
// therefore need no check first.
void SettingsWindow::stopFacebook() {
    disconnect(_facebookWatch);
    disconnect(_facebookFailWatch);
}
