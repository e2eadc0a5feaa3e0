/*
 * Turns text into Base64 and back in two stages, with a byte array between them. Encode splits
 * each 16-bit unit into one to three bytes and then maps three bytes to four symbols; Decode runs
 * the same stages backwards, so the two byte helpers must stay exact inverses. No state is kept
 * and no error is reported: malformed input still yields some text.
 */
#include "util/Base64.h"

#include <array>

namespace {
const char *const Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Symbol values: 0..63 for the alphabet, 64 for "=", -1 for anything else.
constexpr std::array<int, 128> makeValues() {
    std::array<int, 128> v{};
    for (int &x : v)
        x = -1;
    for (int i = 0; i < 26; ++i) {
        v['A' + i] = i;
        v['a' + i] = 26 + i;
    }
    for (int i = 0; i < 10; ++i)
        v['0' + i] = 52 + i;
    v['+'] = 62;
    v['/'] = 63;
    v['='] = 64;
    return v;
}
constexpr std::array<int, 128> Values = makeValues();

// The bound check keeps units of 128 and above from indexing past the table.
int symbolValue(char16_t u) {
    return u < 128 ? Values[u] : -1;
}
} // namespace

QByteArray Base64::utf8_encode(const QString &text) {
    QByteArray out;
    out.reserve(text.size() * 3);
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80) {
            out.append(char(u));
        } else if (u < 0x800) {
            // U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
            out.append(char(0xC0 | (u >> 6)));
            out.append(char(0x80 | (u & 0x3F)));
        } else {
            // Surrogate halves also land here, each as a unit of its own.
            out.append(char(0xE0 | (u >> 12)));
            out.append(char(0x80 | ((u >> 6) & 0x3F)));
            out.append(char(0x80 | (u & 0x3F)));
        }
    }
    return out;
}

QString Base64::utf8_decode(const QByteArray &bytes) {
    const qsizetype n = bytes.size();
    // The cast matters where char is signed: without it, bytes from 0x80 up would turn into huge
    // values.
    auto at = [&](qsizetype i) -> unsigned { return i < n ? static_cast<unsigned char>(bytes[i]) : 0u; };
    QString out;
    out.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        const unsigned b = at(i);
        if (b < 0x80) {
            out.append(QChar(char16_t(b)));
            i += 1;
        } else if (b >= 0xC0 && b <= 0xDF) {
            out.append(QChar(char16_t(((b & 0x1F) << 6) | (at(i + 1) & 0x3F))));
            i += 2;
        } else {
            // Stray continuation bytes (0x80 to 0xBF) and leads from 0xF0 up are also read as
            // three-byte forms. The index may step past n, which just ends the loop.
            out.append(QChar(char16_t(((b & 0x0F) << 12) | ((at(i + 1) & 0x3F) << 6) | (at(i + 2) & 0x3F))));
            i += 3;
        }
    }
    return out;
}

QString Base64::Encode(const QString &text) {
    const QByteArray bytes = utf8_encode(text);
    const qsizetype n = bytes.size();
    QString out;
    out.reserve((n + 2) / 3 * 4);
    for (qsizetype i = 0; i < n; i += 3) {
        const unsigned b0 = static_cast<unsigned char>(bytes[i]);
        const bool has1 = i + 1 < n;
        const bool has2 = i + 2 < n;
        const unsigned b1 = has1 ? static_cast<unsigned char>(bytes[i + 1]) : 0u;
        const unsigned b2 = has2 ? static_cast<unsigned char>(bytes[i + 2]) : 0u;
        out.append(QLatin1Char(Alphabet[b0 >> 2]));
        out.append(QLatin1Char(Alphabet[((b0 & 0x03) << 4) | (b1 >> 4)]));
        // A lone "M" (77) gives indexes 19 and 16, then two fills: "TQ==".
        out.append(has1 ? QLatin1Char(Alphabet[((b1 & 0x0F) << 2) | (b2 >> 6)]) : QLatin1Char('='));
        out.append(has2 ? QLatin1Char(Alphabet[b2 & 0x3F]) : QLatin1Char('='));
    }
    return out;
}

QString Base64::Decode(const QString &text) {
    const qsizetype n = text.size();
    QByteArray bytes;
    bytes.reserve((n + 3) / 4 * 3);
    for (qsizetype i = 0; i < n; i += 4) {
        int v[4];
        int fill = 0;
        for (int k = 0; k < 4; ++k) {
            const int value = i + k < n ? symbolValue(text[i + k].unicode()) : 64;
            // Only the third and fourth places can shorten a group.
            if (value == 64 && k >= 2) ++fill;
            v[k] = (value < 0 || value == 64) ? 0 : value;
        }
        const unsigned b0 = unsigned((v[0] << 2) | (v[1] >> 4)) & 0xFF;
        const unsigned b1 = unsigned(((v[1] & 0x0F) << 4) | (v[2] >> 2)) & 0xFF;
        const unsigned b2 = unsigned(((v[2] & 0x03) << 6) | v[3]) & 0xFF;
        bytes.append(char(b0));
        // For "TQ==" the fill is 2, so only (19 << 2) | (16 >> 4) = 77 is kept. The first byte is
        // appended whatever the fill, even for a group of one symbol.
        if (fill < 2) bytes.append(char(b1));
        if (fill < 1) bytes.append(char(b2));
    }
    return utf8_decode(bytes);
}
