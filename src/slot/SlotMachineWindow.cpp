#include "slot/SlotMachineWindow.h"

#include "util/PlaceholderPanel.h"

SlotMachineWindow::SlotMachineWindow(const QString &giftData, QGraphicsItem *parent)
    : BaseWindow(parent), _giftData(giftData) {}

void SlotMachineWindow::build() { PlaceholderPanel::draw(this, QStringLiteral("slot machine"), 800, 430); }
