#include "lobby/LobbyWindow.h"

#include "util/PlaceholderPanel.h"

LobbyWindow::LobbyWindow(const QString &a, const QString &c, const QString &playNow, QGraphicsItem *parent)
    : BaseWindow(parent), _playNow(playNow) {
    _a = a;
    _c = c;
}

void LobbyWindow::build() { PlaceholderPanel::draw(this, QStringLiteral("lobby"), 800, 430); }
