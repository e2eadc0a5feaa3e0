#include "help/HelpHtml.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {
struct Tag {
    QString name; // lower case
    bool closing = false;
    QHash<QString, QString> attributes; // lower-case names
};

bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char(':');
}

// For each position, whether the attribute part of a tag read from there runs
// to the end of the text without its '>' (readTag's scan, followed backwards
// through its states). With it a text of many '<' that no '>' closes is read
// once, not once for every '<'.
std::vector<bool> unclosedFrom(const QString &html) {
    // The places of readTag's scan: between attributes, in a name, after a
    // name, after its '=', in a quoted value and in an unquoted value.
    enum State { Between, Name, AfterName, AfterEquals, InDouble, InSingle, Unquoted, States };
    const char16_t *d = QStringView(html).utf16();
    const qsizetype n = html.size();
    std::vector<bool> unclosed(n + 1, true);
    bool next[States];
    std::fill(std::begin(next), std::end(next), true); // the end of the text closes nothing
    for (qsizetype p = n - 1; p >= 0; --p) {
        const char16_t c = d[p];
        const bool space = QChar::isSpace(c);
        bool here[States];
        if (c == u'>')
            here[Between] = false;
        else if (space || c == u'/' || c == u'=')
            here[Between] = next[Between];
        else
            here[Between] = next[Name];
        here[Unquoted] = space || c == u'>' ? here[Between] : next[Unquoted];
        if (space)
            here[AfterName] = next[AfterName];
        else if (c == u'=')
            here[AfterName] = next[AfterEquals];
        else
            here[AfterName] = here[Between];
        here[Name] = space || c == u'=' || c == u'>' || c == u'/' ? here[AfterName] : next[Name];
        if (space)
            here[AfterEquals] = next[AfterEquals];
        else if (c == u'"')
            here[AfterEquals] = next[InDouble];
        else if (c == u'\'')
            here[AfterEquals] = next[InSingle];
        else
            here[AfterEquals] = here[Unquoted];
        here[InDouble] = c == u'"' ? next[Between] : next[InDouble];
        here[InSingle] = c == u'\'' ? next[Between] : next[InSingle];
        unclosed[p] = here[Between];
        std::copy(std::begin(here), std::end(here), std::begin(next));
    }
    return unclosed;
}

// Reads a tag starting at html[i] == '<'. On success i is past its '>'.
bool readTag(const QString &html, const std::vector<bool> &unclosed, qsizetype &i, Tag &tag) {
    const qsizetype n = html.size();
    qsizetype p = i + 1;
    if (p < n && html[p] == QLatin1Char('/')) {
        tag.closing = true;
        ++p;
    }
    if (p >= n || !html[p].isLetter()) return false;
    const qsizetype nameStart = p;
    while (p < n && isNameChar(html[p]))
        ++p;
    if (unclosed[p]) return false;
    tag.name = html.mid(nameStart, p - nameStart).toLower();
    while (p < n) {
        const QChar c = html[p];
        if (c == QLatin1Char('>')) {
            i = p + 1;
            return true;
        }
        if (c.isSpace() || c == QLatin1Char('/')) {
            ++p;
            continue;
        }
        const qsizetype attrStart = p;
        while (p < n && !html[p].isSpace() && html[p] != QLatin1Char('=') && html[p] != QLatin1Char('>') &&
               html[p] != QLatin1Char('/'))
            ++p;
        if (p == attrStart) { // a stray '=' or the like
            ++p;
            continue;
        }
        const QString attr = html.mid(attrStart, p - attrStart).toLower();
        while (p < n && html[p].isSpace())
            ++p;
        QString value;
        if (p < n && html[p] == QLatin1Char('=')) {
            ++p;
            while (p < n && html[p].isSpace())
                ++p;
            if (p < n && (html[p] == QLatin1Char('"') || html[p] == QLatin1Char('\''))) {
                const QChar quote = html[p];
                const qsizetype end = html.indexOf(quote, p + 1);
                if (end < 0) return false;
                value = html.mid(p + 1, end - p - 1);
                p = end + 1;
            } else {
                const qsizetype valueStart = p;
                while (p < n && !html[p].isSpace() && html[p] != QLatin1Char('>'))
                    ++p;
                value = html.mid(valueStart, p - valueStart);
            }
        }
        tag.attributes.insert(attr, value);
    }
    return false;
}

