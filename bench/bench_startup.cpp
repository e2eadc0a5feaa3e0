// Start-up of the window at 1280 x 720: the time to the end of the first
// painted frame, counted from the start of main and from the start of the
// process (as its launcher sees it), and the peak resident memory once the
// splash has gone and the login screen is painted. Each sample is a fresh
// process. Offscreen, and on an Xvfb screen when Xvfb is installed, where the
// first frame is compared with that of a bare Qt program (bare_view) started
// in turn with the application's runs.
#include "BenchLoop.h"
#include "PaintWatch.h"
#include "quarlixPoker.h"
#include "util/GameView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <sys/resource.h>

namespace {
constexpr double FirstPaintGoalMs = 150; // from process start, as the user waits for it
constexpr double MemoryGoalMb = 40;
constexpr double XvfbMemoryGoalMb = 45;
constexpr double FirstPaintGoalRatio = 1.3;

const char *verdict(bool met) {
    return met ? "met" : "MISSED";
}

// Paints the splash, lets it go and reports once the login screen is painted.
int once(int argc, char *argv[], qint64 launchedNs) {
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    auto *root = new quarlixPoker;
    GameView view(root);
    qint64 firstMs = 0;
    double sinceLaunchMs = 0;
    PaintWatch watch([&](int paint) {
        if (paint == 1) {
            firstMs = clock.elapsed();
            sinceLaunchMs = double(steadyNs() - launchedNs) / 1e6;
            QTimer::singleShot(0, [&] {
                root->handleLine(QStringLiteral("hideFrontpage"));
                view.viewport()->update();
            });
        } else if (paint == 2) {
            QTimer::singleShot(0, [&] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("%lld %.1f %ld\n", static_cast<long long>(firstMs), sinceLaunchMs,
                            usage.ru_maxrss);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
    });
    view.viewport()->installEventFilter(&watch);
    view.resize(1280, 720);
    view.show();
    return app.exec();
}

// One run of a program given the launch time as its last argument; its output
// split at blanks, or nothing when it failed.
std::optional<QList<QByteArray>> runOnce(const QString &program, QStringList args,
                                         const QProcessEnvironment &env, int fields) {
    QProcess child;
    child.setProcessEnvironment(env);
    args << QString::number(steadyNs());
    child.start(program, args);
    if (!child.waitForFinished(30000) || child.exitCode() != 0) return std::nullopt;
    const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
    if (parts.size() != fields) return std::nullopt;
    return parts;
}

// An Xvfb server on a free display, for the runs under X.
class XvfbServer {
public:
    bool start() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) return false;
        _server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"});
        if (!_server.waitForStarted(10000)) return false;
        while (!_server.canReadLine())
            if (!_server.waitForReadyRead(10000)) return false;
        _display = QLatin1Char(':') + QString::fromLatin1(_server.readLine().trimmed());
        return _display.size() > 1;
    }
    QString display() const { return _display; }
    ~XvfbServer() {
        if (_server.state() == QProcess::NotRunning) return;
        _server.terminate();
        if (!_server.waitForFinished(5000)) _server.kill();
        _server.waitForFinished(5000);
    }

private:
    QProcess _server;
    QString _display;
};
} // namespace

int main(int argc, char *argv[]) {
    if (argc > 2 && QByteArray(argv[1]) == "--once")
        return once(argc, argv, QByteArray(argv[2]).toLongLong());
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();

    QProcessEnvironment offscreen = QProcessEnvironment::systemEnvironment();
    offscreen.insert("QT_QPA_PLATFORM", "offscreen");
    std::vector<double> fromMain, fromProcess, rss;
    for (int i = 0; i < 11; ++i) {
        const auto parts = runOnce(self, {"--once"}, offscreen, 3);
        if (!parts) return 1;
        fromMain.push_back(parts->at(0).toDouble());
        fromProcess.push_back(parts->at(1).toDouble());
        rss.push_back(parts->at(2).toDouble() / 1024.0);
    }
    const double started = median(fromProcess);
    std::printf(
        "start-up to the first painted frame, offscreen: median %.1f ms from main, %.1f ms from process "
        "start (goal from process start < %.0f ms: %s)\n",
        median(fromMain), started, FirstPaintGoalMs, verdict(started < FirstPaintGoalMs));
    const double mb = median(rss);
    std::printf("peak resident memory at the login screen, 1280x720 window, offscreen: median %.1f MB "
                "(goal <= %.0f MB): %s\n",
                mb, MemoryGoalMb, verdict(mb <= MemoryGoalMb));

    XvfbServer xvfb;
    if (!xvfb.start()) {
        std::printf("under Xvfb: skipped, Xvfb could not be started (install xvfb)\n");
        return 0;
    }
    QProcessEnvironment x11 = QProcessEnvironment::systemEnvironment();
    x11.insert("QT_QPA_PLATFORM", "xcb");
    x11.insert("DISPLAY", xvfb.display());
    x11.remove("WAYLAND_DISPLAY");
    const QString bare = QCoreApplication::applicationDirPath() + QStringLiteral("/bare_view");
    std::vector<double> appMs, bareMs, ratios, xRss;
    for (int i = 0; i < 21; ++i) {
        // Turn about, so that a change of load weighs on both alike.
        const auto ours = runOnce(self, {"--once"}, x11, 3);
        const auto theirs = runOnce(bare, {}, x11, 2);
        if (!ours || !theirs) {
            std::printf("under Xvfb: a run failed\n");
            return 1;
        }
        appMs.push_back(ours->at(1).toDouble());
        xRss.push_back(ours->at(2).toDouble() / 1024.0);
        bareMs.push_back(theirs->at(0).toDouble());
        ratios.push_back(appMs.back() / bareMs.back());
    }
    const double ratio = median(ratios);
    std::printf(
        "first painted frame from process start under Xvfb: median %.1f ms, a bare Qt QGraphicsView with "
        "one text item %.1f ms, ratio %.2f (goal <= %.1f): %s\n",
        median(appMs), median(bareMs), ratio, FirstPaintGoalRatio, verdict(ratio <= FirstPaintGoalRatio));
    const double xmb = median(xRss);
    std::printf("peak resident memory at the login screen, 1280x720 window, under Xvfb: median %.1f MB "
                "(goal <= %.0f MB): %s\n",
                xmb, XvfbMemoryGoalMb, verdict(xmb <= XvfbMemoryGoalMb));
    return 0;
}
