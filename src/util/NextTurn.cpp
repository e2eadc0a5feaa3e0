/*
 * Folds repeated requests into one call by means of a zero-interval, single-shot timer that
 * belongs to the owner.
 */
#include "util/NextTurn.h"

#include <QTimer>

NextTurn::NextTurn(QObject *owner, std::function<void()> call) : _timer(new QTimer(owner)) {
    _timer->setSingleShot(true);
    _timer->setInterval(0);
    QObject::connect(_timer, &QTimer::timeout, owner, std::move(call));
}

void NextTurn::ask() {
    // The timer is inactive again once it fires, so a later request schedules a new call.
    if (!_timer->isActive()) _timer->start();
}