using Span = std::pair<qsizetype, qsizetype>; // start, end

// The position of the text's last lone surrogate, or -1: the matcher finds
// nothing from a point that has one after it.
qsizetype lastLoneSurrogate(const QString &html) {
    qsizetype last = -1;
    for (qsizetype i = 0; i < html.size(); ++i) {
        if (html[i].isHighSurrogate() && i + 1 < html.size() && html[i + 1].isLowSurrogate())
            ++i;
        else if (html[i].isSurrogate())
            last = i;
    }
    return last;
}

// Where every closing tag of a script or a style sheet after a point starts
// and ends, in order: found in one pass, not by a search from each opening tag
// through the rest of the page. Two of them never overlap, so the first one
// from any later point is the first in the list that starts there or later.
QList<Span> closingTags(const QString &html, const QString &name, qsizetype from) {
    const QRegularExpression end(QStringLiteral("</%1\\s*>").arg(name),
                                 QRegularExpression::CaseInsensitiveOption);
    QList<Span> spans;
    for (auto it = end.globalMatch(html, from); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        spans.append({m.capturedStart(), m.capturedEnd()});
    }
    return spans;
}

// Appends text with its character references decoded, then escaped again,
// and each line end (CR LF, CR or LF) as a line break.
void appendText(QString &out, QStringView text) {
    static const QHash<QString, QString> named{
        {QStringLiteral("amp"), QStringLiteral("&")},  {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},   {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")}, {QStringLiteral("nbsp"), QString(QChar(0xA0))}};
    const char16_t *d = text.utf16();
    const qsizetype n = text.size();
    // Most text has nothing to decode, escape or break: it goes as it is.
    if (std::none_of(d, d + n, [](char16_t c) {
            return c == u'&' || c == u'<' || c == u'>' || c == u'"' || c == u'\r' || c == u'\n';
        })) {
        out += text;
        return;
    }
    bool afterCr = false;
    const auto put = [&out, &afterCr](char16_t c) {
        if (c == u'\n' && afterCr) {
            afterCr = false;
            return;
        }
        afterCr = c == u'\r';
        if (c == u'\r' || c == u'\n')
            out += QLatin1String("<br>");
        else if (c == u'<')
            out += QLatin1String("&lt;");
        else if (c == u'>')
            out += QLatin1String("&gt;");
        else if (c == u'&')
            out += QLatin1String("&amp;");
        else if (c == u'"')
            out += QLatin1String("&quot;");
        else
            out += QChar(c);
    };
    const auto putAll = [&put](const QString &decoded) {
        for (const QChar c : decoded)
            put(c.unicode());
    };
    for (qsizetype i = 0; i < n; ++i) {
        if (d[i] != u'&') {
            put(d[i]);
            continue;
        }
        // A reference is at most ten long: look no further for its ';'.
        qsizetype semi = -1;
        for (qsizetype j = i + 1; j < n && j - i <= 10 && semi < 0; ++j)
            if (d[j] == u';') semi = j;
        if (semi > i + 1) {
            const QString ref = text.mid(i + 1, semi - i - 1).toString();
            bool ok = false;
            uint code = 0;
            if (ref.startsWith(QLatin1String("#x")) || ref.startsWith(QLatin1String("#X")))
                code = ref.mid(2).toUInt(&ok, 16);
            else if (ref.startsWith(QLatin1Char('#')))
                code = ref.mid(1).toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
                const char32_t c = code;
                putAll(QString::fromUcs4(&c, 1));
                i = semi;
                continue;
            }
            if (named.contains(ref)) {
                putAll(named.value(ref));
                i = semi;
                continue;
            }
        }
        put(d[i]);
    }
}

// The element a tag stands for in the subset, or "" when it has none.
QString allowedName(const QString &name) {
    if (name == QLatin1String("b") || name == QLatin1String("strong")) return QStringLiteral("b");
    if (name == QLatin1String("i") || name == QLatin1String("em")) return QStringLiteral("i");
    if (name == QLatin1String("u") || name == QLatin1String("p") || name == QLatin1String("font") ||
        name == QLatin1String("br"))
        return name;
    return QString();
}

QString fontTag(const Tag &tag) {
    static const QRegularExpression colour(QStringLiteral("^#([0-9a-fA-F]{3}|[0-9a-fA-F]{6})$"));
    static const QRegularExpression size(QStringLiteral("^[0-9]{1,3}$"));
    QString out = QStringLiteral("<font");
    const QString c = tag.attributes.value(QStringLiteral("color")).trimmed();
    if (colour.match(c).hasMatch()) out += QStringLiteral(" color=\"%1\"").arg(c);
    const QString s = tag.attributes.value(QStringLiteral("size")).trimmed();
    if (size.match(s).hasMatch()) out += QStringLiteral(" size=\"%1\"").arg(s);
    return out + QLatin1Char('>');
}
} // namespace

