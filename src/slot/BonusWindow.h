#pragma once

#include <QGraphicsObject>
#include <QList>

class QGraphicsRectItem;
class TextBox;

// The bonus ladder beside the reels: nine steps, "1x" at the bottom to "9x" at
// the top, lit up to the day's bonus level, with a title and a line below.
class BonusWindow : public QGraphicsObject {
    Q_OBJECT
public:
    static constexpr int STEPS = 9;
    static constexpr qreal WIDTH = 140;
    static constexpr qreal STEP_GAP = 21;
    static constexpr qreal FIRST_STEP_Y = 36; // the top step, "9x"
    static constexpr qreal BAR_X = 60;
    static constexpr qreal BAR_WIDTH = 50;
    static constexpr qreal BAR_HEIGHT = 5;
    static inline const QColor UNLIT{0x86, 0x8A, 0x08};
    static inline const QColor LIT{0xF7, 0xFE, 0x2E};

    explicit BonusWindow(QGraphicsItem *parent = nullptr);

    // Steps below the level light up; the level's own step is drawn large.
    // A level above nine lights all nine steps, one below one lights none.
    void setBonusValue(int level);
    int bonusValue() const { return _level; }

    // Step k, from 1 (bottom) to 9.
    QGraphicsRectItem *bar(int step) const { return _bars.value(step - 1); }
    TextBox *label(int step) const { return _labels.value(step - 1); }
    TextBox *levelLabel() const { return _levelLabel; }
    static qreal stepY(int step) { return FIRST_STEP_Y + (STEPS - step) * STEP_GAP; }

    QRectF boundingRect() const override { return QRectF(); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

private:
    QList<QGraphicsRectItem *> _bars;
    QList<TextBox *> _labels;
    TextBox *_levelLabel = nullptr;
    int _level = 0;
};
