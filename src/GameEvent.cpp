#include "GameEvent.h"

GameEvent::GameEvent(const QString &type, const QString &data, bool bubbling, bool cancelable)
    : type(type), data(data), bubbling(bubbling), cancelable(cancelable) {}
