#pragma once

#include "util/BaseWindow.h"

class SettingsWindow : public BaseWindow {
    Q_OBJECT
public:
    explicit SettingsWindow(QGraphicsItem *parent = nullptr);

protected:
    void build() override;
};
