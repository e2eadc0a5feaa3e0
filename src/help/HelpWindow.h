#pragma once

#include "util/BaseWindow.h"

class HelpWindow : public BaseWindow {
    Q_OBJECT
public:
    explicit HelpWindow(QGraphicsItem *parent = nullptr);

protected:
    void build() override;
};
