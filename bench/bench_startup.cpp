// Start-up to the first painted frame of the login screen, offscreen, and the
// peak resident memory after start-up. Each sample is a fresh process.
#include "quarlixPoker.h"
#include "util/GameView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QElapsedTimer *clock) : _clock(clock) {}
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && !_done) {
            _done = true;
            QTimer::singleShot(0, [this] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("%lld %ld\n", static_cast<long long>(_clock->elapsed()), usage.ru_maxrss);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer *_clock;
    bool _done = false;
};

int once(int argc, char *argv[]) {
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    auto *root = new quarlixPoker;
    GameView view(root);
    FirstPaint watcher(&clock);
    view.viewport()->installEventFilter(&watcher);
    view.resize(800, 480);
    view.show();
    return app.exec();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
} // namespace

int main(int argc, char *argv[]) {
    if (argc > 1 && QByteArray(argv[1]) == "--once") return once(argc, argv);
    QCoreApplication app(argc, argv);
    std::vector<double> ms, rss;
    for (int i = 0; i < 11; ++i) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--once"});
        if (!child.waitForFinished(30000)) return 1;
        const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
        if (parts.size() != 2) return 1;
        ms.push_back(parts[0].toDouble());
        rss.push_back(parts[1].toDouble() / 1024.0);
    }
    std::printf("start-up to first frame: median %.1f ms (target < 150 ms)\n", median(ms));
    std::printf("peak resident memory after start-up: median %.1f MB (target < 45 MB)\n", median(rss));
    return 0;
}
