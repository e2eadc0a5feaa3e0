#pragma once

#include "game/joc/components/PreselectViews.h"
#include "util/BaseWindow.h"

class CustomMultilineButton;

// The action bar's panel for the betting phase: fold, call (with the amount
// due), check and raise; while other players act, pre-selects for fold, call
// any and check, which may be ticked in any combination.
class BetActionContainer : public BaseWindow {
    Q_OBJECT
public:
    explicit BetActionContainer(QGraphicsItem *parent = nullptr);

    void initBet();
    void otherPlayersTurn(int currentBet);
    void myTurn(int currentBet, int maxRaise, int ownBet);
    void updateLang() override;
    void cleanUp() override;

    // An amount with "." before every group of three digits; nothing for 0 or less.
    static QString formatDots(qint64 amount);

    bool isMyTurn() const { return _myTurn; }
    bool isButtonView() const;
    const PreselectViews::Controls &fold() const { return _fold; }
    const PreselectViews::Controls &call() const { return _call; }
    const PreselectViews::Controls &check() const { return _check; }
    CustomMultilineButton *callButton() const { return _callButton; }
    CustomButton *raiseButton() const { return _raiseButton; }

protected:
    void build() override;

private:
    void onFold();
    void onCall();
    void onCheck();
    void onRaise();
    void setButtonView(bool buttons);
    void enableButtons(int maxRaise, int ownBet);
    void placeCallCheckBox();

    PreselectViews::Controls _fold;
    PreselectViews::Controls _call;
    PreselectViews::Controls _check;
    CustomButton *_foldButton = nullptr;
    CustomCheckBox *_foldCheckBox = nullptr;
    CustomYellowButton *_foldYellow = nullptr;
    CustomMultilineButton *_callButton = nullptr;
    CustomCheckBox *_callCheckBox = nullptr;
    CustomYellowButton *_callYellow = nullptr;
    CustomButton *_checkButton = nullptr;
    CustomCheckBox *_checkCheckBox = nullptr;
    CustomYellowButton *_checkYellow = nullptr;
    CustomButton *_raiseButton = nullptr;
    bool _myTurn = false;
    int _currentBet = 0;
};
