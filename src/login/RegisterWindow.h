#pragma once

#include "login/UserNameForm.h"

class CustomComboBox;
class TextBox;

// Makes a site account for a Facebook identity that has none: a user name the
// site accepts and a country, then the same command as a login.
class RegisterWindow : public UserNameForm {
    Q_OBJECT
public:
    RegisterWindow(const QString &facebookId, const QString &email, QGraphicsItem *parent = nullptr);

    void updateLang() override;

    CustomComboBox *countryPicker() const { return _countryPicker; }

protected:
    void build() override;
    QString windowId() const override;
    void onSave() override;
    QString initialEmail() const override { return _email; }
    bool emailEditable() const override { return false; }

private:
    void onSaveReply(const QString &reply);

    QString _sourceId;
    QString _email;
    TextBox *_countryLabel = nullptr;
    CustomComboBox *_countryPicker = nullptr;
};
