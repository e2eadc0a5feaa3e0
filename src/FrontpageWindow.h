#pragma once

#include "util/BaseWindow.h"

class QTimer;

// The splash laid over everything at start and on a return from the background.
class FrontpageWindow : public BaseWindow {
    Q_OBJECT
public:
    explicit FrontpageWindow(QGraphicsItem *parent = nullptr);

protected:
    void build() override;

private:
    QTimer *_timer = nullptr;
};
