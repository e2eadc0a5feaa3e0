#include "login/LoginWindow.h"

#include "TabWindow.h"
#include "login/GuestRequestError.h"
#include "login/GuestToFacebookError.h"
#include "platform/FacebookService.h"
#include "platform/Platform.h"
#include "platform/SystemBrowser.h"
#include "quarlixPoker.h"
#include "util/ArtPiece.h"
#include "util/AssetClasses.h"
#include "util/BuildSettings.h"
#include "util/CustomButton.h"
#include "util/CustomYellowButton.h"
#include "util/HitArea.h"
#include "util/Lang.h"
#include "util/PictureLoader.h"
#include "util/TextBox.h"
#include "util/TextInput.h"
#include "util/Util.h"
#include "util/WebClient.h"
#include "util/XmlDoc.h"

#include <QGraphicsPixmapItem>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <QPixmap>

namespace {
// Where the parts of the login box stand on the screen; the second value of a
// pair is the captcha layout's.
constexpr qreal BOX_X = 50;
constexpr qreal BOX_Y = 30;
constexpr qreal PANEL_X = 470;
constexpr qreal LABEL_X = 60;
constexpr qreal LABEL_W = 122;
constexpr qreal INPUT_X = 190;
constexpr qreal INPUT_W = 250;
constexpr qreal INPUT_H = 26;
constexpr qreal LABEL_DY = 3;
constexpr qreal USER_INPUT_Y = 145;
constexpr qreal PASSWORD_INPUT_Y[2] = {207, 182};
constexpr qreal CAPTCHA_INPUT_Y = 215;
constexpr qreal CAPTCHA_PICTURE_Y = 248;
constexpr qreal CAPTCHA_PICTURE_W = INPUT_W;
constexpr qreal CAPTCHA_PICTURE_H = 95;
constexpr qreal BUTTONS_Y[2] = {290, 350};
// The box is as tall as the captcha layout needs; the guest button, which
// never moves, sits in the band under it.
constexpr qreal GUEST_Y = 395;
// The promotion reply's origin: 10 pixels inside the panel's top-left corner.
constexpr int PROMOTION_X = 480;
constexpr int PROMOTION_Y = 40;

const QString GAME_ID = QStringLiteral("1");
const QString APP_TYPE = QStringLiteral("0");

bool refused(const QString &reply) {
    return reply.contains(QLatin1String("error"));
}

int intAttribute(const QDomElement &e, const QString &name) {
    return e.attribute(name).trimmed().toInt();
}

// A number of the site held to what the 800 x 480 surface can show: sizes up to
// its extent, places on it (in the screen's units), before anything is drawn.
constexpr int SURFACE_W = int(quarlixPoker::DESIGN_WIDTH);
constexpr int SURFACE_H = int(quarlixPoker::DESIGN_HEIGHT);
int boundedAttribute(const QDomElement &e, const QString &name, int low, int high) {
    return qBound(low, intAttribute(e, name), high);
}
QPointF promotionPlace(const QDomElement &e) {
    return QPointF(
        PROMOTION_X + boundedAttribute(e, QStringLiteral("posX"), -PROMOTION_X, SURFACE_W - PROMOTION_X),
        PROMOTION_Y + boundedAttribute(e, QStringLiteral("posY"), -PROMOTION_Y, SURFACE_H - PROMOTION_Y));
}

// A 24-bit RGB value, written in decimal or as 0x-prefixed hex.
QColor colourAttribute(const QDomElement &e) {
    const QString text = e.attribute(QStringLiteral("color")).trimmed();
    const bool hex = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    const uint value = hex ? text.mid(2).toUInt(nullptr, 16) : text.toUInt();
    return QColor::fromRgb(QRgb(value & 0xFFFFFF));
}
} // namespace

LoginWindow::LoginWindow(QGraphicsItem *parent) : BaseWindow(parent) {}

