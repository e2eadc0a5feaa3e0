/*
 * Reads numbers out of server words by hand-written scanning or by Qt's conversion, and answers
 * with an empty optional where there is no usable number. The two leading readers ignore what
 * follows the number, while number() needs the whole word to convert.
 */
#include "lobby/partide/ServerNumber.h"

#include <cmath>
#include <limits>

namespace partide {

namespace {
bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
qsizetype signLength(const QString &w) {
    return !w.isEmpty() && (w[0] == QLatin1Char('-') || w[0] == QLatin1Char('+')) ? 1 : 0;
}
} // namespace

std::optional<qint64> ServerNumber::leadingInt(const Word &word) {
    if (!word) return std::nullopt;
    const QString &w = *word;
    qsizetype i = signLength(w);
    const bool negative = i == 1 && w[0] == QLatin1Char('-');
    const qsizetype from = i;
    constexpr quint64 top = quint64(std::numeric_limits<qint64>::max());
    const quint64 limit = negative ? top + 1 : top;
    quint64 value = 0;
    while (i < w.size() && isDigit(w[i])) {
        const unsigned digit = w[i].unicode() - u'0';
        // Tests before multiplying, so value never passes limit. For a positive word ending in
        // 9223372036854775808, the last digit 8 gives (limit - 8) / 10 = 922337203685477579, less
        // than the 922337203685477580 read so far, so there is no value.
        if (value > (limit - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
        ++i;
    }
    if (i == from) return std::nullopt;
    if (!negative) return qint64(value);
    // The lowest qint64 has no positive counterpart, so one is taken off before negating and again
    // after. Zero is split off because value - 1 would wrap.
    return value == 0 ? 0 : -qint64(value - 1) - 1;
}

std::optional<double> ServerNumber::leadingReal(const Word &word) {
    if (!word) return std::nullopt;
    const QString &w = *word;
    qsizetype i = signLength(w);
    qsizetype digits = 0;
    while (i < w.size() && isDigit(w[i])) {
        ++i;
        ++digits;
    }
    if (i < w.size() && w[i] == QLatin1Char('.')) {
        ++i;
        while (i < w.size() && isDigit(w[i])) {
            ++i;
            ++digits;
        }
    }
    // A lone sign or point ends here, while ".5" has one digit and passes.
    if (digits == 0) return std::nullopt;
    const double v = w.left(i).toDouble();
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<qint64> ServerNumber::integerPart(std::optional<double> value) {
    // Below 2^63 in size the integer part fits; NaN fails the test too.
    if (!value || !(std::abs(*value) < 9223372036854775808.0)) return std::nullopt;
    return qint64(*value);
}

std::optional<double> ServerNumber::number(const Word &word) {
    if (!word) return std::nullopt;
    bool ok = false;
    const double v = word->toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace partide
