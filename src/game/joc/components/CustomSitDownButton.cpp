#include "game/joc/components/CustomSitDownButton.h"

CustomSitDownButton::CustomSitDownButton(QGraphicsItem *parent) : SkinnedButton(parent) {
    setSkin(Up, QStringLiteral("BtnSitDownSeat"));
    setSkin(Down, QStringLiteral("BtnSitDownSeat"));
    setSkin(Over, QStringLiteral("BtnSitDownSeatOver"));
    setSkin(Disabled, QStringLiteral("BtnSitDownSeat"));
    setSize(25, 25);
}
