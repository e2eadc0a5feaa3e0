#include "login/SettingsWindow.h"

#include "util/PlaceholderPanel.h"

SettingsWindow::SettingsWindow(QGraphicsItem *parent)
    : BaseWindow(parent) {}

void SettingsWindow::build() { PlaceholderPanel::draw(this, QStringLiteral("settings"), 800, 430); }
