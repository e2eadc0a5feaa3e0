#pragma once

#include "util/SkinButton.h"

// The seat icon of the stand-up and sit-out controls.
class CustomSitDownButton : public SkinButton {
    Q_OBJECT
public:
    explicit CustomSitDownButton(QGraphicsItem *parent = nullptr);
};
