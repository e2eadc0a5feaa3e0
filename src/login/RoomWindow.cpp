#include "login/RoomWindow.h"

#include "util/PlaceholderPanel.h"

RoomWindow::RoomWindow(QGraphicsItem *parent)
    : BaseWindow(parent) {}

void RoomWindow::build() { PlaceholderPanel::draw(this, QStringLiteral("room list"), 800, 430); }
