/*
 * Declares a panel that keeps two sets of controls and one turn flag; initOpen() disables the
 * pre-selects, otherPlayersTurn() enables them and myTurn() uses them up.
 */
#pragma once

#include "game/joc/components/PreselectViews.h"
#include "util/BaseWindow.h"

// The action bar's panel for the opening phase: fold and open, or their
// pre-selects while other players act.
class OpenActionContainer : public BaseWindow {
    Q_OBJECT
public:
    explicit OpenActionContainer(QGraphicsItem *parent = nullptr);

    void initOpen();
    void otherPlayersTurn(int currentBet);
    // A currentBet of 0 means that nobody has opened, and a pre-selected open is then not sent.
    void myTurn(int currentBet);
    void updateLang() override;
    void cleanUp() override;

    bool isMyTurn() const { return _myTurn; }
    bool isButtonView() const;
    const PreselectViews::Controls &fold() const { return _fold; }
    const PreselectViews::Controls &open() const { return _open; }

protected:
    void build() override;

private:
    void onFold();
    void onOpen();
    void setButtonView(bool buttons);

    PreselectViews::Controls _fold;
    PreselectViews::Controls _open;
    CustomCheckBox *_foldCheckBox = nullptr;
    CustomButton *_foldButton = nullptr;
    CustomYellowButton *_foldYellow = nullptr;
    CustomCheckBox *_openCheckBox = nullptr;
    CustomButton *_openButton = nullptr;
    CustomYellowButton *_openYellow = nullptr;
    // True makes a click act at once; false makes it toggle a pre-select.
    bool _myTurn = false;
};
