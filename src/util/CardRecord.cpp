/*
 * Turns wire numbers and words into checked cards and card indexes into text signs. The word form
 * parses two neighbouring words and hands them to the integer form, which shifts the value and
 * lets isValid decide.
 */
#include "util/CardRecord.h"

namespace {
const QStringList &valueSigns() {
    static const QStringList signs = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                      QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                                      QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"),
                                      QStringLiteral("J"), QStringLiteral("Q"), QStringLiteral("K"),
                                      QStringLiteral("A")};
    return signs;
}
// The order must follow the suit numbers, since suitSign uses clr as the index: spades, clubs,
// hearts, diamonds.
const QStringList &suitSigns() {
    static const QStringList signs = {QString(QChar(0x2660)), QString(QChar(0x2663)), QString(QChar(0x2665)),
                                      QString(QChar(0x2666))};
    return signs;
}
} // namespace

QString CardRecord::valueSign(int val) {
    return val >= 0 && val < VALUES ? valueSigns().at(val) : QStringLiteral("?");
}

QString CardRecord::suitSign(int clr) {
    return clr >= 0 && clr < SUITS ? suitSigns().at(clr) : QStringLiteral("?");
}

std::optional<CardRecord> CardRecord::fromWire(int value, int colour) {
    // Checked before the shift: value - 2 overflows for the lowest int.
    if (value < 2) return std::nullopt;
    // For example, 14 and 0 give value 12, the ace of spades, while 15 gives 13 and is refused by
    // isValid.
    const CardRecord card{colour, value - 2};
    if (!card.isValid()) return std::nullopt;
    return card;
}

std::optional<CardRecord> CardRecord::fromWire(const QStringList &words, qsizetype index) {
    // Both words must exist, so the last index of the list is refused too.
    if (index < 0 || index + 1 >= words.size()) return std::nullopt;
    bool okValue = false;
    bool okColour = false;
    const int value = words.at(index).toInt(&okValue);
    const int colour = words.at(index + 1).toInt(&okColour);
    if (!okValue || !okColour) return std::nullopt;
    return fromWire(value, colour);
}
