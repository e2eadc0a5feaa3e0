/*
 * Subscribes to a component's gameEvent signal on construction, so earlier events are missed, and
 * keeps one tagged line per event, in order, until take() returns the batch and empties the log.
 */
#pragma once

#include "GameEvent.h"

#include <QObject>
#include <QStringList>

// Records the GameEvents a component raises as "send:<line>" and "game:<word>".
class EventLog : public QObject {
public:
    template <typename Source> explicit EventLog(Source *source) {
        QObject::connect(source, &Source::gameEvent, this, [this](const GameEvent &e) {
            lines << (e.type == GameEvent::Send_Data ? QStringLiteral("send:") : QStringLiteral("game:")) +
                         e.data;
        });
    }
    QStringList take() {
        QStringList out = lines;
        lines.clear();
        return out;
    }
    QStringList lines;
};
