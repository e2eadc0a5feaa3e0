#pragma once

#include "util/SkinButton.h"

// The green button: Button_Green, Button_Red while pressed, a white 16 px label.
class CustomButton : public SkinButton {
    Q_OBJECT
public:
    explicit CustomButton(QGraphicsItem *parent = nullptr);
};
