/*
 * Reads chat lines and measures typed texts without keeping any state between calls. resolve()
 * turns a system text into its shown form by trying three notations in turn, the first two ending
 * in fillSlots(). The last three functions return the figures ChatGuard compares with its limits.
 */
#include "game/joc/ChatRules.h"

#include "util/Lang.h"

#include <algorithm>

namespace {

// Substring between two indexes where a negative index counts as 0 and the
// two are swapped when the start lies past the end.
QString clampedSubstring(const QString &text, qsizetype start, qsizetype end) {
    start = std::clamp<qsizetype>(start, 0, text.size());
    end = std::clamp<qsizetype>(end, 0, text.size());
    if (start > end) std::swap(start, end);
    return text.mid(start, end - start);
}

QString fromKeyAndArgs(const QString &key, const QStringList &args) {
    return ChatRules::fillSlots(Lang::getLang(key), args);
}

} // namespace

bool ChatRules::isSystemSender(const QString &sender) {
    return SYSTEM_SENDERS.contains(sender);
}

QString ChatRules::senderOf(const QString &line) {
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : line.left(colon);
}

QString ChatRules::textOf(const QString &line) {
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    return colon < 0 ? line : line.mid(colon + 1);
}

QString ChatRules::replaceWords(const QString &line) {
    QString out = line;
    out.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    out.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return out;
}

QString ChatRules::fillSlots(const QString &pattern, const QStringList &args) {
    // Slots are found in the template itself, so an argument that happens to
    // hold "$2$" is never filled in turn.
    struct Slot {
        qsizetype at;
        qsizetype length;
        QString value;
    };
    QList<Slot> filled;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString slot = QLatin1Char('$') + QString::number(i + 1) + QLatin1Char('$');
        const qsizetype at = pattern.indexOf(slot);
        if (at < 0) continue;
        // Two slots may share a "$". In "$1$2$" the slot "$1$" takes positions 0 to 2 and "$2$"
        // would start at 2, so it is left out and the result is the first argument followed by
        // "2$".
        const bool overlaps = std::any_of(filled.cbegin(), filled.cend(), [&](const Slot &s) {
            return at < s.at + s.length && s.at < at + slot.size();
        });
        if (!overlaps) filled.append({at, slot.size(), args.at(i)});
    }
    // Slots were found in argument order, but the copy below runs left to right and a template may
    // name "$2$" before "$1$".
    std::sort(filled.begin(), filled.end(), [](const Slot &a, const Slot &b) { return a.at < b.at; });
    QString out;
    qsizetype from = 0;
    for (const Slot &s : filled) {
        out += pattern.mid(from, s.at - from);
        out += s.value;
        from = s.at + s.length;
    }
    out += pattern.mid(from);
    return out;
}

QString ChatRules::resolve(const QString &text) {
    const qsizetype brace = text.indexOf(QLatin1Char('{'));
    if (brace >= 0) {
        // "{key,a,b}" looks up "key" and fills in "a" and "b"; text around the braces is not
        // shown.
        QStringList items =
            clampedSubstring(text, brace + 1, text.indexOf(QLatin1Char('}'))).split(QLatin1Char(','));
        const QString key = items.takeFirst();
        return fromKeyAndArgs(key, items);
    }
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    if (bar >= 0) {
        QString key = text.left(bar);
        key.chop(1); // the blank between the key and the "|"
        // Blanks split strictly: in "key | a" the one after the bar yields an empty first
        // argument, and "a" fills "$2$".
        return fromKeyAndArgs(key, text.mid(bar + 1).split(QLatin1Char(' ')));
    }
    static const QString standard = QStringLiteral("standart_message");
    const qsizetype at = text.indexOf(standard);
    if (at >= 0) {
        // The searched word has 16 characters, so the key takes in the two that follow it. At the
        // end of the text it may be shorter, hence key.size() below. The text on both sides is
        // kept.
        const QString key = text.mid(at, 18);
        return text.left(at) + Lang::getLang(key) + text.mid(at + key.size());
    }
    return text;
}

double ChatRules::getCapsProcent(const QString &text) {
    int letters = 0;
    int capitals = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z') {
            ++letters;
            ++capitals;
        } else if (u >= u'a' && u <= u'z') {
            ++letters;
        }
    }
    // Very short texts such as "OK" would otherwise score 100 and be refused.
    if (letters < 3) return 0;
    return double(capitals) / letters * 100.0;
}

int ChatRules::getMaxSameLetterBlock(const QString &text) {
    int longest = 0;
    int run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Compares exact UTF-16 units, so "aA" is two runs, and blanks or digits count like
        // letters.
        run = (i > 0 && text.at(i) == text.at(i - 1)) ? run + 1 : 1;
        longest = std::max(longest, run);
    }
    return longest;
}

// From nine characters on, the last four are ignored: with 11 typed, the first 7 are compared, so
// a changed ending still counts as a repeat. With eight or fewer the whole text is compared, and
// one that merely begins the last message, as "hel" does "hello", is a repeat too.
bool ChatRules::repeatsLast(const QString &text, const QString &lastMessage) {
    qsizetype n = text.size() - 4;
    if (n < 5) n = text.size();
    return text.left(n) == lastMessage.left(n);
}
