#pragma once

#include <QString>

// A chat text as the lobbies and tables relay it: one line of printable
// characters, trimmed, at most MAX_LENGTH long.
class ChatLine {
public:
    static constexpr int MAX_LENGTH = 200;
    static QString clean(QString text);
};
