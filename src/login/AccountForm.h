#pragma once

#include "login/SiteScreen.h"
#include "util/CustomComboBox.h"

#include <optional>

class CustomButton;
class CustomYellowButton;
class TextBox;
class TextInput;

// The frame the account screens share: the backdrop, a beige box with a title,
// rows of a right-aligned label and a control.
class AccountForm : public SiteScreen {
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 800;
    static constexpr qreal HEIGHT = 430;
    static constexpr qreal BOX_WIDTH = 655;
    // Rows: a label LABEL_WIDTH wide, then after CONTROL_GAP the control.
    static constexpr qreal LABEL_WIDTH = 150;
    static constexpr qreal CONTROL_GAP = 10;
    static constexpr qreal CONTROL_WIDTH = 250;
    static constexpr qreal CONTROL_HEIGHT = 25;
    static constexpr qreal ROW_SPACING = 50;
    static constexpr qreal FIRST_ROW = 110; // below the box's top
    static inline const QColor DISABLED_TEXT = QColor(0x77, 0x77, 0x77);
    // The column of big buttons at the right of the box.
    static constexpr qreal BUTTON_WIDTH = 140;

    explicit AccountForm(qreal boxHeight, QGraphicsItem *parent = nullptr);

    QPointF boxPos() const;
    qreal boxHeight() const { return _boxHeight; }
    TextBox *title() const { return _title; }
    // The x of a row's control and the y of row n (from 0), in the screen's units.
    qreal controlX() const { return boxPos().x() + 15 + LABEL_WIDTH + CONTROL_GAP; }
    qreal rowY(int row) const { return boxPos().y() + _firstRow + row * ROW_SPACING; }
    qreal buttonX() const { return boxPos().x() + BOX_WIDTH - 25 - BUTTON_WIDTH; }

    // Adds the countries of a reply to the picker and shows the last whose
    // number is `preferred`, else the first. Returns the index shown, or -1
    // for a reply without countries.
    static int fillCountries(CustomComboBox *picker, const QString &reply, std::optional<int> preferred);

protected:
    // Backdrop, box and title; the title takes the text of `titleKey`.
    void drawFrame(const QString &titleKey);
    TextBox *addLabel(int row, const QString &text);
    TextInput *addInput(int row, bool editable);
    CustomComboBox *addPicker(int row, int visibleRows);
    // Save and Back of the button column, unlabelled: their labels follow the language.
    CustomButton *addSaveButton(qreal y, qreal height);
    CustomYellowButton *addBackButton(qreal y, qreal height);
    // Where the first row lies below the box's top (before the rows are added).
    void setFirstRow(qreal y) { _firstRow = y; }

private:
    qreal _boxHeight;
    qreal _firstRow = FIRST_ROW;
    TextBox *_title = nullptr;
};
