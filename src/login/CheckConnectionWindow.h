#pragma once

#include "util/BaseWindow.h"

class CustomButton;
class TextBox;

// Shown on top when the site cannot be reached; "ok" hides it and probes again.
class CheckConnectionWindow : public BaseWindow {
    Q_OBJECT
public:
    explicit CheckConnectionWindow(QGraphicsItem *parent = nullptr);

    TextBox *text() const { return _text; }
    CustomButton *okButton() const { return _ok; }

protected:
    void build() override;

private:
    void onOk();

    TextBox *_text = nullptr;
    CustomButton *_ok = nullptr;
};
