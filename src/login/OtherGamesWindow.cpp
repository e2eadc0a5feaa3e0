#include "login/OtherGamesWindow.h"

#include "util/PlaceholderPanel.h"

OtherGamesWindow::OtherGamesWindow(QGraphicsItem *parent)
    : BaseWindow(parent) {}

void OtherGamesWindow::build() { PlaceholderPanel::draw(this, QStringLiteral("other games"), 800, 430); }
