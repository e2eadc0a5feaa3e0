#pragma once

#include "util/BaseWindow.h"

class RegisterWindow : public BaseWindow {
    Q_OBJECT
public:
    explicit RegisterWindow(const QString &facebookId, const QString &email, QGraphicsItem *parent = nullptr);

protected:
    void build() override;

private:
    QString _facebookId;
    QString _email;
};
