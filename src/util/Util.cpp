#include "util/Util.h"

#include "util/BuildSettings.h"
#include "util/HitArea.h"
#include "util/TextBox.h"
#include "util/TextInput.h"

QString Util::GOOGLE_PLAY_LICENSE_KEY() { return BuildSettings::current().storePublicKey; }
QString Util::ENCRIPTION_KEY() { return BuildSettings::current().handshakeKey; }

// ---- Hand evaluator ----

#include <algorithm>
#include <array>

namespace {
bool byValue(const CardRecord &a, const CardRecord &b) { return a.val != b.val ? a.val < b.val : a.clr < b.clr; }

void appendHighestFirst(QList<CardRecord> &out, const QList<CardRecord> &sorted, int skipValueA = -1,
                        int skipValueB = -1) {
    for (qsizetype i = sorted.size() - 1; i >= 0; --i) {
        const CardRecord &c = sorted.at(i);
        if (c.val != skipValueA && c.val != skipValueB) out.append(c);
    }
}

void appendValue(QList<CardRecord> &out, const QList<CardRecord> &sorted, int value) {
    for (const CardRecord &c : sorted)
        if (c.val == value) out.append(c);
}
} // namespace

QList<CardRecord> Util::evaluateHand(QList<CardRecord> cards) {
    std::sort(cards.begin(), cards.end(), byValue);

    std::array<int, CardRecord::SUITS> suitCount{};
    std::array<int, CardRecord::VALUES> valueCount{};
    bool sound = cards.size() == 5;
    for (const CardRecord &c : cards) {
        if (!c.isValid()) {
            sound = false;
            continue;
        }
        ++suitCount[c.clr];
        ++valueCount[c.val];
    }
    for (qsizetype i = 1; sound && i < cards.size(); ++i)
        if (cards.at(i) == cards.at(i - 1)) sound = false;

    QList<CardRecord> out;
    out.reserve(5);
    if (!sound) {
        for (qsizetype i = cards.size() - 1; i >= 0; --i)
            if (cards.at(i).isValid()) out.append(cards.at(i));
        return out;
    }

    const bool flush = std::find(suitCount.begin(), suitCount.end(), 5) != suitCount.end();
    bool distinct = true;
    for (int n : valueCount)
        if (n > 1) distinct = false;
    const bool wheel = distinct && cards.at(0).val == 0 && cards.at(3).val == 3 && cards.at(4).val == 12;
    const bool straight = distinct && (cards.at(4).val - cards.at(0).val == 4 || wheel);

    if (straight) {
        // Straight flush and straight: ascending, the ace first in the wheel.
        if (wheel) out.append(cards.at(4));
        for (qsizetype i = 0; i < (wheel ? 4 : 5); ++i) out.append(cards.at(i));
        return out;
    }
    if (flush) {
        appendHighestFirst(out, cards);
        return out;
    }

    int quad = -1, triple = -1, highPair = -1, lowPair = -1;
    for (int v = 0; v < CardRecord::VALUES; ++v) {
        switch (valueCount[v]) {
        case 4: quad = v; break;
        case 3: triple = v; break;
        case 2:
            lowPair = highPair;
            highPair = v;
            break;
        default: break;
        }
    }
    if (quad >= 0) {
        appendValue(out, cards, quad); // suit order, as sorted
        return out;
    }
    if (triple >= 0 && highPair >= 0) {
        appendValue(out, cards, triple);
        appendValue(out, cards, highPair);
        return out;
    }
    if (highPair >= 0 && lowPair >= 0) {
        appendValue(out, cards, highPair);
        appendValue(out, cards, lowPair);
        appendHighestFirst(out, cards, highPair, lowPair);
        return out;
    }
    if (highPair >= 0) {
        appendValue(out, cards, highPair);
        appendHighestFirst(out, cards, highPair);
        return out;
    }
    if (triple >= 0) {
        appendValue(out, cards, triple);
        appendHighestFirst(out, cards, triple);
        return out;
    }
    appendHighestFirst(out, cards);
    return out;
}

QString Util::convertArrayToString(const QList<CardRecord> &cards) {
    QString text;
    for (const CardRecord &c : cards) {
        if (!text.isEmpty()) text.append(QLatin1Char(' '));
        text.append(CardRecord::valueSign(c.val));
        text.append(CardRecord::suitSign(c.clr));
    }
    return text;
}

TextBox *Util::createTextBox(qreal x, qreal y, qreal width, qreal height, bool embedFonts,
                             const TextFormat &format, bool selectable, QGraphicsItem *parent) {
    auto *box = new TextBox(width, height, embedFonts, format, selectable, parent);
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
