#pragma once

#include "util/BaseWindow.h"

class CheckConnectionWindow : public BaseWindow {
    Q_OBJECT
public:
    explicit CheckConnectionWindow(QGraphicsItem *parent = nullptr);

protected:
    void build() override;
};
