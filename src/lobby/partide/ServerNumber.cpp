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
    constexpr qint64 top = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    while (i < w.size() && isDigit(w[i])) {
        const int digit = w[i].unicode() - u'0';
        value = value > (top - digit) / 10 ? top : value * 10 + digit;
        ++i;
    }
    if (i == from) return std::nullopt;
    return negative ? -value : value;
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
    if (digits == 0) return std::nullopt;
    const double v = w.left(i).toDouble();
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<double> ServerNumber::number(const Word &word) {
    if (!word) return std::nullopt;
    bool ok = false;
    const double v = word->toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace partide
