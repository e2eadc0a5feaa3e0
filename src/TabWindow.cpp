#include "TabWindow.h"

#include "util/PlaceholderPanel.h"

TabWindow::TabWindow(QGraphicsItem *parent) : BaseWindow(parent) {}

void TabWindow::build() { PlaceholderPanel::draw(this, QStringLiteral("menu"), 150, 200); }

void TabWindow::addTab(const QString &windowId) {
    if (!_tabs.contains(windowId)) _tabs.append(windowId);
}

void TabWindow::removeTab(const QString &windowId) { _tabs.removeAll(windowId); }

void TabWindow::animate() { _linesShown = false; }

void TabWindow::showLines() { _linesShown = true; }

void TabWindow::updateLang() {}

void TabWindow::selectTab(const QString &windowId) { sendGameData(QStringLiteral("openWindow ") + windowId); }
