#pragma once

#include "util/BaseWindow.h"

class PaymentWindow : public BaseWindow {
    Q_OBJECT
public:
    explicit PaymentWindow(QGraphicsItem *parent = nullptr);

protected:
    void build() override;
};