void LoginWindow::build() {
    // The screen is seldom redrawn: its large art keeps no picture of itself.
    ArtPiece *backdrop = AssetClasses::create(QStringLiteral("Login_Background"), this);
    backdrop->setSize(800, 430);
    backdrop->setKeepsPicture(false);
    buildLoginBox();

    ArtPiece *panel = AssetClasses::create(QStringLiteral("Win_Beige"), this);
    panel->setPos(PANEL_X, BOX_Y);
    panel->setSize(300, 360);
    panel->setKeepsPicture(false);

    _guestError = new GuestRequestError(this);
    _guestError->setPos(BOX_X + (410 - 300) / 2, BOX_Y + (360 - 150) / 2);
    _guestError->setVisible(false);
    _guestError->setZValue(1); // above the promotion items, which come later

    FacebookService &facebook = Platform::facebook();
    if (facebook.isSupported()) facebook.init(quarlixPoker::FACEBOOK_APP_ID());
    // The settings screen logs in through the same client: only answers to a
    // login started here are taken (the pending flags).
    connect(&facebook, &FacebookService::loginFinished, this, &LoginWindow::onFacebookLoginFinished);
    connect(&facebook, &FacebookService::profileReceived, this, &LoginWindow::onFacebookProfile);
    connect(&facebook, &FacebookService::profileFailed, this, &LoginWindow::onFacebookProfileFailed);

    watchSoftKeyboard();
    loadOtherGames();
}

void LoginWindow::buildLoginBox() {
    ArtPiece *box = AssetClasses::create(QStringLiteral("Win_Beige"), this);
    box->setPos(BOX_X, BOX_Y);
    box->setSize(410, 360);
    box->setKeepsPicture(false);

    TextFormat titleFormat(Fonts::Bold, 24, Qt::black, true);
    titleFormat.align = Qt::AlignHCenter;
    Util::createTextBox(BOX_X, 42, 410, 34, true, titleFormat, false, this)->setText(QStringLiteral("Login"));

    TextFormat errorFormat(Fonts::Regular, 14, Qt::red);
    errorFormat.align = Qt::AlignHCenter;
    _errorLine = Util::createTextBox(BOX_X + 20, 84, 370, 40, true, errorFormat, false, this);
    _errorLine->setWordWrap(true);

    addLabel(QStringLiteral("username"), USER_INPUT_Y + LABEL_DY);
    _userName = addInput(USER_INPUT_Y, false);
    _passwordLabel = addLabel(QStringLiteral("password"), PASSWORD_INPUT_Y[0] + LABEL_DY);
    _password = addInput(PASSWORD_INPUT_Y[0], true);
    _captchaLabel = addLabel(QStringLiteral("captcha"), CAPTCHA_INPUT_Y + LABEL_DY);
    _captcha = addInput(CAPTCHA_INPUT_Y, true);
    _captchaPicture = new QGraphicsPixmapItem(this);
    _captchaPicture->setPos(INPUT_X, CAPTCHA_PICTURE_Y);
    _captchaPicture->setTransformationMode(Qt::SmoothTransformation);

    _loginButton = new CustomButton(this);
    _loginButton->setSize(150, 30);
    _loginButton->setLabel(QStringLiteral("Login"));
    connect(_loginButton, &CustomButton::clicked, this, &LoginWindow::onLoginClick);

    _facebookButton = new SkinButton(this);
    for (SkinButton::State state : {SkinButton::Up, SkinButton::Over, SkinButton::Down, SkinButton::Disabled})
        _facebookButton->setSkin(state, QStringLiteral("FacebookLogin"));
    _facebookButton->setSize(200, 30);
    // The text sits right of the art's own mark and lets taps through to the art.
    TextFormat facebookFormat(Fonts::Bold, 14, Qt::white, true);
    facebookFormat.align = Qt::AlignHCenter;
    TextBox *facebookText = Util::createTextBox(36, 0, 164, 30, true, facebookFormat, false, _facebookButton);
    facebookText->setText(Lang::getLang(QStringLiteral("facebook_login")));
    facebookText->setY((30 - facebookText->contentHeight()) / 2 - 2); // less the box's gutter
    connect(_facebookButton, &SkinButton::clicked, this, &LoginWindow::onFacebookClick);

    _guestButton = new CustomYellowButton(this);
    _guestButton->setSize(370, 30);
    _guestButton->setPos(BOX_X + 20, GUEST_Y);
    _guestButton->setLabelFormat(TextFormat(Fonts::Bold, 16, Qt::white, true));
    _guestButton->setLabel(Lang::getLang(QStringLiteral("guest_button")));
    connect(_guestButton, &CustomYellowButton::clicked, this, &LoginWindow::onGuestClick);

    setCaptchaMode(false);
}

TextBox *LoginWindow::addLabel(const QString &key, qreal y) {
    TextFormat format(Fonts::Regular, 16, Qt::black);
    format.align = Qt::AlignRight;
    TextBox *label = Util::createTextBox(LABEL_X, y, LABEL_W, 22, true, format, false, this);
    label->setText(Lang::getLang(key));
    return label;
}

