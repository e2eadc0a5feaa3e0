/*
 * Supplies art and 13 px label formats to SkinButton; Up and Over share one skin, so only Down
 * differs.
 */
#include "util/CustomYellowButton.h"

CustomYellowButton::CustomYellowButton(QGraphicsItem *parent) : SkinButton(parent) {
    setSkin(Up, QStringLiteral("ButtonYellow"));
    setSkin(Over, QStringLiteral("ButtonYellow"));
    setSkin(Down, QStringLiteral("Button_Red"));
    setOwnFormats(TextFormat(Fonts::Regular, 13, QColor(0xFF, 0xFF, 0xFF)),
                  TextFormat(Fonts::Regular, 13, QColor(0x66, 0x66, 0x66)));
}
