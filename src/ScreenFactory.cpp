/*
 * Maps a kind string to a newly made window, comparing it with the identifiers of TabWindow and
 * then the overlay kinds. Each object is made without a parent, so the caller must take ownership
 * or put it under an item that does.
 */
#include "ScreenFactory.h"

#include "FrontpageWindow.h"
#include "HeaderWindow.h"
#include "TabWindow.h"
#include "game/GameWindow.h"
#include "help/HelpWindow.h"
#include "lobby/LobbyWindow.h"
#include "login/CheckConnectionWindow.h"
#include "login/CurrentVersionWindow.h"
#include "login/GuestToFacebookWindow.h"
#include "login/LoginWindow.h"
#include "login/OtherGamesWindow.h"
#include "login/RegisterWindow.h"
#include "login/RoomWindow.h"
#include "login/SettingsWindow.h"
#include "login/WantToLeaveGame.h"
#include "payment/PaymentWindow.h"
#include "slot/SlotMachineWindow.h"

HeaderWindow *ScreenFactory::createHeader() { return new HeaderWindow; }

TabWindow *ScreenFactory::createTabMenu() { return new TabWindow; }

BaseWindow *ScreenFactory::create(const QString &kind, const QStringList &args) {
    // QStringList::value gives an empty string for an index past the end, so a caller that passes
    // too few arguments gets a window built with empty ones, not an out-of-range access.
    const auto arg = [&args](int i) { return args.value(i); };
    if (kind == TabWindow::LOGIN_WINDOW) return new LoginWindow;
    if (kind == TabWindow::ROOM_LIST_WINDOW) return new RoomWindow;
    if (kind == TabWindow::ROOM_WINDOW) return new LobbyWindow(arg(0), arg(1), arg(2));
    if (kind == TabWindow::GAME_WINDOW) return new GameWindow(arg(0), arg(1));
    if (kind == TabWindow::SETTINGS_WINDOW) return new SettingsWindow;
    if (kind == TabWindow::HELP_WINDOW) return new HelpWindow;
    if (kind == TabWindow::REGISTRATION_WINDOW) return new RegisterWindow(arg(0), arg(1));
    if (kind == TabWindow::OTHERGAMES_WINDOW) return new OtherGamesWindow;
    if (kind == TabWindow::SLOT_MACHINE_WINDOW) return new SlotMachineWindow(arg(0));
    if (kind == TabWindow::GUEST_TO_FACEBOOK_WINDOW) return new GuestToFacebookWindow;
    if (kind == PAYMENT) return new PaymentWindow;
    if (kind == LEAVE_TABLE) return new WantToLeaveGame(arg(0));
    if (kind == NO_CONNECTION) return new CheckConnectionWindow;
    if (kind == UPDATE_REQUIRED) return new CurrentVersionWindow;
    if (kind == SPLASH) return new FrontpageWindow;
    // An unknown kind gives null, which the caller has to check. The comparison is exact,
    // including case.
    return nullptr;
}
