// The bare Qt program the start-up bench compares the application with: a
// QGraphicsView holding one text item, in a window of the application's size.
// Given the launcher's clock at launch, it prints the time from then to the end
// of its first paint and its peak resident memory in KiB, then quits.
#include "PaintWatch.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char *argv[]) {
    const qint64 launchedNs = argc > 1 ? QByteArray(argv[1]).toLongLong() : steadyNs();
    QApplication app(argc, argv);
    QGraphicsScene scene;
    scene.addText(QStringLiteral("Quarlix Poker"));
    QGraphicsView view(&scene);
    PaintWatch watch([launchedNs](int paint) {
        if (paint != 1) return;
        const double sinceLaunchMs = double(steadyNs() - launchedNs) / 1e6;
        QTimer::singleShot(0, [sinceLaunchMs] {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("%.1f %ld\n", sinceLaunchMs, usage.ru_maxrss);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    });
    view.viewport()->installEventFilter(&watch);
    view.resize(1280, 720);
    view.show();
    return app.exec();
}
