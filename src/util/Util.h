#pragma once

#include <QString>

// Shared helpers and constants.
class Util {
public:
    static inline const QString FLURRY_EVENT_GAME = QStringLiteral("Entered_in_game");
    static inline const QString FLURRY_EVENT_LOBBY = QStringLiteral("Entered_in_lobby");
    static inline const QString FLURRY_EVENT_PAYMENT = QStringLiteral("Entered_in_payment");
    static inline const QString FLURRY_EVENT_LOGIN = QStringLiteral("Entered_in_login");
    static inline const QString FLURRY_EVENT_ROOMLIST = QStringLiteral("Entered_in_roomList");
    static inline const QString FLURRY_EVENT_OTHER = QStringLiteral("Entered_in_other");

    // Build settings.
    static QString GOOGLE_PLAY_LICENSE_KEY();
    static QString ENCRIPTION_KEY();
};
