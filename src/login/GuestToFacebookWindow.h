#pragma once

#include "login/UserNameForm.h"

// Turns the guest account into one bound to the user's Facebook identity: a
// new user name, the e-mail, and the site keeps the account and its cid. Its
// texts are read when it is built.
class GuestToFacebookWindow : public UserNameForm {
    Q_OBJECT
public:
    explicit GuestToFacebookWindow(QGraphicsItem *parent = nullptr);

    // The e-mail of the Facebook profile of this run, or "".
    static QString profileEmail();

protected:
    QString windowId() const override;
    void onSave() override;
    QString initialEmail() const override { return profileEmail(); }
    bool emailEditable() const override { return profileEmail().isEmpty(); }

private:
    void onSaveReply(const QString &reply);
};
