#pragma once

#include <QString>
#include <QStringList>
#include <QTypeInfo>
#include <optional>

// One playing card: suit 0 spades, 1 clubs, 2 hearts, 3 diamonds; value 0 for
// a two up to 12 for an ace. On the wire a card is its value 2..14, then its suit.
struct CardRecord {
    int clr = 0;
    int val = 0;

    static constexpr int SUITS = 4;
    static constexpr int VALUES = 13;

    bool isValid() const { return clr >= 0 && clr < SUITS && val >= 0 && val < VALUES; }
    bool operator==(const CardRecord &other) const = default;

    // Signs for text: "2".."10", "J", "Q", "K", "A" and the four suit symbols;
    // "?" for an index out of range.
    static QString valueSign(int val);
    static QString suitSign(int clr);

    // A wire code (value 2..14, colour 0..3); nothing for any other pair.
    static std::optional<CardRecord> fromWire(int value, int colour);
    // The code held by words[index] (value) and words[index + 1] (colour);
    // nothing when a word is missing, not an integer or out of range.
    static std::optional<CardRecord> fromWire(const QStringList &words, qsizetype index);
};
Q_DECLARE_TYPEINFO(CardRecord, Q_PRIMITIVE_TYPE);
