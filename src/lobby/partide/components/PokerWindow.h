#pragma once

#include "util/BaseWindow.h"

class ArtPiece;
class CustomButton;
class CustomYellowButton;
class QGraphicsSimpleTextItem;
class TextInput;

namespace partide {

class OptionBox;

// The create-table dialog: access, timeout and fixed opening, corrected
// against their bounds and the user's points before the create command goes.
class PokerWindow : public BaseWindow {
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 275;
    static constexpr qreal HEIGHT = 225;

    explicit PokerWindow(QGraphicsItem *parent = nullptr);

    void show();
    void updateLang() override;
    void cleanUp() override;

    // One tap on create: a correction, or the command and the dialog hides.
    void onCreate();
    void onCancel();

    OptionBox *inviteBox() const { return _invite; }
    OptionBox *publicBox() const { return _public; }
    OptionBox *privateBox() const { return _private; }
    TextInput *timeoutInput() const { return _timeout; }
    TextInput *openingInput() const { return _opening; }
    CustomButton *createButton() const { return _create; }
    CustomYellowButton *cancelButton() const { return _cancel; }

    QRectF boundingRect() const override { return QRectF(0, 0, WIDTH, HEIGHT); }

protected:
    void build() override;

private:
    void layoutRows();

    OptionBox *_invite = nullptr;
    QGraphicsSimpleTextItem *_typeLabel = nullptr;
    OptionBox *_public = nullptr;
    OptionBox *_private = nullptr;
    QGraphicsSimpleTextItem *_timeoutLabel = nullptr;
    TextInput *_timeout = nullptr;
    QGraphicsSimpleTextItem *_secondsLabel = nullptr;
    QGraphicsSimpleTextItem *_openingLabel = nullptr;
    TextInput *_opening = nullptr;
    CustomButton *_create = nullptr;
    CustomYellowButton *_cancel = nullptr;
};

} // namespace partide
