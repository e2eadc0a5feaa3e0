/*
 * Builds text widgets and touch areas at a position, reads two build settings, checks web
 * addresses, and orders and prints poker hands. In the hand code, evaluateHand lets isFiveDistinct
 * decide whether the cards form a hand; if so, bestOfFive sorts and counts them and fills a Picked
 * in the order to return. Other lists are only sorted and filtered.
 */
#include "util/Util.h"

#include "util/BuildSettings.h"
#include "util/HitArea.h"
#include "util/TextBox.h"
#include "util/TextInput.h"

#include <QUrl>

QString Util::GOOGLE_PLAY_LICENSE_KEY() {
    return BuildSettings::current().storePublicKey;
}
QString Util::ENCRIPTION_KEY() {
    return BuildSettings::current().handshakeKey;
}

TextBox *Util::createTextBox(qreal x, qreal y, qreal width, qreal height, bool embedFonts,
                             const TextFormat &format, bool selectable, QGraphicsItem *parent) {
    auto *box = new TextBox(width, height, embedFonts, format, selectable, parent);
    // The position is in the parent's coordinates, or the scene's without a parent.
    box->setPos(x, y);
    return box;
}

TextInput *Util::createTextInput(qreal x, qreal y, qreal width, qreal height, bool embedFonts,
                                 const TextFormat &format, QGraphicsItem *parent) {
    auto *input = new TextInput(width, height, embedFonts, format, parent);
    input->setPos(x, y);
    return input;
}

HitArea *Util::createHitArea(qreal x, qreal y, int width, int height, QGraphicsItem *parent) {
    auto *area = new HitArea(width, height, parent);
    area->setPos(x, y);
    return area;
}

bool Util::isWebAddress(const QString &address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// ---- Hand evaluator ----
// Plain arrays inside: the table calls it once per winner, but tests run it
// over every five-card hand.

#include <algorithm>
#include <array>

namespace {
using Hand = std::array<CardRecord, 5>;

// Only the first size cards count. add checks no bound: it relies on each card of the hand being
// added at most once.
struct Picked {
    Hand cards;
    int size = 0;
    void add(const CardRecord &c) { cards[size++] = c; }
};

// Cards of one value in suit order (the hand is sorted by value, then suit).
void addValue(Picked &out, const Hand &sorted, int value) {
    for (const CardRecord &c : sorted)
        if (c.val == value) out.add(c);
}

// Walks the ascending hand from its end. The default -1 matches no valid card's value, so nothing
// is skipped.
void addHighestFirst(Picked &out, const Hand &sorted, int skipA = -1, int skipB = -1) {
    for (int i = 4; i >= 0; --i)
        if (sorted[i].val != skipA && sorted[i].val != skipB) out.add(sorted[i]);
}

// The cards must be valid, because value and suit index the count arrays below.
Picked bestOfFive(Hand h) {
    // Insertion sort by value, then suit.
    for (int i = 1; i < 5; ++i) {
        const CardRecord c = h[i];
        int j = i - 1;
        while (j >= 0 && (h[j].val > c.val || (h[j].val == c.val && h[j].clr > c.clr))) {
            h[j + 1] = h[j];
            --j;
        }
        h[j + 1] = c;
    }

    int valueCount[CardRecord::VALUES] = {};
    int suitCount[CardRecord::SUITS] = {};
    for (const CardRecord &c : h) {
        ++valueCount[c.val];
        ++suitCount[c.clr];
    }
    bool flush = false;
    for (int n : suitCount) flush = flush || n == 5;
    bool distinct = true;
    for (int n : valueCount) distinct = distinct && n < 2;
    // The ace counts low in ace to five; king, ace, two, three, four is nothing.
    const bool wheel = distinct && h[0].val == 0 && h[3].val == 3 && h[4].val == 12;
    // Five distinct values spanning four must be consecutive, as 3 to 7 are. 3, 3, 5, 6, 7 also
    // spans four, hence the distinct test.
    const bool straight = distinct && (h[4].val - h[0].val == 4 || wheel);

    Picked out;
    if (straight) { // straight flush or straight: ascending, the wheel's ace first
        // Sorted values 0, 1, 2, 3, 12 come out as 12, 0, 1, 2, 3.
        if (wheel) out.add(h[4]);
        for (int i = 0; i < (wheel ? 4 : 5); ++i) out.add(h[i]);
        return out;
    }
    // Testing this before the counts misses nothing: five different cards of one suit cannot share
    // a value.
    if (flush) {
        addHighestFirst(out, h);
        return out;
    }
    int quad = -1, triple = -1, highPair = -1, lowPair = -1;
    for (int v = 0; v < CardRecord::VALUES; ++v) {
        if (valueCount[v] == 4) quad = v;
        if (valueCount[v] == 3) triple = v;
        if (valueCount[v] == 2) {
            // Values rise, so a second pair is the higher one: for pairs of 4 and 9, the 4 moves
            // to lowPair and the 9 takes highPair.
            lowPair = highPair;
            highPair = v;
        }
    }
    // The order matters: a full house also sets highPair, and the one-pair branch would take it if
    // tested earlier.
    if (quad >= 0) {
        addValue(out, h, quad); // the fifth card is left out
    } else if (triple >= 0 && highPair >= 0) {
        addValue(out, h, triple);
        addValue(out, h, highPair);
    } else if (lowPair >= 0) {
        addValue(out, h, highPair);
        addValue(out, h, lowPair);
        addHighestFirst(out, h, highPair, lowPair);
    } else if (highPair >= 0) {
        addValue(out, h, highPair);
        addHighestFirst(out, h, highPair);
    } else if (triple >= 0) {
        addValue(out, h, triple);
        addHighestFirst(out, h, triple);
    } else {
        addHighestFirst(out, h);
    }
    return out;
}

// Five valid cards, no card twice.
bool isFiveDistinct(const QList<CardRecord> &cards) {
    // The count comes first, as the loops index five cards.
    if (cards.size() != 5) return false;
    for (qsizetype i = 0; i < 5; ++i) {
        if (!cards[i].isValid()) return false;
        for (qsizetype j = 0; j < i; ++j)
            if (cards[i] == cards[j]) return false;
    }
    return true;
}
} // namespace

QList<CardRecord> Util::evaluateHand(QList<CardRecord> cards) {
    if (!isFiveDistinct(cards)) {
        // Not a hand: its valid cards, highest first.
        std::stable_sort(cards.begin(), cards.end(), [](const CardRecord &a, const CardRecord &b) {
            return a.val != b.val ? a.val > b.val : a.clr > b.clr;
        });
        // Repeated cards stay; a list without valid cards gives an empty result.
        QList<CardRecord> result;
        for (const CardRecord &c : std::as_const(cards))
            if (c.isValid()) result.append(c);
        return result;
    }
    const CardRecord *c = cards.constData();
    const Picked best = bestOfFive({c[0], c[1], c[2], c[3], c[4]});
    // Four of a kind fills four places, the other hands five; an unfilled place is not copied.
    return QList<CardRecord>(best.cards.begin(), best.cards.begin() + best.size);
}

QString Util::convertArrayToString(const QList<CardRecord> &cards) {
    QString text;
    for (const CardRecord &c : cards) {
        // Empty text marks the first card, so blanks fall only between cards.
        if (!text.isEmpty()) text.append(QLatin1Char(' '));
        text.append(CardRecord::valueSign(c.val));
        text.append(CardRecord::suitSign(c.clr));
    }
    return text;
}
