/*
 * Keeps an amount and redraws it as chips with a label whenever it changes. setValue() and
 * addSum() both end in redraw(), which splits the sum into chip values and replaces the old chips.
 * Until build() has run only the sum is kept, and build() draws it.
 */
#include "game/joc/ChipContainer.h"

#include "game/joc/components/BetActionContainer.h"

#include "util/AssetClasses.h"
#include "util/TextBox.h"
#include "util/Util.h"

ChipContainer::ChipContainer(QGraphicsItem *parent) : BaseWindow(parent) {}

void ChipContainer::build() {
    containerSprite = new BaseWindow;
    containerSprite->setParentItem(this);
    TextFormat format(Fonts::Bold, 10, Qt::white, true);
    format.align = Qt::AlignHCenter;
    chipLabel = Util::createTextBox(0, 0, LABEL_WIDTH, 14, true, format, false, this);
    redraw();
}

void ChipContainer::setValue(qint64 amount) {
    // A negative amount, or a sum taken below zero, is held as 0 and draws no chips.
    currentSum = qMax<qint64>(0, amount);
    redraw();
}

void ChipContainer::addSum(qint64 amount) {
    setValue(currentSum + amount);
}

// Takes the largest values first: 1234 gives 1000, 100, 100, 10, 10, 10 and four 1s. Zero or less
// gives an empty list.
QList<int> ChipContainer::splitAmount(qint64 amount, qsizetype limit) {
    QList<int> out;
    for (qsizetype i = chipValues.size() - 1; i >= 0 && amount > 0; --i) {
        const int value = chipValues.at(i);
        qint64 count = amount / value;
        // The remainder is taken before the limit cuts the count. With a limit of 20, 25000000
        // gives twenty chips of 1000000, while the label still shows the full amount.
        amount -= count * value;
        if (limit >= 0) count = qMin<qint64>(count, limit - out.size());
        out.insert(out.size(), qsizetype(count), value);
    }
    return out;
}

// The stacks show amounts in the betting panel's "." form.
QString ChipContainer::formatAmount(qint64 amount) { return BetActionContainer::formatDots(amount); }

void ChipContainer::redraw() {
    if (!containerSprite) return; // drawn once built
    for (const auto &chip : std::as_const(_chips))
        delete chip.first;
    _chips.clear();

    const QList<int> values = splitAmount(currentSum, MAX_CHIPS);
    // From six chips on they alternate between two columns, the even ones on the right. Chips 0
    // and 1 share the bottom row, 2 and 3 the next, as i / 2 drops the fraction.
    const bool twoColumns = values.size() >= 6;
    const QSizeF chipSize = AssetClasses::naturalSize(QStringLiteral("ChipClass"));
    for (qsizetype i = 0; i < values.size(); ++i) {
        ArtPiece *chip = AssetClasses::create(QStringLiteral("ChipClass"), containerSprite);
        chip->gotoAndStop(QStringLiteral("c") + QString::number(values.at(i)));
        if (twoColumns)
            chip->setPos(i % 2 == 0 ? COLUMN_GAP : 0, -CHIP_STEP * (i / 2));
        else
            chip->setPos(0, -CHIP_STEP * i);
        _chips.append({chip, values.at(i)});
    }
    const qreal centre = twoColumns ? (COLUMN_GAP + chipSize.width()) / 2 : chipSize.width() / 2;
    chipLabel->setPos(centre - LABEL_WIDTH / 2, chipSize.height());
    chipLabel->setText(formatAmount(currentSum));
}

QList<ArtPiece *> ChipContainer::chips() const {
    QList<ArtPiece *> out;
    for (const auto &chip : _chips)
        out.append(chip.first);
    return out;
}

QList<int> ChipContainer::drawnValues() const {
    QList<int> out;
    for (const auto &chip : _chips)
        out.append(chip.second);
    return out;
}

QString ChipContainer::labelText() const {
    return chipLabel ? chipLabel->text() : formatAmount(currentSum);
}
