#pragma once

#include "login/AccountForm.h"

#include <QMetaObject>

class ArtPiece;
class CustomButton;
class CustomYellowButton;
class TextBox;
class TextInput;

// The form that names a new account: the e-mail row, the user-name row whose
// name the site checks as soon as the input is left, an error line, Save
// (enabled by a positive check) and Back.
class UserNameForm : public AccountForm {
    Q_OBJECT
public:
    static constexpr qreal BUTTON_HEIGHT = 90;

    explicit UserNameForm(QGraphicsItem *parent = nullptr);

    void cleanUp() override;

    TextBox *errorLine() const { return _errorLine; }
    TextInput *emailInput() const { return _emailInput; }
    TextInput *userNameInput() const { return _userNameInput; }
    ArtPiece *tick() const { return _tick; }
    ArtPiece *cross() const { return _cross; }
    CustomButton *saveButton() const { return _saveButton; }
    CustomYellowButton *backButton() const { return _backButton; }

    // The check the site makes of the name typed: on leaving the input, and
    // when the soft keyboard goes away while it types there.
    void checkUserName();

protected:
    void build() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The identifier this screen closes with.
    virtual QString windowId() const = 0;
    virtual void onSave() = 0;
    // The e-mail row's text and whether it can be edited.
    virtual QString initialEmail() const = 0;
    virtual bool emailEditable() const = 0;
    // Re-reads the texts that follow the language.
    void relabel();
    // The name for the command line: what the user typed, without blanks around it.
    QString typedUserName() const;
    // The text of a refusal by its exact code ("error 1".."error 5"), or "".
    static QString refusalText(const QString &reply);

private:
    void setCheckResult(bool accepted);
    void onBackClick();

    TextBox *_errorLine = nullptr;
    TextBox *_userNameLabel = nullptr;
    TextInput *_emailInput = nullptr;
    TextInput *_userNameInput = nullptr;
    ArtPiece *_tick = nullptr;
    ArtPiece *_cross = nullptr;
    CustomButton *_saveButton = nullptr;
    CustomYellowButton *_backButton = nullptr;
    QMetaObject::Connection _keyboardWatch;
};
