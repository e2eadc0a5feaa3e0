// Start-up of the window at 1280 x 720, offscreen: the time to the first
// painted frame, counted from the start of main and from the start of the
// process (as its launcher sees it), and the peak resident memory once the
// splash has gone and the login screen is painted. Each sample is a fresh
// process.
#include "BenchLoop.h"
#include "quarlixPoker.h"
#include "util/GameView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>

namespace {
// One clock for the launcher and the child: the system's monotonic clock.
qint64 steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Reports the first painted frame, then lets the splash go and reports the
// peak resident memory once the login screen has been painted.
class FirstPaint : public QObject {
public:
    FirstPaint(QElapsedTimer *clock, qint64 launchedNs, quarlixPoker *root)
        : _clock(clock), _launchedNs(launchedNs), _root(root) {}
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::Paint) return QObject::eventFilter(watched, event);
        if (_paints++ == 0) {
            _firstMs = _clock->elapsed();
            _sinceLaunchMs = double(steadyNs() - _launchedNs) / 1e6;
            QTimer::singleShot(0, [this, watched] {
                _root->handleLine(QStringLiteral("hideFrontpage"));
                static_cast<QWidget *>(watched)->update();
            });
        } else if (!_done) {
            _done = true;
            QTimer::singleShot(0, [this] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("%lld %.1f %ld\n", static_cast<long long>(_firstMs), _sinceLaunchMs,
                            usage.ru_maxrss);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer *_clock;
    qint64 _launchedNs;
    quarlixPoker *_root;
    qint64 _firstMs = 0;
    double _sinceLaunchMs = 0;
    int _paints = 0;
    bool _done = false;
};

int once(int argc, char *argv[], qint64 launchedNs) {
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    auto *root = new quarlixPoker;
    GameView view(root);
    FirstPaint watcher(&clock, launchedNs, root);
    view.viewport()->installEventFilter(&watcher);
    view.resize(1280, 720);
    view.show();
    return app.exec();
}
} // namespace

int main(int argc, char *argv[]) {
    if (argc > 2 && QByteArray(argv[1]) == "--once")
        return once(argc, argv, QByteArray(argv[2]).toLongLong());
    QCoreApplication app(argc, argv);
    std::vector<double> fromMain, fromProcess, rss;
    for (int i = 0; i < 11; ++i) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--once", QString::number(steadyNs())});
        if (!child.waitForFinished(30000)) return 1;
        const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
        if (parts.size() != 3) return 1;
        fromMain.push_back(parts[0].toDouble());
        fromProcess.push_back(parts[1].toDouble());
        rss.push_back(parts[2].toDouble() / 1024.0);
    }
    std::printf(
        "start-up to first frame: median %.1f ms from main, %.1f ms from process start (target < 150 ms)\n",
        median(fromMain), median(fromProcess));
    std::printf("peak resident memory at the login screen, 1280x720 window: median %.1f MB (goal <= 40 MB)\n",
                median(rss));
    return 0;
}
