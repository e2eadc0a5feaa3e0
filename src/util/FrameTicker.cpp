/*
 * Drives all subscribers from one timer, which the first subscription starts and the last removal
 * stops. Each subscription is known by its id, which tick uses to find the entry again before
 * calling it.
 */
#include "util/FrameTicker.h"

FrameTicker::FrameTicker() {
    _timer.setInterval(16);
    _timer.setTimerType(Qt::PreciseTimer);
    connect(&_timer, &QTimer::timeout, this, &FrameTicker::tick);
}

FrameTicker &FrameTicker::instance() {
    static FrameTicker *ticker = new FrameTicker;
    return *ticker;
}

int FrameTicker::subscribe(QObject *owner, std::function<void()> callback) {
    const int id = _nextId++;
    _entries.append({id, owner, std::move(callback)});
    // Without an owner the entry stays until unsubscribe is called with its id.
    if (owner) connect(owner, &QObject::destroyed, this, [this, id] { unsubscribe(id); });
    if (!_timer.isActive()) _timer.start();
    return id;
}

void FrameTicker::unsubscribe(int id) {
    for (qsizetype i = 0; i < _entries.size(); ++i) {
        if (_entries[i].id == id) {
            _entries.removeAt(i);
            break;
        }
    }
    if (_entries.isEmpty()) _timer.stop();
}

void FrameTicker::tick() {
    // A callback may unsubscribe itself or others: run over a copy of the ids.
    QList<int> ids;
    // An id removed earlier in the same tick is no longer found and is skipped; one added during
    // the tick waits for the next.
    for (const auto &e : _entries) ids.append(e.id);
    for (int id : ids) {
        for (const auto &e : _entries) {
            if (e.id == id) {
                // The copy keeps the function alive if the callback removes its own entry.
                auto callback = e.callback;
                callback();
                break;
            }
        }
    }
}
