#pragma once

#include "game/joc/components/PreselectViews.h"
#include "util/BaseWindow.h"

// The action bar's panel for the draw phase: change the cards turned face
// down, or its pre-select while other players act.
class DrawActionContainer : public BaseWindow {
    Q_OBJECT
public:
    explicit DrawActionContainer(QGraphicsItem *parent = nullptr);

    void initDraw();
    void otherPlayersTurn();
    void myTurn();
    void updateLang() override;
    void cleanUp() override;

    bool isMyTurn() const { return _myTurn; }
    bool iChanged() const { return _iChanged; }
    bool isButtonView() const;
    const PreselectViews::Controls &draw() const { return _draw; }

protected:
    void build() override;

private:
    void onDraw();
    void setButtonView(bool buttons);

    PreselectViews::Controls _draw;
    CustomCheckBox *_drawCheckBox = nullptr;
    CustomButton *_drawButton = nullptr;
    CustomYellowButton *_drawYellow = nullptr;
    bool _myTurn = false;
    bool _iChanged = false;
};
