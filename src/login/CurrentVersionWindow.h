#pragma once

#include "util/BaseWindow.h"

class CustomButton;
class CustomYellowButton;
class TextBox;

// Laid on top for the rest of the run when the site knows a newer version:
// the store listing or quitting are the only ways on.
class CurrentVersionWindow : public BaseWindow {
    Q_OBJECT
public:
    explicit CurrentVersionWindow(QGraphicsItem *parent = nullptr);

    TextBox *text() const { return _text; }
    CustomButton *navigateButton() const { return _navigate; }
    CustomYellowButton *closeButton() const { return _close; }

protected:
    void build() override;

private:
    void onNavigate();
    void onClose();

    TextBox *_text = nullptr;
    CustomButton *_navigate = nullptr;
    CustomYellowButton *_close = nullptr;
};
