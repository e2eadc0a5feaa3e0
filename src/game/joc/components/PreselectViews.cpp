/*
 * Stacks the turn button, a yellow button and a check box in one rectangle and switches between
 * them, with all state kept in the items that the caller passes back in.
 */
#include "game/joc/components/PreselectViews.h"

#include "game/joc/components/CustomCheckBox.h"
#include "util/CustomButton.h"
#include "util/CustomYellowButton.h"

PreselectViews::Controls PreselectViews::create(QGraphicsItem *parent, qreal x, qreal y, qreal width,
                                                qreal height, bool withGreen) {
    Controls c;
    if (withGreen) {
        c.green = new CustomButton(parent);
        c.green->setSize(width, height);
        c.green->setPos(x, y);
    }
    c.yellow = new CustomYellowButton(parent);
    c.yellow->setSize(width, height);
    c.yellow->setLabel(QString());
    c.yellow->setPos(x, y);
    // Siblings stack in the order they are made, so the box has to follow the yellow button to lie
    // over it.
    c.check = new CustomCheckBox(width, parent);
    // Centred as if 20 high: y 10 and height 40 put it at y 20.
    c.check->setPos(x, y + (height - 20) / 2);
    return c;
}

void PreselectViews::showButtons(const Controls &c, bool buttons) {
    // Null when create() ran with withGreen false.
    if (c.green) c.green->setVisible(buttons);
    c.yellow->setVisible(!buttons);
    c.check->setVisible(!buttons);
}

void PreselectViews::setPreselectEnabled(const Controls &c, bool enabled) {
    if (enabled) {
        c.yellow->enableButton();
    } else {
        c.yellow->disableButton();
        c.check->setSelected(false);
    }
    c.check->setLabelEnabled(enabled);
}
