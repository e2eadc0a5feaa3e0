#pragma once

#include "util/BaseWindow.h"

class OtherGamesWindow : public BaseWindow {
    Q_OBJECT
public:
    explicit OtherGamesWindow(QGraphicsItem *parent = nullptr);

protected:
    void build() override;
};