TextInput *LoginWindow::addInput(qreal y, bool masked) {
    TextInput *input = Util::createTextInput(INPUT_X, y, INPUT_W, INPUT_H, true,
                                             TextFormat(Fonts::Regular, 16, Qt::black), this);
    input->setDisplayAsPassword(masked);
    input->lineEdit()->setAttribute(Qt::WA_InputMethodEnabled);
    // Return (the keyboard's "go") logs in as the button does.
    connect(input->lineEdit(), &QLineEdit::returnPressed, this, &LoginWindow::onLoginClick);
    return input;
}

void LoginWindow::clearSecretInputs() {
    if (_password) _password->setText(QString());
    if (_captcha) _captcha->setText(QString());
}

void LoginWindow::openRoomList(const QString &cid, const QString &name) {
    // Blanks split the command line: a name typed with a leading blank would
    // become an empty word.
    sendGameData(QStringLiteral("openWindow ") + TabWindow::ROOM_LIST_WINDOW + QLatin1Char(' ') + cid +
                 QLatin1Char(' ') + name.trimmed());
}

void LoginWindow::sitePost(const QString &path, const FormFields &fields, bool busy,
                           std::function<void(const QString &)> handler) {
    const std::shared_ptr<BusyHold> hold = busy ? quarlixPoker::holdBusy() : nullptr;
    WebClient::instance().post(BuildSettings::siteAddress(path), fields, this,
                               [this, hold, handler = std::move(handler)](bool ok, const QString &reply) {
                                   if (hold) hold->release();
                                   if (!ok) {
                                       sendGameData(QStringLiteral("checkConnection"));
                                       return;
                                   }
                                   handler(reply);
                               });
}

// ---------------------------------------------------------------- password

void LoginWindow::onLoginClick() {
    if (_userName->text().isEmpty() || _password->text().isEmpty()) {
        _errorLine->setText(Lang::getLang(QStringLiteral("login error")));
        return;
    }
    FormFields fields{{QStringLiteral("email"), _userName->text()},
                      {QStringLiteral("password"), _password->text()},
                      {QStringLiteral("gameId"), GAME_ID},
                      {QStringLiteral("appType"), APP_TYPE}};
    if (_captchaMode) fields.append({QStringLiteral("captcha"), _captcha->text()});
    sitePost(QStringLiteral("/mobile/login"), fields, true,
             [this](const QString &reply) { onLoginReply(reply); });
}

void LoginWindow::onLoginReply(const QString &reply) {
    // The first four characters are a prefix of the site's; the cid follows,
    // one word of the room-list command.
    const QString cid = reply.mid(4).trimmed();
    if (refused(reply) || cid.isEmpty() || !GameEvent::isCommandWord(cid)) {
        _errorLine->setText(Lang::getLang(QStringLiteral("login error")));
        if (reply == QLatin1String("error=2")) {
            setCaptchaMode(true);
            _captcha->setText(QString());
            loadCaptcha();
        }
        return;
    }
    _errorLine->setText(QString());
    setCaptchaMode(false);
    openRoomList(cid, _userName->text());
}

void LoginWindow::setCaptchaMode(bool on) {
    _captchaMode = on;
    const int mode = on ? 1 : 0;
    _passwordLabel->setY(PASSWORD_INPUT_Y[mode] + LABEL_DY);
    _password->setY(PASSWORD_INPUT_Y[mode]);
    _loginButton->setPos(BOX_X + 20, BUTTONS_Y[mode]);
    _facebookButton->setPos(BOX_X + 190, BUTTONS_Y[mode]);
    _captchaLabel->setVisible(on);
    _captcha->setVisible(on);
    _captchaPicture->setVisible(on);
    dropCaptchaPicture();
}

void LoginWindow::dropCaptchaPicture() {
    ++_captchaRequest; // a picture still on its way is not shown
    _captchaPicture->setPixmap(QPixmap());
}

void LoginWindow::loadCaptcha() {
    const int request = _captchaRequest;
    const QString address =
        BuildSettings::siteAddress(QStringLiteral("/mobile/request-captcha")) + QLatin1Char('?') +
        QString::fromLatin1(FormEncoder::encode({{QStringLiteral("email"), _userName->text()}}));
    WebClient::instance().getBytes(address, this, [this, request](bool ok, const QByteArray &bytes) {
        if (!ok || request != _captchaRequest) return;
        // A picture larger than its holder is decoded smaller, so it never covers the buttons.
        const QPixmap picture =
            PictureLoader::decode(bytes, QSize(int(CAPTCHA_PICTURE_W), int(CAPTCHA_PICTURE_H)));
        if (!picture.isNull()) _captchaPicture->setPixmap(picture);
    });
}

