#pragma once

#include "util/CardRecord.h"

#include <QList>
#include <QRandomGenerator>
#include <QString>

// How a bot plays: every choice follows the strength of its five cards, with a
// little chance mixed in so that bots are not read at once.
class BotBrain {
public:
    struct Situation {
        QList<CardRecord> cards;
        qint64 points = 0;   // the bot's stack
        qint64 due = 0;      // what it must put in to stay
        qint64 current = 0;  // opening amount, or the bet of the betting round
        qint64 minRaise = 1; // smallest bet or raise
        qint64 maxRaise = 0; // largest bet or raise the poorest player can follow
        qint64 opening = 0;  // the table's fixed opening
        int raisesSoFar = 0; // bets and raises already made in this round
    };

    explicit BotBrain(quint32 seed) : _random(seed) {}

    // 0 (nothing) to 1 (a straight flush).
    static double strength(const QList<CardRecord> &cards);
    // Positions (0..4) to exchange, ascending.
    static QList<int> discards(const QList<CardRecord> &cards);

    // The move word and amount, as a client would send it after "mutare".
    QString openingMove(const Situation &s);
    QString bettingMove(const Situation &s);
    // A chat line now and then, or an empty text.
    QString chatAfterHand(bool won);
    QString lobbyChat();
    int delay(int base) { return base / 2 + int(_random.bounded(quint32(base))); }
    quint32 bounded(quint32 n) { return _random.bounded(n); }

private:
    double jitter() { return (_random.generateDouble() - 0.5) * 0.2; }
    QRandomGenerator _random;
};
