#pragma once

#include "game/joc/components/SkinnedButton.h"

// The seat icon of the stand-up and sit-out controls.
class CustomSitDownButton : public SkinnedButton {
    Q_OBJECT
public:
    explicit CustomSitDownButton(QGraphicsItem *parent = nullptr);
};