QString HelpHtml::sanitize(const QString &html) {
    QString out;
    QList<QString> open;                 // the allowed elements open now, innermost last
    QHash<QString, qsizetype> openCount; // how often each is in open
    const qsizetype n = html.size();
    const std::vector<bool> unclosed = unclosedFrom(html);
    std::optional<qsizetype> lastInvalid;
    std::optional<QList<Span>> scriptEnds, styleEnds;
    qsizetype i = 0;
    while (i < n) {
        const qsizetype lt = html.indexOf(QLatin1Char('<'), i);
        if (lt < 0) {
            appendText(out, QStringView(html).mid(i));
            break;
        }
        appendText(out, QStringView(html).mid(i, lt - i));
        i = lt;
        if (QStringView(html).mid(i, 4) == QLatin1String("<!--")) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
            i = end < 0 ? n : end + 3;
            continue;
        }
        if (i + 1 < n && (html[i + 1] == QLatin1Char('!') || html[i + 1] == QLatin1Char('?'))) {
            const qsizetype end = html.indexOf(QLatin1Char('>'), i);
            i = end < 0 ? n : end + 1;
            continue;
        }
        Tag tag;
        qsizetype next = i;
        if (!readTag(html, unclosed, next, tag)) { // a lone '<' is text
            out += QStringLiteral("&lt;");
            ++i;
            continue;
        }
        i = next;
        if (!tag.closing && (tag.name == QLatin1String("script") || tag.name == QLatin1String("style"))) {
            // Their content is code, not text: skip to their end.
            const bool script = tag.name == QLatin1String("script");
            if (!lastInvalid) lastInvalid = lastLoneSurrogate(html);
            if (i <= *lastInvalid) {
                i = n;
                continue;
            }
            std::optional<QList<Span>> &ends = script ? scriptEnds : styleEnds;
            if (!ends)
                ends = closingTags(html, script ? QStringLiteral("script") : QStringLiteral("style"),
                                   *lastInvalid + 1);
            const auto found =
                std::lower_bound(ends->cbegin(), ends->cend(), i,
                                 [](const Span &span, qsizetype at) { return span.first < at; });
            i = found == ends->cend() ? n : found->second;
            continue;
        }
        const QString name = allowedName(tag.name);
        if (name.isEmpty()) continue;
        if (name == QLatin1String("br")) {
            if (!tag.closing) out += QStringLiteral("<br>");
            continue;
        }
        if (!tag.closing) {
            if (name == QLatin1String("font"))
                out += fontTag(tag);
            else
                out += QLatin1Char('<') + name + QLatin1Char('>');
            open.append(name);
            ++openCount[name];
            continue;
        }
        // A closing tag closes its element and whatever is still open inside it;
        // one that closes nothing open is dropped (without a search of them all).
        if (openCount.value(name) == 0) continue;
        const qsizetype at = open.lastIndexOf(name);
        while (open.size() > at) {
            const QString inner = open.takeLast();
            --openCount[inner];
            out += QLatin1String("</") + inner + QLatin1Char('>');
        }
    }
    while (!open.isEmpty())
        out += QLatin1String("</") + open.takeLast() + QLatin1Char('>');
    return out;
}
