#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

// One shared ~60 Hz tick; the timer runs only while something listens.
class FrameTicker : public QObject {
    Q_OBJECT
public:
    static FrameTicker &instance();

    // The callback runs on every tick until the owner is destroyed or it is removed.
    int subscribe(QObject *owner, std::function<void()> callback);
    void unsubscribe(int id);
    bool isRunning() const { return _timer.isActive(); }
    // Test hook: one tick now.
    void tick();

private:
    FrameTicker();
    struct Entry {
        int id;
        QObject *owner;
        std::function<void()> callback;
    };
    QList<Entry> _entries;
    QTimer _timer;
    int _nextId = 1;
};
