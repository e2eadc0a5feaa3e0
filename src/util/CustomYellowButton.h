#pragma once

#include "util/SkinButton.h"

// The yellow button: ButtonYellow, Button_Red while pressed, a white 13 px label.
class CustomYellowButton : public SkinButton {
    Q_OBJECT
public:
    explicit CustomYellowButton(QGraphicsItem *parent = nullptr);
};