// ---------------------------------------------------------------- Facebook

void LoginWindow::onFacebookClick() {
    FacebookService &facebook = Platform::facebook();
    if (!facebook.isSupported()) {
        showFacebookNotSupported();
        return;
    }
    // The dialog sends the application to the background and back: the root
    // ignores both while the flag is set.
    quarlixPoker::facebookLogin = true;
    _facebookLoginPending = true;
    _facebookProfilePending = false;
    facebook.login({QStringLiteral("email")});
}

void LoginWindow::showFacebookNotSupported() {
    // The settings screen's notice, over the login box where the guest error shows.
    if (_facebookError) {
        _facebookError->show(1);
        return;
    }
    _facebookError = new GuestToFacebookError(1, this);
    _facebookError->setPos(_guestError->pos());
    _facebookError->setZValue(1);
    _facebookError->ensureBuilt();
}

void LoginWindow::onFacebookLoginFinished(bool success) {
    if (!_facebookLoginPending) return;
    _facebookLoginPending = false;
    if (!success) {
        quarlixPoker::facebookLogin = false;
        return;
    }
    _facebookProfilePending = true;
    Platform::facebook().requestMe(QStringLiteral("id,name,email"));
}

void LoginWindow::onFacebookProfileFailed() {
    if (!_facebookProfilePending) return;
    _facebookProfilePending = false;
    quarlixPoker::facebookLogin = false;
}

void LoginWindow::onFacebookProfile(const QVariantMap &profile) {
    if (!_facebookProfilePending) return;
    _facebookProfilePending = false;
    quarlixPoker::facebookLogin = false;
    // Without an id there is no identity to ask the site about.
    if (profile.value(QStringLiteral("id")).toString().isEmpty()) return;
    _facebookProfile = profile;
    quarlixPoker::facebook_user = profile;
    sitePost(QStringLiteral("/mobile/check-facebook"),
             {{QStringLiteral("accessToken"), Platform::facebook().accessToken()},
              {QStringLiteral("gameId"), GAME_ID},
              {QStringLiteral("appType"), APP_TYPE}},
             true, [this](const QString &reply) { onCheckFacebookReply(reply); });
}

void LoginWindow::onCheckFacebookReply(const QString &reply) {
    if (refused(reply)) {
        // No account for this identity yet. An empty e-mail still takes its
        // place as the last word; words that would split go not at all.
        const QString id = _facebookProfile.value(QStringLiteral("id")).toString();
        const QString email = _facebookProfile.value(QStringLiteral("email")).toString();
        if (!GameEvent::isCommandWord(id) || !GameEvent::isCommandWord(email)) return;
        sendGameData(QStringLiteral("openWindow ") + TabWindow::REGISTRATION_WINDOW + QLatin1Char(' ') + id +
                     QLatin1Char(' ') + email);
        return;
    }
    const XmlDoc doc(reply);
    const QString cid = doc.text(QStringLiteral("cid")).trimmed();
    const QString name = doc.text(QStringLiteral("username")).trimmed();
    if (!doc.isValid() || cid.isEmpty() || !GameEvent::isCommandWord(cid) || !GameEvent::isCommandWord(name))
        return;
    openRoomList(cid, name);
}

// ---------------------------------------------------------------- guest

void LoginWindow::onGuestClick() {
    sitePost(QStringLiteral("/mobile/request-guest"),
             {{QStringLiteral("gameId"), GAME_ID}, {QStringLiteral("appType"), APP_TYPE}}, false,
             [this](const QString &reply) { onRequestGuestReply(reply); });
}

void LoginWindow::onRequestGuestReply(const QString &reply) {
    if (refused(reply)) {
        _guestError->setVisible(true);
        return;
    }
    // Not tested here: a token that fails to decipher goes back as "false",
    // and the site's answer to the confirmation decides.
    const QString key = Util::ENCRIPTION_KEY();
    const QString token = Util::decrypt(reply, key);
    sitePost(QStringLiteral("/mobile/confirm-guest"),
             {{QStringLiteral("data"), Util::encrypt(token + QLatin1Char(' ') + token, key)},
              {QStringLiteral("gameId"), GAME_ID},
              {QStringLiteral("appType"), APP_TYPE}},
             false, [this](const QString &reply) { onConfirmGuestReply(reply); });
}

void LoginWindow::onConfirmGuestReply(const QString &reply) {
    const XmlDoc doc(reply);
    const QString cid = doc.text(QStringLiteral("cid")).trimmed();
    const QString name = doc.text(QStringLiteral("userName")).trimmed();
    if (refused(reply) || !doc.isValid() || cid.isEmpty() || !GameEvent::isCommandWord(cid) ||
        !GameEvent::isCommandWord(name)) {
        _guestError->setVisible(true);
        return;
    }
    openRoomList(cid, name);
}

