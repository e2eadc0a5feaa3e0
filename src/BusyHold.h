#pragma once

// One request's claim on the busy indicator, which shows while any claim is
// held. The request's reply handler keeps the claim and releases it when the
// request ends (reply, error or time-out), whatever became of the screen that
// sent it; a handler dropped without a call, as for a receiver that is gone,
// releases it as it is destroyed. Take one with quarlixPoker::holdBusy.
class BusyHold {
public:
    BusyHold();
    ~BusyHold();
    BusyHold(const BusyHold &) = delete;
    BusyHold &operator=(const BusyHold &) = delete;

    // Gives the claim up; later calls do nothing.
    void release();

    // The claims held now.
    static int count() { return _count; }
    // Tests: forgets the claims held now, so that one a test left does not
    // carry into the next; releasing a forgotten claim changes nothing.
    static void forgetAll();

private:
    static void showIndicator();

    bool _held = true;
    int _round;
    static inline int _count = 0;
    static inline int _rounds = 0; // of forgetAll()
};
