/*
 * Supplies art and label formats to SkinButton; Up and Over share one skin, so only Down differs.
 */
#include "util/CustomButton.h"

CustomButton::CustomButton(QGraphicsItem *parent) : SkinButton(parent) {
    setSkin(Up, QStringLiteral("Button_Green"));
    setSkin(Over, QStringLiteral("Button_Green"));
    setSkin(Down, QStringLiteral("Button_Red"));
    setOwnFormats(TextFormat(Fonts::Regular, 16, QColor(0xFF, 0xFF, 0xFF)),
                  TextFormat(Fonts::Regular, 16, QColor(0x66, 0x66, 0x66)));
}
