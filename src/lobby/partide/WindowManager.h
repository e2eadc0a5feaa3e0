#pragma once

#include "util/BaseWindow.h"

#include <optional>

namespace partide {

class InviteWindow;
class PokerWindow;

// Holds the lobby's two dialogs, the create dialog above the invitation, and
// relays their command lines.
class WindowManager : public BaseWindow {
    Q_OBJECT
public:
    explicit WindowManager(QGraphicsItem *parent = nullptr);

    // Builds the create dialog, once.
    void populate();
    void showInviteWindow(const QString &name, std::optional<qint64> nr, bool joinable);
    void showWindow();
    void checkInviteWindow(std::optional<qint64> nr);
    void updateLang() override;
    void cleanUp() override;

    InviteWindow *inviteWindow() const { return _inviteWindow; }
    PokerWindow *pokerWindow() const { return _pokerWindow; }

protected:
    void build() override;

private:
    void relay(BaseWindow *dialog);

    InviteWindow *_inviteWindow = nullptr;
    PokerWindow *_pokerWindow = nullptr;
};

} // namespace partide
