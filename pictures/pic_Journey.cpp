// The journey through the real client on the stand-in, drawn at every step
// at 1280 x 720 (the window) and 800 x 480 (the design surface).
#include "../tests/journey/Journey.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QDir().mkpath(QStringLiteral(POKER_PICTURES_DIR));
    Journey j;
    j.snapshot = [&j](const QString &step) {
        QCoreApplication::processEvents();
        const QDir dir(QStringLiteral(POKER_PICTURES_DIR));
        j.view->grab().save(dir.filePath("journey-" + step + "_1280x720.png"));
        QImage small(800, 480, QImage::Format_RGB32);
        QPainter p(&small);
        j.view->scene()->render(&p, QRectF(0, 0, 800, 480), QRectF(40, 0, 1200, 720));
        p.end();
        small.save(dir.filePath("journey-" + step + "_800x480.png"));
        std::printf("journey-%s\n", qPrintable(step));
    };
    const bool ok = j.startStandin() && j.startClient() && j.passwordLogin("demo", "demo1234") &&
                    j.roomList() && j.goPlay() && j.seated() && j.playToShowdown() && j.automaticMove() &&
                    j.chat("hello table") && j.leaveTable() && j.logout() && j.guestLogin();
    if (!ok) std::fprintf(stderr, "pic_Journey: %s\n", qPrintable(j.error));
    j.stop();
    return ok ? 0 : 1;
}
