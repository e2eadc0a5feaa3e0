#pragma once

#include "util/BaseWindow.h"

class RoomWindow : public BaseWindow {
    Q_OBJECT
public:
    explicit RoomWindow(QGraphicsItem *parent = nullptr);

protected:
    void build() override;
};
