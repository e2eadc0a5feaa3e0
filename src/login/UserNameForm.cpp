/*
 * Builds the name form and keeps Save in step with the site's verdict on the name. A check starts
 * when focus leaves the input or when the soft keyboard hides while the input still has focus; the
 * reply then switches the tick, the cross and Save together. Subclasses supply the e-mail text,
 * the window identifier and the action behind Save, while Back is handled here. The widgets exist
 * only once build has run, so methods that may be called earlier test for null.
 */
#include "login/UserNameForm.h"

#include "platform/FacebookService.h"
#include "platform/Platform.h"
#include "util/ArtPiece.h"
#include "util/AssetClasses.h"
#include "util/CustomButton.h"
#include "util/CustomYellowButton.h"
#include "util/Lang.h"
#include "util/TextBox.h"
#include "util/TextInput.h"
#include "util/Util.h"

#include <QEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>

namespace {
const QColor ERROR_RED(0xCC, 0x00, 0x00);
} // namespace

UserNameForm::UserNameForm(QGraphicsItem *parent) : AccountForm(360, parent) {}

void UserNameForm::build() {
    drawFrame(QStringLiteral("registration_title"));
    _errorLine = Util::createTextBox(boxPos().x() + 25, boxPos().y() + 52, 440, 40, true,
                                     TextFormat(Fonts::Regular, 14, ERROR_RED), false, this);
    _errorLine->setWordWrap(true);

    // "E-mail" reads the same in both languages.
    addLabel(0, QStringLiteral("E-mail"));
    // emailEditable and initialEmail are pure virtual here, so build must not be called from this
    // class's constructor.
    _emailInput = addInput(0, emailEditable());
    _emailInput->setText(initialEmail());

    _userNameLabel = addLabel(1, QString());
    _userNameInput = addInput(1, true);
    _userNameInput->lineEdit()->installEventFilter(this);
    // Tick and cross share one spot, 8 to the right of the input. Both start hidden, so no verdict
    // shows before the first check.
    const QPointF mark(controlX() + CONTROL_WIDTH + 8, rowY(1) + 2);
    _tick = AssetClasses::create(QStringLiteral("CompCheckboxCheck"), this);
    _tick->setPos(mark);
    _tick->setVisible(false);
    _cross = AssetClasses::create(QStringLiteral("IconX"), this);
    _cross->setPos(mark);
    _cross->setVisible(false);

    _saveButton = addSaveButton(boxPos().y() + 70, BUTTON_HEIGHT);
    // Disabled until a name is accepted: the same button, its label faded.
    _saveButton->setSkin(SkinButton::Disabled, QStringLiteral("Button_Green"));
    _saveButton->setDisabledLabelFormat(TextFormat(Fonts::Bold, 24, QColor(0xA5, 0xD6, 0xA7), true));
    _saveButton->setEnabled(false);
    connect(_saveButton, &CustomButton::clicked, this, &UserNameForm::onSave);

    _backButton = addBackButton(boxPos().y() + 200, BUTTON_HEIGHT);
    connect(_backButton, &CustomYellowButton::clicked, this, &UserNameForm::onBackClick);

    // Sets texts on the name label and both buttons, so it has to follow their creation.
    relabel();

    // Hiding the keyboard need not take focus from the input, so no focus-out would start the
    // check. The connection is stored because the input method belongs to the application and goes
    // on signalling after cleanUp.
    if (QInputMethod *keyboard = QGuiApplication::inputMethod()) {
        _keyboardWatch = connect(keyboard, &QInputMethod::visibleChanged, this, [this, keyboard] {
            if (!keyboard->isVisible() && _userNameInput->lineEdit()->hasFocus()) checkUserName();
        });
    }
}

void UserNameForm::relabel() {
    // The title stands for the whole form: without it the widgets below may still be null.
    if (!title()) return;
    title()->setText(Lang::getLang(QStringLiteral("registration_title")));
    _userNameLabel->setText(Lang::getLang(QStringLiteral("username")));
    _saveButton->setLabel(Lang::getLang(QStringLiteral("save")));
    _backButton->setLabel(Lang::getLang(QStringLiteral("back")));
}

// The base part runs even for a form that was never built. The rest cuts the filter, the keyboard
// watch and both buttons, so a late focus change or click starts nothing.
void UserNameForm::cleanUp() {
    AccountForm::cleanUp();
    if (!_userNameInput) return;
    _userNameInput->lineEdit()->removeEventFilter(this);
    disconnect(_keyboardWatch);
    disconnect(_saveButton, nullptr, this, nullptr);
    disconnect(_backButton, nullptr, this, nullptr);
}

// The event is only observed here; the base class's answer decides whether the line edit still
// receives it.
bool UserNameForm::eventFilter(QObject *watched, QEvent *event) {
    // Focus-out only: Return alone is not leaving the input.
    if (_userNameInput && watched == _userNameInput->lineEdit() && event->type() == QEvent::FocusOut)
        checkUserName();
    return AccountForm::eventFilter(watched, event);
}

// An empty name is refused without asking the site. A reply with "error" anywhere in it refuses
// the name, and any other accepts it. A failed request never reaches the handler, so the marks and
// Save stay as they were.
void UserNameForm::checkUserName() {
    if (!_userNameInput || isCleanedUp()) return;
    const QString name = _userNameInput->text();
    if (name.isEmpty()) {
        setCheckResult(false);
        return;
    }
    // Each check stands alone: the reply that comes last decides.
    siteGet(QStringLiteral("/mobile/check-username"), {{QStringLiteral("username"), name}}, true,
            [this](const QString &reply) { setCheckResult(!reply.contains(QLatin1String("error"))); });
}

void UserNameForm::setCheckResult(bool accepted) {
    _tick->setVisible(accepted);
    _cross->setVisible(!accepted);
    _saveButton->setEnabled(accepted);
}

void UserNameForm::onBackClick() {
    _errorLine->setText(QString());
    sendGameData(QStringLiteral("closeWindow ") + windowId());
    // The close message may already have torn the form down, so from here on no member is touched.
    FacebookService &facebook = Platform::facebook();
    if (facebook.isSupported()) facebook.logout();
}

// "  ace " gives "ace"; a name of blanks only, or a form not yet built, gives an empty string.
QString UserNameForm::typedUserName() const {
    return _userNameInput ? _userNameInput->text().trimmed() : QString();
}

// The whole reply must match: "error 12", or a code followed by a line end, gives an empty string.
// Codes 1 and 2 share one text, 3 to 5 another.
QString UserNameForm::refusalText(const QString &reply) {
    if (reply == QLatin1String("error 1") || reply == QLatin1String("error 2"))
        return Lang::getLang(QStringLiteral("registration_error_1"));
    if (reply == QLatin1String("error 3") || reply == QLatin1String("error 4") ||
        reply == QLatin1String("error 5"))
        return Lang::getLang(QStringLiteral("registration_error_2"));
    return QString();
}
