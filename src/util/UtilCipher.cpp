#include "util/Util.h"

#include "util/BuildSettings.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

// The guest handshake: a pad of 66 random table symbols enciphered with the
// key's digest, the text's digest in clear, then the text enciphered with the
// pad. Every number is written as two base-66 symbols.

namespace {
constexpr int TABLE_SIZE = 66;
constexpr int PAD_SIZE = 66;
constexpr int DIGEST_SIZE = 64;
constexpr int HEAD_SIZE = 2 * PAD_SIZE;
constexpr int BODY_START = HEAD_SIZE + DIGEST_SIZE;
constexpr int LIMIT = TABLE_SIZE * TABLE_SIZE;

QString computeHash(const QString &text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// The table of the build, or "" when it is not 66 distinct ASCII symbols.
QString symbolTable() {
    const QString table = BuildSettings::current().handshakeSymbols;
    if (table.size() != TABLE_SIZE) return QString();
    for (int i = 0; i < TABLE_SIZE; ++i) {
        if (table.at(i).unicode() >= 128 || table.indexOf(table.at(i), i + 1) >= 0) return QString();
    }
    return table;
}

// Appends v in two symbols; false when v has no such form.
bool writePair(QString &out, const QString &table, int v) {
    if (v < 0 || v >= LIMIT) return false;
    out.append(table.at(v / TABLE_SIZE));
    out.append(table.at(v % TABLE_SIZE));
    return true;
}

// The number at a pair of symbols, or -1 when a symbol is not in the table.
int readPair(const QString &data, qsizetype at, const QString &table) {
    const qsizetype high = table.indexOf(data.at(at));
    const qsizetype low = table.indexOf(data.at(at + 1));
    if (high < 0 || low < 0) return -1;
    return int(high * TABLE_SIZE + low);
}
} // namespace

QString Util::encrypt(const QString &text, const QString &key) {
    const QString table = symbolTable();
    if (table.isEmpty()) return QString();
    QString pad;
    pad.reserve(PAD_SIZE);
    QRandomGenerator *random = QRandomGenerator::system();
    for (int i = 0; i < PAD_SIZE; ++i)
        pad.append(table.at(int(random->bounded(TABLE_SIZE))));
    return encryptWithPad(text, key, pad);
}

QString Util::encryptWithPad(const QString &text, const QString &key, const QString &pad) {
    const QString table = symbolTable();
    if (table.isEmpty() || pad.size() != PAD_SIZE) return QString();
    for (const QChar c : pad)
        if (!table.contains(c)) return QString();

    const QString keyDigest = computeHash(key);
    QString body;
    body.reserve(2 * text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!writePair(body, table, text.at(i).unicode() + pad.at(i % PAD_SIZE).unicode())) return QString();
    }
    QString out;
    out.reserve(BODY_START + body.size());
    for (int i = 0; i < PAD_SIZE; ++i)
        writePair(out, table, pad.at(i).unicode() + keyDigest.at(i % DIGEST_SIZE).unicode());
    out += computeHash(text);
    out += body;
    return out;
}

QString Util::decrypt(const QString &data, const QString &key) {
    const QString refused = QStringLiteral("false");
    const QString table = symbolTable();
    // Malformed data is refused before any arithmetic: an unknown symbol or a
    // stray last symbol must not pass for a valid pair.
    if (table.isEmpty() || data.size() < BODY_START || (data.size() - BODY_START) % 2 != 0) return refused;

    const QString keyDigest = computeHash(key);
    int pad[PAD_SIZE];
    for (int j = 0; j < PAD_SIZE; ++j) {
        const int v = readPair(data, 2 * j, table);
        if (v < 0) return refused;
        pad[j] = v - keyDigest.at(j % DIGEST_SIZE).unicode();
    }
    QString text;
    text.reserve((data.size() - BODY_START) / 2);
    for (qsizetype at = BODY_START, j = 0; at < data.size(); at += 2, ++j) {
        const int v = readPair(data, at, table);
        if (v < 0) return refused;
        const int unit = v - pad[j % PAD_SIZE];
        if (unit < 0 || unit > 0xFFFF) return refused;
        text.append(QChar(char16_t(unit)));
    }
    if (data.mid(HEAD_SIZE, DIGEST_SIZE) != computeHash(text)) return refused;
    return text;
}