// ---------------------------------------------------------------- promotion

void LoginWindow::loadOtherGames() {
    sitePost(QStringLiteral("/mobile/other-games"),
             {{QStringLiteral("gameName"), QStringLiteral("poker")}, {QStringLiteral("appType"), APP_TYPE}},
             false, [this](const QString &reply) { onOtherGamesReply(reply); });
}

void LoginWindow::onOtherGamesReply(const QString &reply) {
    const XmlDoc doc(reply);
    if (!doc.isValid()) return;
    // Texts first, then pictures, each in document order: later items lie above.
    for (const QDomElement &e : XmlDoc::children(doc.root(), QStringLiteral("text")))
        addPromotionText(e);
    for (const QDomElement &e : XmlDoc::children(doc.root(), QStringLiteral("img")))
        addPromotionPicture(e);
}

void LoginWindow::addPromotionText(const QDomElement &e) {
    const bool bold = e.attribute(QStringLiteral("bold")) == QLatin1String("1");
    const int size = boundedAttribute(e, QStringLiteral("size"), 0, SURFACE_H);
    TextFormat format(bold ? Fonts::Bold : Fonts::Regular, size > 0 ? size : 12, colourAttribute(e), bold);
    format.align = Qt::AlignHCenter;
    const QPointF place = promotionPlace(e);
    TextBox *box = Util::createTextBox(
        place.x(), place.y(), boundedAttribute(e, QStringLiteral("width"), 0, SURFACE_W),
        boundedAttribute(e, QStringLiteral("height"), 0, SURFACE_H), true, format, false, this);
    box->setWordWrap(true);
    box->setText(e.text()); // plain text, never markup
    _promotionTexts.append(box);
}

void LoginWindow::addPromotionPicture(const QDomElement &e) {
    const QString address = e.text().trimmed();
    if (!Util::isWebAddress(address)) return;
    // The place is taken now, so pictures lie in document order whatever order they load in.
    const QPointF place = promotionPlace(e);
    HitArea *picture = Util::createHitArea(place.x(), place.y(), 0, 0, this);
    _promotionPictures.append(picture);
    _otherGamesElements.insert(picture, e.attribute(QStringLiteral("link")));
    connect(picture, &HitArea::clicked, this, [this, picture] { onPromotionClick(picture); });
    PictureLoader::load(address, picture, [picture](const QPixmap &pixmap) {
        auto *shown = new QGraphicsPixmapItem(pixmap, picture);
        shown->setTransformationMode(Qt::SmoothTransformation);
        picture->setSize(pixmap.width(), pixmap.height());
    });
}

void LoginWindow::onPromotionClick(HitArea *picture) {
    const QString link = _otherGamesElements.value(picture);
    // Only web addresses leave for the browser: the link comes from the site.
    if (Util::isWebAddress(link)) Platform::browser().openUrl(link);
}

// ---------------------------------------------------------------- soft keyboard

void LoginWindow::watchSoftKeyboard() {
    QInputMethod *keyboard = QGuiApplication::inputMethod();
    if (!keyboard) return;
    const auto follow = [this, keyboard] {
        if (!keyboard->isVisible()) {
            onSoftKeyboardDeactivate();
            return;
        }
        for (TextInput *input : {_userName, _password, _captcha}) {
            if (input->lineEdit()->hasFocus()) {
                onSoftKeyboardActivate(input, keyboard->keyboardRectangle().top());
                return;
            }
        }
    };
    connect(keyboard, &QInputMethod::visibleChanged, this, follow);
    // The keyboard stays up while the focus moves to another input of the form.
    connect(qGuiApp, &QGuiApplication::focusObjectChanged, this, [keyboard, follow] {
        if (keyboard->isVisible()) follow();
    });
}

void LoginWindow::onSoftKeyboardActivate(TextInput *input, qreal keyboardTop) {
    if (!input) return;
    // The keyboard's edge comes in the device's pixels and is compared as it comes.
    const qreal bottom = input->y() + input->height();
    qreal shift = (keyboardTop != 0 && bottom > keyboardTop) ? bottom - keyboardTop : 0;
    if (input->y() - shift < 0) shift = input->y();
    setY(-qreal(int(shift)));
}

void LoginWindow::onSoftKeyboardDeactivate() {
    setY(SCREEN_Y);
}
