#include "help/HelpWindow.h"

#include "util/PlaceholderPanel.h"

HelpWindow::HelpWindow(QGraphicsItem *parent)
    : BaseWindow(parent) {}

void HelpWindow::build() { PlaceholderPanel::draw(this, QStringLiteral("help"), 800, 430); }
