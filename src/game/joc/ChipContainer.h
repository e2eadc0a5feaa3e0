#pragma once

#include "util/BaseWindow.h"

#include <QList>

class ArtPiece;
class TextBox;

// An amount of points drawn as a stack of chips with the amount under it.
// The stack's origin is the top-left corner of its bottom chip; the stack
// grows upward from there.
class ChipContainer : public BaseWindow {
    Q_OBJECT
public:
    static inline const QList<int> chipValues = {1,    5,     10,    50,     100,    500,    1000,
                                                 5000, 10000, 50000, 100000, 500000, 1000000};
    static constexpr int MAX_CHIPS = 20;
    static constexpr qreal CHIP_STEP = 4;   // each chip sits this much above the one under it
    static constexpr qreal COLUMN_GAP = 25; // between the two columns
    static constexpr qreal LABEL_WIDTH = 70;

    explicit ChipContainer(QGraphicsItem *parent = nullptr);

    void setValue(qint64 amount);
    void addSum(qint64 amount);
    qint64 getCurrentSum() const { return currentSum; }

    // The chips an amount splits into, largest first; at most `limit` of them
    // when a limit is given.
    static QList<int> splitAmount(qint64 amount, qsizetype limit = -1);
    // "1.234.567"; "" for 0.
    static QString formatAmount(qint64 amount);

    // What is drawn now, in split order, and the label.
    QList<ArtPiece *> chips() const;
    QList<int> drawnValues() const;
    QString labelText() const;

protected:
    void build() override;

private:
    void redraw();

    qint64 currentSum = 0;
    QGraphicsObject *containerSprite = nullptr;
    TextBox *chipLabel = nullptr;
    QList<QPair<ArtPiece *, int>> _chips;
};
