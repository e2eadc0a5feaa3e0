#pragma once

#include "util/BaseWindow.h"

class CustomButton;
class TextBox;

// The message box of a failed step towards a Facebook account: the text of
// "guest_to_facebook_error_<type>" and an "ok" that hides it.
class GuestToFacebookError : public BaseWindow {
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 300;
    static constexpr qreal HEIGHT = 150;

    explicit GuestToFacebookError(int type, QGraphicsItem *parent = nullptr);

    // Shows the box again with the text of another type.
    void show(int type);
    using QGraphicsObject::show;

    int type() const { return _type; }
    TextBox *message() const { return _message; }
    CustomButton *okButton() const { return _okButton; }

    QRectF boundingRect() const override { return QRectF(0, 0, WIDTH, HEIGHT); }

protected:
    void build() override;
    // The box is modal to its own area: taps do not reach the form beneath.
    void mousePressEvent(QGraphicsSceneMouseEvent *) override {}

private:
    void readText();

    int _type;
    TextBox *_message = nullptr;
    CustomButton *_okButton = nullptr;
};
