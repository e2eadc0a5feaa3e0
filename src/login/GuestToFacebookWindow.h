#pragma once

#include "util/BaseWindow.h"

class GuestToFacebookWindow : public BaseWindow {
    Q_OBJECT
public:
    explicit GuestToFacebookWindow(QGraphicsItem *parent = nullptr);

protected:
    void build() override;
};
