/*
 * Rebuilds a TrueType file with thicker glyphs. embolden() splits the file into tables, passes
 * each simple glyph through decodeSimple(), grow() and encodeSimple(), then writes the new glyph
 * data, offsets and header next to the other tables with fresh checksums. A failed check on the
 * file's layout returns the input unchanged, while a simple glyph that fails to decode is carried
 * over as it was.
 */
#include "util/BoldFace.h"

#include <QMap>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Packs the four letters big-endian, so the result compares directly with a tag read by u32().
constexpr quint32 tag(const char (&t)[5]) {
    return quint32(quint8(t[0])) << 24 | quint32(quint8(t[1])) << 16 | quint32(quint8(t[2])) << 8 |
           quint8(t[3]);
}

// The readers below do no bounds check of their own; this has to pass for the range first.
bool has(const QByteArray &d, qsizetype at, qsizetype n) {
    return at >= 0 && n >= 0 && at + n <= d.size();
}
quint16 u16(const QByteArray &d, qsizetype at) {
    return qFromBigEndian<quint16>(d.constData() + at);
}
qint16 s16(const QByteArray &d, qsizetype at) {
    return qFromBigEndian<qint16>(d.constData() + at);
}
quint32 u32(const QByteArray &d, qsizetype at) {
    return qFromBigEndian<quint32>(d.constData() + at);
}

void put16(QByteArray &d, qsizetype at, quint16 v) {
    qToBigEndian<quint16>(v, d.data() + at);
}
void put32(QByteArray &d, qsizetype at, quint32 v) {
    qToBigEndian<quint32>(v, d.data() + at);
}
void append16(QByteArray &d, quint16 v) {
    char b[2];
    qToBigEndian<quint16>(v, b);
    d.append(b, 2);
}
void append32(QByteArray &d, quint32 v) {
    char b[4];
    qToBigEndian<quint32>(v, b);
    d.append(b, 4);
}
void pad4(QByteArray &d) {
    while (d.size() % 4)
        d.append('\0');
}

// Sum of big-endian 32-bit words, wrapping on overflow. The zero padding goes on a copy, so the
// caller's table keeps its true length.
quint32 checksum(const QByteArray &d) {
    quint32 sum = 0;
    QByteArray padded = d;
    pad4(padded);
    for (qsizetype i = 0; i < padded.size(); i += 4)
        sum += u32(padded, i);
    return sum;
}

// One glyph's points: x, y and on share an index, and ends holds the index of each contour's last
// point. Coordinates are doubles so that growth is rounded once, on encoding.
struct Outline {
    std::vector<double> x, y;
    std::vector<bool> on;
    std::vector<int> ends;
};

// Expects at least the 10-byte glyph header and a positive contour count, which embolden() checks.
// On false, out may be partly filled and must be dropped.
bool decodeSimple(const QByteArray &g, Outline &out) {
    const int contours = s16(g, 0);
    qsizetype at = 10;
    if (!has(g, at, 2 * contours + 2)) return false;
    int last = -1;
    for (int c = 0; c < contours; ++c) {
        const int end = u16(g, at);
        if (end <= last && c > 0) return false;
        out.ends.push_back(end);
        last = end;
        at += 2;
    }
    const int points = last + 1;
    // An instruction length that runs past the glyph is caught by the next has().
    at += 2 + u16(g, at); // skip the instructions: the derived face is drawn unhinted
    std::vector<quint8> flags;
    flags.reserve(size_t(points));
    while (int(flags.size()) < points) {
        if (!has(g, at, 1)) return false;
        const quint8 f = quint8(g[at++]);
        flags.push_back(f);
        // Bit 8 means a repeat count follows: flag 9 and then 3 stand for four points in all.
        if (f & 8) {
            if (!has(g, at, 1)) return false;
            for (int r = quint8(g[at++]); r > 0 && int(flags.size()) < points; --r)
                flags.push_back(f);
        }
    }
    // With shortBit set, the delta is one byte and sameBit gives its sign; otherwise sameBit means
    // "no change" and its absence a signed 16-bit delta. The lambda advances the shared position,
    // so x must be read before y.
    auto coords = [&](quint8 shortBit, quint8 sameBit, std::vector<double> &into) {
        int value = 0;
        for (quint8 f : flags) {
            if (f & shortBit) {
                if (!has(g, at, 1)) return false;
                const int delta = quint8(g[at++]);
                value += (f & sameBit) ? delta : -delta;
            } else if (!(f & sameBit)) {
                if (!has(g, at, 2)) return false;
                value += s16(g, at);
                at += 2;
            }
            into.push_back(value);
        }
        return true;
    };
    if (!coords(2, 16, out.x) || !coords(4, 32, out.y)) return false;
    for (quint8 f : flags)
        out.on.push_back(f & 1);
    return true;
}

