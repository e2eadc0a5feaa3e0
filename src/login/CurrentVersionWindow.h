#pragma once

#include "util/BaseWindow.h"

class CurrentVersionWindow : public BaseWindow {
    Q_OBJECT
public:
    explicit CurrentVersionWindow(QGraphicsItem *parent = nullptr);

protected:
    void build() override;
};
