#pragma once

#include "util/BaseWindow.h"

class CustomButton;

namespace partide {

// The carousel's first card: the table picture with the button that opens
// the create-table dialog.
class CreateTableWindow : public BaseWindow {
    Q_OBJECT
public:
    explicit CreateTableWindow(QGraphicsItem *parent = nullptr);
    void cleanUp() override;
    CustomButton *createButton() const { return _button; }

protected:
    void build() override;

private:
    CustomButton *_button = nullptr;
};

} // namespace partide
