#pragma once

#include <QMetaType>
#include <QString>

// The one event value of the application: a type word and a text payload.
// Events never bubble; each owner listens to its children and decides.
class GameEvent {
public:
    static inline const QString Connected = QStringLiteral("connected");
    static inline const QString Data_Received = QStringLiteral("dataReceived");
    static inline const QString Connection_Error = QStringLiteral("connectionError");
    static inline const QString Connection_Closed = QStringLiteral("connectionClosed");
    static inline const QString Send_Data = QStringLiteral("sendData");
    static inline const QString Game_Data = QStringLiteral("gameData");

    GameEvent() = default;
    explicit GameEvent(const QString &type, const QString &data = QString(), bool bubbling = false,
                       bool cancelable = false);

    GameEvent clone() const { return *this; }

    // Whether a text can stand as one word of a command line, which is split
    // at every blank: it holds no blank and no control character. An empty
    // text is a word (an empty place).
    static bool isCommandWord(const QString &text);

    QString type;
    QString data;
    bool bubbling = false;
    bool cancelable = false;
};

Q_DECLARE_METATYPE(GameEvent)
