#pragma once

#include "util/BaseWindow.h"

// The bar across the top: the current user's line and the menu button.
class HeaderWindow : public BaseWindow {
    Q_OBJECT
public:
    static inline QString _userName;
    static inline QString _userRating;
    static inline QString _userLevel;
    static inline QString _userCountry;
    static inline QString _userEmail;
    static inline bool _userChatBanned = false;

    explicit HeaderWindow(QGraphicsItem *parent = nullptr);

    void setUserData(const QString &name, const QString &rating, const QString &level, const QString &country,
                     const QString &email);
    void setButtonEnabled(bool enabled);
    bool isButtonEnabled() const { return _buttonEnabled; }
    void updateLang() override;

protected:
    void build() override;

private:
    bool _buttonEnabled = true;
};
