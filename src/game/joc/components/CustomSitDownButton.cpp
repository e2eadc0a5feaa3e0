/*
 * Sets up a 25 by 25 unlabelled seat button whose picture changes only in the over state.
 */
#include "game/joc/components/CustomSitDownButton.h"

CustomSitDownButton::CustomSitDownButton(QGraphicsItem *parent) : SkinButton(parent) {
    setSkin(Up, QStringLiteral("BtnSitDownSeat"));
    setSkin(Down, QStringLiteral("BtnSitDownSeat"));
    setSkin(Over, QStringLiteral("BtnSitDownSeatOver"));
    setLabel(QString());
    setSize(25, 25);
}
