#pragma once

#include <QString>

class CustomButton;
class CustomCheckBox;
class CustomYellowButton;
class QGraphicsItem;

// The three controls of one action of an action panel, in one place: the green
// button of the user's turn, and the pre-select (a yellow button with a check
// box over it) of the other players' turns.
class PreselectViews {
public:
    struct Controls {
        CustomButton *green = nullptr;
        CustomYellowButton *yellow = nullptr;
        CustomCheckBox *check = nullptr;
    };

    // Without a green button when the action brings its own.
    static Controls create(QGraphicsItem *parent, qreal x, qreal y, qreal width, qreal height,
                           bool withGreen = true);
    // Button view: green shown; pre-select view: yellow and check box shown.
    static void showButtons(const Controls &c, bool buttons);
    // Enabled: yellow enabled and label white. Disabled: yellow disabled, label grey, tick cleared.
    static void setPreselectEnabled(const Controls &c, bool enabled);
};
