#pragma once

#include "util/BaseWindow.h"
#include "util/FormEncoder.h"

#include <QHash>
#include <QList>
#include <QVariantMap>
#include <functional>

class ArtPiece;
class CustomButton;
class CustomYellowButton;
class GuestRequestError;
class GuestToFacebookError;
class HitArea;
class QDomElement;
class QGraphicsPixmapItem;
class SkinButton;
class TextBox;
class TextInput;

// The screen of a user with no stored login: user name and password (with a
// captcha when the site asks for one), Facebook, or a guest account made on
// the spot; beside it the site's promotion panel. Every way in ends in
// "openWindow roomListWindow <cid> <user name>".
class LoginWindow : public BaseWindow {
    Q_OBJECT
public:
    static constexpr qreal SCREEN_Y = 50;

    explicit LoginWindow(QGraphicsItem *parent = nullptr);

    // Logout: the password and captcha go, the user name stays.
    void clearSecretInputs() override;

    // The soft keyboard rose for an input with its top edge at keyboardTop,
    // as the platform reports it; and went away.
    void onSoftKeyboardActivate(TextInput *input, qreal keyboardTop);
    void onSoftKeyboardDeactivate();

    bool captchaMode() const { return _captchaMode; }
    TextInput *userNameInput() const { return _userName; }
    TextInput *passwordInput() const { return _password; }
    TextInput *captchaInput() const { return _captcha; }
    TextBox *passwordLabel() const { return _passwordLabel; }
    TextBox *captchaLabel() const { return _captchaLabel; }
    TextBox *errorLine() const { return _errorLine; }
    QGraphicsPixmapItem *captchaPicture() const { return _captchaPicture; }
    CustomButton *loginButton() const { return _loginButton; }
    SkinButton *facebookButton() const { return _facebookButton; }
    CustomYellowButton *guestButton() const { return _guestButton; }
    GuestRequestError *guestError() const { return _guestError; }
    // The "not supported" notice of the Facebook button; null until first needed.
    GuestToFacebookError *facebookError() const { return _facebookError; }
    const QList<TextBox *> &promotionTexts() const { return _promotionTexts; }
    const QList<HitArea *> &promotionPictures() const { return _promotionPictures; }
    QString promotionLink(HitArea *picture) const { return _otherGamesElements.value(picture); }

protected:
    void build() override;

private:
    void buildLoginBox();
    TextBox *addLabel(const QString &key, qreal y);
    TextInput *addInput(qreal y, bool masked);
    void watchSoftKeyboard();
    void openRoomList(const QString &cid, const QString &name);
    // A form POST of a site path; an input/output error raises "checkConnection".
    // With `busy` the indicator is held until the request ends.
    void sitePost(const QString &path, const FormFields &fields, bool busy,
                  std::function<void(const QString &reply)> handler);

    void onLoginClick();
    void onLoginReply(const QString &reply);
    void setCaptchaMode(bool on);
    void loadCaptcha();
    void dropCaptchaPicture();

    void onFacebookClick();
    void showFacebookNotSupported();
    void onFacebookLoginFinished(bool success);
    void onFacebookProfile(const QVariantMap &profile);
    void onFacebookProfileFailed();
    void onCheckFacebookReply(const QString &reply);

    void onGuestClick();
    void onRequestGuestReply(const QString &reply);
    void onConfirmGuestReply(const QString &reply);

    void loadOtherGames();
    void onOtherGamesReply(const QString &reply);
    void addPromotionText(const QDomElement &element);
    void addPromotionPicture(const QDomElement &element);
    void onPromotionClick(HitArea *picture);

    bool _captchaMode = false;
    int _captchaRequest = 0;
    bool _facebookLoginPending = false;
    bool _facebookProfilePending = false;
    QVariantMap _facebookProfile;

    TextBox *_errorLine = nullptr;
    TextBox *_passwordLabel = nullptr;
    TextBox *_captchaLabel = nullptr;
    TextInput *_userName = nullptr;
    TextInput *_password = nullptr;
    TextInput *_captcha = nullptr;
    QGraphicsPixmapItem *_captchaPicture = nullptr;
    CustomButton *_loginButton = nullptr;
    SkinButton *_facebookButton = nullptr;
    CustomYellowButton *_guestButton = nullptr;
    GuestRequestError *_guestError = nullptr;
    GuestToFacebookError *_facebookError = nullptr;
    QList<TextBox *> _promotionTexts;
    QList<HitArea *> _promotionPictures;
    QHash<HitArea *, QString> _otherGamesElements;
};
