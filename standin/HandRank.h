#pragma once

#include "util/CardRecord.h"

#include <QList>

// Ranks five-card poker hands against each other. A greater value is a better
// hand; equal values split the pot.
class HandRank {
public:
    enum Category {
        HighCard,
        OnePair,
        TwoPair,
        ThreeOfAKind,
        Straight,
        Flush,
        FullHouse,
        FourOfAKind,
        StraightFlush
    };

    // Category in the top bits, then up to five ranks (0..12) in order of
    // importance. Anything other than five valid cards ranks below every hand.
    static qint64 value(const QList<CardRecord> &cards);
    static Category category(qint64 value) { return Category(value >> 20); }
    static QString categoryName(Category category);
};
