/*
 * Gives a 28 by 28 button its circle skins and lets a caller choose the icons drawn on them.
 */
#include "game/joc/components/CustomRoundButton.h"

CustomRoundButton::CustomRoundButton(QGraphicsItem *parent) : SkinButton(parent) {
    setSkin(Up, QStringLiteral("BtnCircleGreen"));
    setSkin(Over, QStringLiteral("BtnCircleGreen"));
    setSkin(Disabled, QStringLiteral("BtnCircleGreen"));
    setLabel(QString());
    setSkin(Down, QStringLiteral("BtnCircleRed"));
    setSize(28, 28);
}

void CustomRoundButton::setButttonIcon(const QString &down, const QString &over, const QString &up) {
    setIcon(Up, up);
    setIcon(Over, over);
    setIcon(Down, down);
    // The disabled state shares the pressed state's icon.
    setIcon(Disabled, down);
}
