/*
 * Creates the two dialogs at different times: the invitation in build(), the create dialog when
 * populate() is called. Both go through relay(), which makes them children and passes their
 * Game_Data lines on. Calls for a dialog that does not exist yet do nothing.
 */
#include "lobby/partide/WindowManager.h"

#include "lobby/partide/components/InviteWindow.h"
#include "lobby/partide/components/PokerWindow.h"

#include <initializer_list>

namespace partide {

namespace {
// Dialogs stand in the middle of the 800 x 430 lobby area.
QPointF centred(qreal width, qreal height) {
    // The 245 x 165 invitation lands at (277.5, 132.5).
    return QPointF((800 - width) / 2, (430 - height) / 2);
}
} // namespace

WindowManager::WindowManager(QGraphicsItem *parent) : BaseWindow(parent) {}

void WindowManager::build() {
    _inviteWindow = new InviteWindow;
    _inviteWindow->setPos(centred(InviteWindow::WIDTH, InviteWindow::HEIGHT));
    relay(_inviteWindow);
}

void WindowManager::relay(BaseWindow *dialog) {
    connect(dialog, &BaseWindow::gameEvent, this, [this](const GameEvent &e) {
        if (e.type == GameEvent::Game_Data) sendGameData(e.data);
    });
    dialog->setParentItem(this);
    dialog->ensureBuilt();
}

void WindowManager::populate() {
    // A second call would otherwise stack a second dialog and connect it as well.
    if (_pokerWindow || !isBuilt()) return;
    _pokerWindow = new PokerWindow;
    _pokerWindow->setPos(centred(PokerWindow::WIDTH, PokerWindow::HEIGHT));
    relay(_pokerWindow);
}

void WindowManager::showInviteWindow(const QString &name, std::optional<qint64> nr, bool joinable) {
    if (_inviteWindow) _inviteWindow->show(name, nr, joinable);
}

void WindowManager::showWindow() {
    if (_pokerWindow) _pokerWindow->show();
}

// Closes an open invitation to table nr the way a refusal does. The test on nr matters because two
// absent numbers compare equal.
void WindowManager::checkInviteWindow(std::optional<qint64> nr) {
    if (_inviteWindow && _inviteWindow->isVisible() && nr && _inviteWindow->tableNr() == nr)
        _inviteWindow->onNo();
}

void WindowManager::updateLang() {
    if (_pokerWindow) _pokerWindow->updateLang();
    if (_inviteWindow) _inviteWindow->updateLang();
}

void WindowManager::cleanUp() {
    // _pokerWindow is still null if populate() never ran.
    for (BaseWindow *dialog : std::initializer_list<BaseWindow *>{_inviteWindow, _pokerWindow}) {
        if (!dialog) continue;
        dialog->cleanUp();
        disconnect(dialog, nullptr, this, nullptr);
    }
}

} // namespace partide
