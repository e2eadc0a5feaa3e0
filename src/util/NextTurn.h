#pragma once

#include <QObject>
#include <functional>

class QTimer;

// A call made once on the next turn of the event loop, however often it is
// asked for before then: a burst of lines pays for one redraw or layout.
class NextTurn {
public:
    NextTurn(QObject *owner, std::function<void()> call);
    void ask();

private:
    QTimer *_timer;
};
