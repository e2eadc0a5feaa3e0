/*
 * Gives the milliseconds since the first call, which starts the clock and so returns about 0.
 */
#include "util/RuntimeClock.h"

#include <QElapsedTimer>

qint64 RuntimeClock::now() {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}
