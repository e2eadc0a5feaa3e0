// Frames of the window in the middle of a hand, as the window draws them: the
// entry object in its view at 1280 x 720 (the design surface scaled by 1.5 at
// x = 40), a table screen opened through the command bus and fed by a
// loopback table server, four seated players in the betting phase on the
// user's turn with the turn timer running. Prints the median time of one
// frame of the whole window, drawn offscreen in software.
#include "BenchLoop.h"
#include "LoopbackServers.h"
#include "TableSession.h"
#include "game/GameWindow.h"
#include "game/SocketManager.h"
#include "game/joc/DisplayManager.h"
#include "quarlixPoker.h"
#include "util/GameView.h"
#include "util/Lang.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}
void settle(int ms) {
    waitFor([] { return false; }, ms);
}
} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    LoopbackServers servers;
    servers.installAsSite();

    auto *root = new quarlixPoker;
    GameView view(root);
    view.resize(1280, 720);
    view.show();
    if (!waitFor([&] { return root->isInitialized(); }, 10000)) return 1;
    Lang::populateLang(Lang::EN_LANG);
    root->handleLine(QStringLiteral("hideFrontpage"));
    root->handleLine(QStringLiteral("openGame A1 C1"));
    auto *table = qobject_cast<GameWindow *>(root->screen(QStringLiteral("gameWindow")));
    if (!table || !waitFor([&] { return servers.authReceived(); }, 10000)) return 1;
    const QStringList names = {"me", "bob", "ana", "cid"};
    const QStringList lines = QStringList{TableSession::authOk()} + TableSession::midHand(names);
    qint64 received = 0;
    QObject::connect(table->socket(), &SocketManager::gameEvent, [&](const GameEvent &e) {
        if (e.type == GameEvent::Data_Received) ++received;
    });
    for (const QString &l : lines)
        servers.send(LoopbackServers::frame(l));
    if (!waitFor([&] { return received >= lines.size(); }, 10000)) return 1;
    settle(1500); // the chips have landed on their piles

    const QSize size = view.viewport()->size();
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    auto draw = [&] { view.viewport()->render(&frame); };
    for (int i = 0; i < 20; ++i)
        draw(); // warm the caches

    const int frames = 300;
    std::vector<double> ms, cpu;
    ms.reserve(frames);
    cpu.reserve(frames);
    for (int i = 0; i < frames; ++i) {
        settle(8); // the turn timer moves on between frames
        QElapsedTimer clock;
        const double cpuBefore = cpuMs();
        clock.start();
        draw();
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        cpu.push_back(cpuMs() - cpuBefore);
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    const double median = ms[ms.size() / 2];
    std::printf(
        "table frame %dx%d (surface x%.2f), %d frames mid-hand: median %.3f ms, p90 %.3f ms, min %.3f ms "
        "(goal median <= 1 ms: %s)\n",
        size.width(), size.height(), root->surfaceScale(), frames, median, ms[ms.size() * 9 / 10], ms.front(),
        median <= 1.0 ? "met" : "MISSED");
    // The processor time of all the process's threads: what a frame costs
    // however busy the machine is with other work.
    std::printf("table frame processor time: median %.3f ms (goal median <= 1 ms: %s)\n", cpu[cpu.size() / 2],
                cpu[cpu.size() / 2] <= 1.0 ? "met" : "MISSED");
    const QByteArray png = qgetenv("POKER_BENCH_FRAME_PNG"); // where to keep the last frame for a look
    if (!png.isEmpty()) frame.save(QString::fromLocal8Bit(png));
    table->closeConnections();
    return 0; // a missed goal is reported above, not a failure of the run
}
