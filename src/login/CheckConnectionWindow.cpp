#include "login/CheckConnectionWindow.h"

#include "util/PlaceholderPanel.h"

CheckConnectionWindow::CheckConnectionWindow(QGraphicsItem *parent)
    : BaseWindow(parent) {}

void CheckConnectionWindow::build() { PlaceholderPanel::draw(this, QStringLiteral("no connection"), 800, 480); }
