/*
 * Builds the bars and labels once and afterwards changes only their geometry, colour, text and
 * visibility. setBonusValue() may be called repeatedly, since it sets up every step again from the
 * new level. The current step's small label is hidden, and one larger label is moved beside its
 * bar instead.
 */
#include "slot/BonusWindow.h"

#include "util/Lang.h"
#include "util/TextBox.h"
#include "util/Util.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPen>

namespace {
constexpr qreal LabelWidth = 50;
constexpr qreal LevelLabelWidth = 42; // right-aligned clear of the large bar
constexpr qreal LargeBarGrowth = 15;

TextFormat stepFormat(bool lit) {
    TextFormat f(lit ? Fonts::Bold : Fonts::Regular, 12, lit ? BonusWindow::LIT : BonusWindow::UNLIT, lit);
    f.align = Qt::AlignRight;
    return f;
}
} // namespace

BonusWindow::BonusWindow(QGraphicsItem *parent) : QGraphicsObject(parent) {
    setFlag(ItemHasNoContents);

    TextFormat title(Fonts::Bold, 18, LIT, true);
    title.align = Qt::AlignHCenter;
    Util::createTextBox(0, 0, WIDTH, 26, true, title, false, this)
        ->setText(Lang::getLang(QStringLiteral("daily_bonus")));

    // Steps are appended from 1 upwards, which is why bar() and label() look up index step - 1.
    // The y positions run the other way: step 9 stands at 36 and step 1 at 36 + 8 * 21 = 204.
    for (int step = 1; step <= STEPS; ++step) {
        const qreal y = stepY(step);
        TextBox *label = Util::createTextBox(0, y - 7, LabelWidth, 18, true, stepFormat(false), false, this);
        label->setText(QString::number(step) + QLatin1Char('x'));
        _labels.append(label);
        auto *bar = new QGraphicsRectItem(BAR_X, y, BAR_WIDTH, BAR_HEIGHT, this);
        bar->setPen(Qt::NoPen);
        bar->setBrush(UNLIT);
        _bars.append(bar);
    }

    TextFormat large(Fonts::Bold, 16, LIT, true);
    large.align = Qt::AlignRight;
    _levelLabel = Util::createTextBox(0, 0, LevelLabelWidth, 22, true, large, false, this);
    _levelLabel->setVisible(false);

    TextFormat line(Fonts::Regular, 10, LIT);
    line.align = Qt::AlignHCenter;
    TextBox *description = Util::createTextBox(0, stepY(1) + 18, WIDTH, 42, true, line, false, this);
    description->setWordWrap(true);
    description->setText(Lang::getLang(QStringLiteral("bonus_description")));
}

void BonusWindow::setBonusValue(int level) {
    _level = level;
    for (int step = 1; step <= STEPS; ++step) {
        const bool lit = step < level;
        const bool current = step == level;
        QGraphicsRectItem *b = bar(step);
        const qreal y = stepY(step);
        // The large bar grows to the left: it starts at x 45 instead of 60, and its right end
        // stays at 110. With level 5, steps 1 to 4 are lit, step 5 is large and 6 to 9 are unlit.
        b->setRect(current ? QRectF(BAR_X - LargeBarGrowth, y - 1, BAR_WIDTH + LargeBarGrowth, BAR_HEIGHT + 2)
                           : QRectF(BAR_X, y, BAR_WIDTH, BAR_HEIGHT));
        b->setBrush(lit || current ? LIT : UNLIT);
        label(step)->setDefaultTextFormat(stepFormat(lit));
        label(step)->setVisible(!current);
    }
    // A level such as 0 or 12 has no step of its own, so the large label is hidden rather than
    // placed off the ladder.
    const bool onLadder = level >= 1 && level <= STEPS;
    _levelLabel->setVisible(onLadder);
    if (onLadder) {
        _levelLabel->setText(QString::number(level) + QLatin1Char('x'));
        _levelLabel->setY(stepY(level) - 9);
    }
}
