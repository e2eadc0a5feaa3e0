// The rest of the journey on the stand-in (the day's gift, the news, help in
// both languages, the settings, the other games), drawn at every step at
// 1280 x 720 (the window) and 800 x 480 (the design surface).
#include "../tests/journey/JourneyMore.h"
#include "JourneySnapshots.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    JourneyMore j;
    writeJourneySnapshots(j);
    const QStringList enTicker{"Welcome to the stand-in of the site",
                               "Bots play at every table, day and night",
                               "Tap Go Play! to join the busiest room"};
    const bool ok = j.startStandin() && j.startClient() && j.passwordLogin("demo", "demo1234") &&
                    j.giftOffered() && j.giftSpun() && j.newsTicker(enTicker) &&
                    j.newsPanel({"Bots at every table", "How to play", "Daily gift"}) && j.newsLinks() &&
                    j.helpPages({"Rules", "Hands", "Tables"}, "Five-card draw", "18-help-en") &&
                    j.newsPanelOut() && j.openByMenu(TabWindow::SETTINGS_WINDOW) && j.settingsShown() &&
                    j.picture("19-settings-en") && j.switchLanguage("Romana", Lang::RO_LANG) &&
                    j.picture("20-settings-ro") && j.openByMenu(TabWindow::HELP_WINDOW) &&
                    j.helpPages({"Reguli", "Maini", "Mese"}, "Poker", "20-help-ro") &&
                    j.openByMenu(TabWindow::SETTINGS_WINDOW) && j.switchLanguage("English", Lang::EN_LANG) &&
                    j.toggleNotifications() && j.picture("21-notifications-off") && j.toggleNotifications() &&
                    j.settingsLogout() && j.otherGames({"Rummy", "Backgammon", "Whist"});
    if (!ok) std::fprintf(stderr, "pic_JourneyMore: %s\n", qPrintable(j.error));
    j.stop();
    return ok ? 0 : 1;
}
