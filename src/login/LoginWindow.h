#pragma once

#include "util/BaseWindow.h"

class LoginWindow : public BaseWindow {
    Q_OBJECT
public:
    explicit LoginWindow(QGraphicsItem *parent = nullptr);

protected:
    void build() override;
};
