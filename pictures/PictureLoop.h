#pragma once

#include "TestWaits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

// Runs the event loop until `done` holds or `ms` have passed; whether it holds.
inline bool waitFor(const std::function<bool()> &done, int ms = GENEROUS_WAIT_MS) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Runs the event loop for a while, so that animations and replies land.
inline void settle(int ms) {
    waitFor([] { return false; }, ms);
}
