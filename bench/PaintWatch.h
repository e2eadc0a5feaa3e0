#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <chrono>
#include <functional>

// One clock for a launcher and its children: the system's monotonic clock.
inline qint64 steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Calls back once each paint of the watched widget has been drawn: the paint
// is delivered from inside the filter, so a time taken in the callback counts
// the drawing itself, not only its start.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::function<void(int paint)> painted) : _painted(std::move(painted)) {}
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::Paint || _inside) return QObject::eventFilter(watched, event);
        _inside = true;
        QCoreApplication::sendEvent(watched, event);
        _inside = false;
        _painted(++_paints);
        return true;
    }

private:
    std::function<void(int)> _painted;
    int _paints = 0;
    bool _inside = false;
};
