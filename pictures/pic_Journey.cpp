// The journey through the real client on the stand-in, drawn at every step
// at 1280 x 720 (the window) and 800 x 480 (the design surface).
#include "JourneySnapshots.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Journey j;
    writeJourneySnapshots(j);
    const bool ok = j.startStandin() && j.startClient() && j.passwordLogin("demo", "demo1234") &&
                    j.roomList() && j.goPlay() && j.seated() && j.playToShowdown() && j.automaticMove() &&
                    j.chat("hello table") && j.leaveTable() && j.logout() && j.guestLogin();
    if (!ok) std::fprintf(stderr, "pic_Journey: %s\n", qPrintable(j.error));
    j.stop();
    return ok ? 0 : 1;
}
