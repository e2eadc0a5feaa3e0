#include "login/LoginWindow.h"

#include "util/PlaceholderPanel.h"

LoginWindow::LoginWindow(QGraphicsItem *parent)
    : BaseWindow(parent) {}

void LoginWindow::build() { PlaceholderPanel::draw(this, QStringLiteral("login"), 800, 430); }
