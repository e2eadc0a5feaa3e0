#include "login/CurrentVersionWindow.h"

#include "util/PlaceholderPanel.h"

CurrentVersionWindow::CurrentVersionWindow(QGraphicsItem *parent)
    : BaseWindow(parent) {}

void CurrentVersionWindow::build() { PlaceholderPanel::draw(this, QStringLiteral("update required"), 800, 480); }
