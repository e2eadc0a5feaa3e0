#pragma once

#include "util/SkinButton.h"

// The seat's small round button: green, red while pressed, with an icon.
class CustomRoundButton : public SkinButton {
    Q_OBJECT
public:
    explicit CustomRoundButton(QGraphicsItem *parent = nullptr);

    // Icons of the pressed and disabled states, of the over state and of the up state.
    void setButttonIcon(const QString &down, const QString &over, const QString &up);
};
