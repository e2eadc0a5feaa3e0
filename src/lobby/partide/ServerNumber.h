#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace partide {

// Numbers read from the lobby server's words. A word that is absent or does
// not hold a number gives no value, so it never equals a table number and
// never passes a points test.
class ServerNumber {
public:
    using Word = std::optional<QString>;

    // Word i of a server line cut at single blanks; absent past the line's end.
    static Word wordAt(const QStringList &words, qsizetype i) {
        if (i < words.size()) return words.at(i);
        return std::nullopt;
    }

    // An optional sign, then the digits at the start of the word; a value
    // beyond 64 bits is no value, never a wrapped or clamped one.
    static std::optional<qint64> leadingInt(const Word &word);
    // The decimal number at the start of the word (sign, digits, a point and
    // more digits).
    static std::optional<double> leadingReal(const Word &word);
    // The whole word read as a finite number.
    static std::optional<double> number(const Word &word);
    // The integer part of a number; none beyond 64 bits.
    static std::optional<qint64> integerPart(std::optional<double> value);
};

} // namespace partide