// Needs at least one point, since the box is taken from the smallest and largest coordinates.
// Rounding comes first, so the box matches the stored points.
QByteArray encodeSimple(const Outline &o) {
    std::vector<int> xs(o.x.size()), ys(o.y.size());
    for (size_t i = 0; i < o.x.size(); ++i) {
        xs[i] = int(std::lround(o.x[i]));
        ys[i] = int(std::lround(o.y[i]));
    }
    QByteArray g;
    append16(g, quint16(o.ends.size()));
    append16(g, quint16(*std::min_element(xs.begin(), xs.end())));
    append16(g, quint16(*std::min_element(ys.begin(), ys.end())));
    append16(g, quint16(*std::max_element(xs.begin(), xs.end())));
    append16(g, quint16(*std::max_element(ys.begin(), ys.end())));
    for (int e : o.ends)
        append16(g, quint16(e));
    append16(g, 0);
    for (bool on : o.on)
        g.append(char(on ? 1 : 0)); // every delta as a full 16-bit word
    int prev = 0;
    // Stores differences: 10, 25, 20 becomes 10, 15, -5, as exchange() returns the previous value
    // while saving the new one.
    for (int v : xs)
        append16(g, quint16(v - std::exchange(prev, v)));
    prev = 0;
    for (int v : ys)
        append16(g, quint16(v - std::exchange(prev, v)));
    return g;
}

// Grows an outline outward the way FreeType's outline emboldening does: each
// point moves along the bisector of its two edges, bounded so that short
// segments do not fold over. The left edge and the baseline stay in place.
void grow(Outline &o, double strengthX, double strengthY) {
    const double xs = strengthX / 2, ys = strengthY / 2;
    // Twice the signed area of all contours together; its sign tells which side is outward. Holes
    // run the opposite way to outer contours, so the same rule shrinks them.
    double area = 0;
    int first = 0;
    for (int end : o.ends) {
        for (int i = first; i <= end; ++i) {
            const int j = i < end ? i + 1 : first;
            area += o.x[i] * o.y[j] - o.x[j] * o.y[i];
        }
        first = end + 1;
    }
    if (area == 0) return;
    const bool clockwise = area < 0; // the TrueType orientation of outer contours

    first = 0;
    for (int last : o.ends) {
        double inX = 0, inY = 0, lIn = 0, anchorX = 0, anchorY = 0, lAnchor = 0;
        // i is the first point still waiting to move, j the point being looked at and k the first
        // point moved. The anchor keeps the edge into k as it was before the move, because
        // measuring it again at the end would mix old and new positions.
        int i = last, j = first, k = -1;
        while (j != i && i != k) {
            double outX, outY, lOut;
            if (j != k) {
                outX = o.x[j] - o.x[i];
                outY = o.y[j] - o.y[i];
                lOut = std::hypot(outX, outY);
                // Coincident points are stepped over here, leaving i behind, and then move
                // together in the loop below.
                if (lOut == 0) {
                    j = j < last ? j + 1 : first;
                    continue;
                }
                outX /= lOut;
                outY /= lOut;
            } else {
                outX = anchorX;
                outY = anchorY;
                lOut = lAnchor;
            }
            if (lIn != 0) {
                if (k < 0) {
                    k = i;
                    anchorX = inX;
                    anchorY = inY;
                    lAnchor = lIn;
                }
                double d = inX * outX + inY * outY;
                double shiftX = 0, shiftY = 0;
                if (d > -0.9375) { // shift only where the turn is less than about 160 degrees
                    d += 1;
                    shiftX = inY + outY;
                    shiftY = inX + outX;
                    if (clockwise)
                        shiftX = -shiftX;
                    else
                        shiftY = -shiftY;
                    double q = outX * inY - outY * inX;
                    if (clockwise) q = -q;
                    const double l = std::min(lIn, lOut);
                    // A shift that would outrun the shorter neighbouring edge is limited by its
                    // length l. Neither divisor can be zero: d is above 0.0625, and the other
                    // branch needs a product with q greater than the positive l * d.
                    shiftX = xs * q <= l * d ? shiftX * xs / d : shiftX * l / q;
                    shiftY = ys * q <= l * d ? shiftY * ys / d : shiftY * l / q;
                }
                for (; i != j; i = i < last ? i + 1 : first) {
                    // Adding the half strength pins the left and bottom edges. For a clockwise
                    // square from (0,0) to (10,10) with both strengths 2, the corner (0,0) gets 1
                    // - 1 = 0 and stays, while (10,10) gets 1 + 1 and becomes (12,12).
                    o.x[i] += xs + shiftX;
                    o.y[i] += ys + shiftY;
                }
            } else {
                // No incoming edge is known yet, so this pass only records one.
                i = j;
            }
            inX = outX;
            inY = outY;
            lIn = lOut;
            j = j < last ? j + 1 : first;
        }
        first = last + 1;
    }
}

} // namespace

