#pragma once

#include "util/BaseWindow.h"

class CustomButton;
class CustomYellowButton;
class TextBox;

// Laid over the table when the user picks another screen: "Leave" drops the
// table for that screen, "Stay" keeps it.
class WantToLeaveGame : public BaseWindow {
    Q_OBJECT
public:
    explicit WantToLeaveGame(const QString &windowId, QGraphicsItem *parent = nullptr);

    QString windowId() const { return _windowId; }
    void cleanUp() override;

    TextBox *text() const { return _text; }
    CustomButton *leaveButton() const { return _leave; }
    CustomYellowButton *stayButton() const { return _stay; }

protected:
    void build() override;

private:
    void onLeave();
    void onStay();

    QString _windowId;
    TextBox *_text = nullptr;
    CustomButton *_leave = nullptr;
    CustomYellowButton *_stay = nullptr;
};
