// The news ticker scrolling on a room-list-sized screen, through the real
// window at 1280 x 720: the share of one core it costs at the frame ticker's
// rate, and that nothing else ticks once it stops.
#include "FakeWebService.h"
#include "NewsHost.h"

#include "ScreenFactory.h"
#include "TabWindow.h"
#include "quarlixPoker.h"
#include "util/FrameTicker.h"
#include "util/GameView.h"
#include "util/KeyValueStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <vector>

namespace {
class BenchFactory : public ScreenFactory {
public:
    BaseWindow *create(const QString &kind, const QStringList &args = {}) override {
        if (kind == TabWindow::ROOM_LIST_WINDOW) return host = new NewsHost;
        return ScreenFactory::create(kind, args);
    }
    NewsHost *host = nullptr;
};

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Runs the event loop for a while; the share of one core it took.
double run(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    const double cpu = cpuSeconds();
    wall.start();
    loop.exec();
    return 100.0 * (cpuSeconds() - cpu) / (wall.nsecsElapsed() / 1e9);
}
// The median share over windows of one second.
double medianShare(int windows) {
    std::vector<double> shares;
    for (int i = 0; i < windows; ++i)
        shares.push_back(run(1000));
    std::sort(shares.begin(), shares.end());
    return shares[shares.size() / 2];
}
} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(KeyValueStore::instance().filePath());
    KeyValueStore::instance().reload();

    FakeWebService site;
    if (!site.start()) return 1;
    site.installAsSite();
    site.setReply(QStringLiteral("/mobile/check-current-version"), QStringLiteral("1.8"));
    site.setReply(QStringLiteral("/mobile/load-rolling-feeds"),
                  QStringLiteral("<r><feed>Welcome to <bold>Quarlix Poker</bold>!</feed>"
                                 "<feed>Spin the <bold>daily bonus</bold> for free chips</feed>"
                                 "<feed>New room: <bold>High Rollers</bold> now open</feed></r>"));

    auto *factory = new BenchFactory;
    auto *root = new quarlixPoker(factory);
    GameView view(root);
    PaintCounter counter;
    view.viewport()->installEventFilter(&counter);
    view.resize(1280, 720);
    view.show();
    root->handleLine(QStringLiteral("hideFrontpage"));
    root->handleLine(QStringLiteral("openWindow roomListWindow c1 bob"));
    NewsHost *host = factory->host;
    QElapsedTimer wait;
    wait.start();
    while ((!host || host->ticker()->items().size() != 3) && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!host || host->ticker()->items().size() != 3 || !host->ticker()->isTicking()) {
        std::printf("the ticker did not start\n");
        return 1;
    }
    run(1000); // warm the caches

    // Frames counted beside the ticker, which runs on the same tick. The
    // machine may be shared: the median of several windows is reported.
    int frames = 0;
    QObject frameCounter;
    const int counterId = FrameTicker::instance().subscribe(&frameCounter, [&frames] { ++frames; });
    const int paintsBefore = counter.paints;
    const int windows = 9;
    const double scrolling = medianShare(windows);
    const int paints = counter.paints - paintsBefore;
    FrameTicker::instance().unsubscribe(counterId);

    host->ticker()->stopAnimation();
    const bool idleQuiet = !FrameTicker::instance().isRunning();
    const int paintsAtStop = counter.paints;
    const double idle = run(2000);
    const int idlePaints = counter.paints - paintsAtStop;

    // For scale: the same loop with nothing but an empty 60 Hz tick.
    QObject emptyTick;
    const int emptyId = FrameTicker::instance().subscribe(&emptyTick, [] {});
    const double tickOnly = medianShare(5);
    FrameTicker::instance().unsubscribe(emptyId);

    double load[1] = {0};
    getloadavg(load, 1);
    // The frame ticker's timer runs a little faster than 60 Hz; the cost per frame scales.
    const double fps = frames / double(windows);
    const double share = fps > 0 ? scrolling * 60 / fps : 0;
    std::printf(
        "news ticker at 1280x720: %.2f %% of a core at 60 Hz while scrolling (goal < 2 %%: %s); measured "
        "%.2f %% at %.1f frames/s, %.0f paints/s\n",
        share, share < 2.0 ? "met" : "MISSED", scrolling, fps, paints / double(windows));
    std::printf(
        "idle room list: %.2f %% of a core, frame ticker %s, %d paints in 2 s (goal ticker stopped and no "
        "paints: %s)\n",
        idle, idleQuiet ? "stopped" : "STILL RUNNING", idlePaints,
        idleQuiet && idlePaints == 0 ? "met" : "MISSED");
    std::printf(
        "for scale, an empty 60 Hz tick: %.2f %% of a core (load average %.1f on %d cores) (no goal: for "
        "scale)\n",
        tickOnly, load[0], QThread::idealThreadCount());
    host->cleanUp();
    return idleQuiet ? 0 : 1;
}
