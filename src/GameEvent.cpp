/*
 * Fills an event from its parts and tests command words, stopping at the first character that
 * disqualifies the text.
 */
#include "GameEvent.h"

GameEvent::GameEvent(const QString &type, const QString &data, bool bubbling, bool cancelable)
    : type(type), data(data), bubbling(bubbling), cancelable(cancelable) {}

// Tabs and line feeds fail as control characters; a no-break space passes.
bool GameEvent::isCommandWord(const QString &text) {
    for (const QChar c : text)
        if (c == QLatin1Char(' ') || c.category() == QChar::Other_Control) return false;
    return true;
}
