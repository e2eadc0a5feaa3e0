#pragma once

#include "login/AccountForm.h"

#include <QMetaObject>
#include <QPointer>
#include <optional>

class CustomButton;
class CustomYellowButton;
class GuestToFacebookError;
class PushNotificationService;
class TextBox;
class TextInput;

// The account settings: e-mail and name as the header held them, the language
// and the country, notifications on or off, logout; and the first step of
// moving a guest account to Facebook.
class SettingsWindow : public AccountForm {
    Q_OBJECT
public:
    static constexpr qreal BUTTON_HEIGHT = 70;
    static inline const QString NOTIFICATIONS_ON = QStringLiteral("Notifications: ON");
    static inline const QString NOTIFICATIONS_OFF = QStringLiteral("Notifications: OFF");

    explicit SettingsWindow(QGraphicsItem *parent = nullptr);

    void updateLang() override;
    void cleanUp() override;
    void guestToFacebook() override;

    TextInput *emailInput() const { return _emailInput; }
    TextInput *userNameInput() const { return _userNameInput; }
    CustomComboBox *countryPicker() const { return _countryPicker; }
    CustomComboBox *languagePicker() const { return _languagePicker; }
    CustomButton *saveButton() const { return _saveButton; }
    CustomButton *notificationsButton() const { return _notificationsButton; }
    CustomYellowButton *backButton() const { return _backButton; }
    CustomButton *logoutButton() const { return _logoutButton; }
    GuestToFacebookError *errorBox() const { return _errorBox; }
    PushNotificationService *pushService() const { return _push; }
    QList<TextBox *> labels() const { return {_userNameLabel, _countryLabel, _languageLabel}; }

protected:
    void build() override;

private:
    void buildButtons();
    void onCountries(const QString &reply);
    void onStatus();
    void onNotificationsClick();
    void onSaveClick();
    void onFacebookLogin(bool success);
    void onFacebookProfile(const QVariantMap &profile);
    void onTransferReply(const QString &reply);
    void showError(int type);
    void stopFacebook();

    TextBox *_userNameLabel = nullptr;
    TextBox *_countryLabel = nullptr;
    TextBox *_languageLabel = nullptr;
    TextInput *_emailInput = nullptr;
    TextInput *_userNameInput = nullptr;
    CustomComboBox *_countryPicker = nullptr;
    CustomComboBox *_languagePicker = nullptr;
    CustomButton *_saveButton = nullptr;
    CustomButton *_notificationsButton = nullptr;
    CustomYellowButton *_backButton = nullptr;
    CustomButton *_logoutButton = nullptr;
    GuestToFacebookError *_errorBox = nullptr;
    PushNotificationService *_push = nullptr;
    // The country shown when the list arrived: only a choice that differs from
    // it is a change the user made.
    std::optional<CustomComboBox::Entry> _listedCountry;
    bool _facebookReady = false;
    QMetaObject::Connection _facebookWatch;
    QMetaObject::Connection _facebookFailWatch;
};
