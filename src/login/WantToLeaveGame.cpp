#include "login/WantToLeaveGame.h"

#include "util/PlaceholderPanel.h"

WantToLeaveGame::WantToLeaveGame(const QString &windowId, QGraphicsItem *parent)
    : BaseWindow(parent), _windowId(windowId) {}

void WantToLeaveGame::build() { PlaceholderPanel::draw(this, QStringLiteral("leave the table?"), 800, 480); }