QByteArray BoldFace::embolden(const QByteArray &ttf, double strengthX, double strengthY) {
    if (!has(ttf, 0, 12)) return ttf;
    const quint32 version = u32(ttf, 0);
    if (version != 0x00010000 && version != tag("true")) return ttf;
    const int count = u16(ttf, 4);
    if (!has(ttf, 12, 16 * count)) return ttf;
    QMap<quint32, QByteArray> tables;
    for (int t = 0; t < count; ++t) {
        const qsizetype rec = 12 + 16 * t;
        const quint32 offset = u32(ttf, rec + 8), length = u32(ttf, rec + 12);
        if (!has(ttf, offset, length)) return ttf;
        tables.insert(u32(ttf, rec), ttf.mid(offset, length));
    }
    QByteArray head = tables.value(tag("head")), maxp = tables.value(tag("maxp"));
    const QByteArray loca = tables.value(tag("loca")), glyf = tables.value(tag("glyf"));
    if (!has(head, 0, 54) || !has(maxp, 0, 6) || glyf.isEmpty()) return ttf;
    const double em = u16(head, 18);
    const bool longLoca = s16(head, 50) == 1;
    const int glyphs = u16(maxp, 4);
    // There is one offset more than there are glyphs, so locaAt(g + 1) is valid for the last glyph
    // too.
    if (em <= 0 || !has(loca, 0, (glyphs + 1) * (longLoca ? 4 : 2))) return ttf;
    auto locaAt = [&](int g) -> qsizetype {
        // The short form stores half the offset: 50 means byte 100.
        return longLoca ? qsizetype(u32(loca, 4 * g)) : 2 * qsizetype(u16(loca, 2 * g));
    };

    const double sx = strengthX * em, sy = strengthY * em;
    QByteArray newGlyf, newLoca;
    int xMin = 0x7fff, yMin = 0x7fff, xMax = -0x8000, yMax = -0x8000;
    for (int g = 0; g < glyphs; ++g) {
        // Written before any skip, so a skipped glyph shares its offset with the next one and
        // reads as empty.
        append32(newLoca, quint32(newGlyf.size()));
        const qsizetype from = locaAt(g), to = locaAt(g + 1);
        if (to <= from || !has(glyf, from, to - from) || to - from < 10) continue;
        QByteArray data = glyf.mid(from, to - from);
        Outline outline;
        if (s16(data, 0) > 0 && decodeSimple(data, outline)) {
            grow(outline, sx, sy);
            data = encodeSimple(outline);
        } else if (s16(data, 0) < 0) {
            // A composite is drawn from grown parts; only its box grows with them.
            put16(data, 6, quint16(s16(data, 6) + qRound(sx)));
            put16(data, 8, quint16(s16(data, 8) + qRound(sy)));
        }
        xMin = std::min<int>(xMin, s16(data, 2));
        yMin = std::min<int>(yMin, s16(data, 4));
        xMax = std::max<int>(xMax, s16(data, 6));
        yMax = std::max<int>(yMax, s16(data, 8));
        newGlyf.append(data);
        pad4(newGlyf);
    }
    append32(newLoca, quint32(newGlyf.size()));

    // The whole-file adjustment must be zero while the checksums are taken; the last step fills it
    // in.
    put32(head, 8, 0);
    // The rebuilt offsets are 32-bit whatever the source used.
    put16(head, 50, 1);
    // False when no glyph was kept; the old box then stays.
    if (xMin <= xMax) {
        put16(head, 36, quint16(xMin));
        put16(head, 38, quint16(yMin));
        put16(head, 40, quint16(xMax));
        put16(head, 42, quint16(yMax));
    }
    tables[tag("head")] = head;
    tables[tag("loca")] = newLoca;
    tables[tag("glyf")] = newGlyf;
    // Device metrics of the thin strokes, and a signature that no longer holds. The
    // embedded bitmaps stay: their strikes decide the line metrics at those sizes
    // (as in the regular face), while the text itself is drawn from the outlines.
    for (quint32 drop : {tag("VDMX"), tag("hdmx"), tag("LTSH"), tag("DSIG")})
        tables.remove(drop);

    const int n = int(tables.size());
    int selector = 0;
    // Finds the largest power of two within n: for 10 tables selector is 3, range 128 and the
    // remainder 160 - 128 = 32.
    while ((2 << selector) <= n)
        ++selector;
    const int range = (1 << selector) * 16;
    QByteArray out;
    append32(out, version);
    append16(out, quint16(n));
    append16(out, quint16(range));
    append16(out, quint16(selector));
    append16(out, quint16(n * 16 - range));
    qsizetype offset = 12 + 16 * n;
    QByteArray body;
    qsizetype headAt = -1;
    // QMap iterates in ascending key order, which the table directory requires. Lengths and
    // checksums describe the unpadded table, while the padding keeps each next offset a multiple
    // of four.
    for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
        append32(out, it.key());
        append32(out, checksum(it.value()));
        append32(out, quint32(offset + body.size()));
        append32(out, quint32(it.value().size()));
        if (it.key() == tag("head")) headAt = offset + body.size();
        body.append(it.value());
        pad4(body);
    }
    out.append(body);
    // Makes the 32-bit sum of the finished file come to 0xB1B0AFBA.
    if (headAt >= 0) put32(out, headAt + 8, 0xB1B0AFBA - checksum(out));
    return out;
}
