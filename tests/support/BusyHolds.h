#pragma once

#include "BusyHold.h"
#include "TestWaits.h"

#include <QTest>

// The claims on the busy indicator are counted for the whole process, so one
// that a test row leaves held would show the indicator in every later row.
// Called last in a test class's cleanup(), as QCOMPARE(BusyHolds::leftOver(), 0):
// requests still on their way may end and give their claims up; the row that
// left a claim held fails by its own name, and the next starts with none.
class BusyHolds {
public:
    static int leftOver() {
        const bool released = QTest::qWaitFor([] { return BusyHold::count() == 0; }, GENEROUS_WAIT_MS);
        const int left = released ? 0 : BusyHold::count();
        BusyHold::forgetAll();
        return left;
    }
};
