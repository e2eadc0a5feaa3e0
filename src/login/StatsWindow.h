#pragma once

#include "login/SiteScreen.h"

#include <QList>

class CustomButton;
class QGraphicsRectItem;
class TextBox;

// The user's playing statistics and the number of players at each level,
// asked of the site once, when the panel is placed. The room list lays it
// over its room box and drops it when it closes.
class StatsWindow : public SiteScreen {
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 530;
    static constexpr qreal ROW_HEIGHT = 30;
    static constexpr int ROWS = 8;

    explicit StatsWindow(QGraphicsItem *parent = nullptr);

    // Fills the values from a profile reply.
    void showStats(const QString &reply);

    // Inspection: the value of a left row (0 = nick ... 7 = country), the label
    // and count of a level (1 to 8).
    TextBox *valueText(int row) const { return _values.value(row); }
    TextBox *labelText(int row) const { return _labels.value(row); }
    TextBox *levelLabel(int level) const { return _levelLabels.value(level - 1); }
    TextBox *levelCount(int level) const { return _levelCounts.value(level - 1); }
    CustomButton *backButton() const { return _back; }

protected:
    void build() override;

private:
    void loadStats();
    void placeLevels(int shown);

    QList<TextBox *> _labels;
    QList<TextBox *> _values;
    QList<TextBox *> _levelLabels;
    QList<TextBox *> _levelCounts;
    CustomButton *_back = nullptr;
};
