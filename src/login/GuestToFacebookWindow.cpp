#include "login/GuestToFacebookWindow.h"

#include "util/PlaceholderPanel.h"

GuestToFacebookWindow::GuestToFacebookWindow(QGraphicsItem *parent)
    : BaseWindow(parent) {}

void GuestToFacebookWindow::build() { PlaceholderPanel::draw(this, QStringLiteral("guest to Facebook"), 800, 430); }
