#include "game/GameWindow.h"

#include "util/PlaceholderPanel.h"

GameWindow::GameWindow(const QString &a, const QString &c, QGraphicsItem *parent)
    : BaseWindow(parent) {
    _a = a;
    _c = c;
}

void GameWindow::build() { PlaceholderPanel::draw(this, QStringLiteral("table"), 800, 480); }
