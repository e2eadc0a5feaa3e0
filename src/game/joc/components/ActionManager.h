#pragma once

#include "util/BaseWindow.h"
#include "util/ScaledPixmapCache.h"

#include <QPixmap>

class BetActionContainer;
class CustomDragger;
class DrawActionContainer;
class OpenActionContainer;

// The strip along the bottom of the table through which the user plays: one
// action panel per phase and the raise slider. It turns the panels' words into
// moves with their amounts, and lets those words through only on the user's turn.
class ActionManager : public BaseWindow {
    Q_OBJECT
public:
    static constexpr qreal Width = 800;
    static constexpr qreal Height = 60;
    static constexpr qreal DraggerX = 435;

    explicit ActionManager(QGraphicsItem *parent = nullptr);

    void initAction();
    void setNewState(int phase);
    void otherPlayersTurn(int currentBet, int phase);
    void myTurn(int currentBet, int maxRaise, int ownBet, int phase, int minRaise);
    void updateDragger(int max, int min);
    void updateLang() override;
    void cleanUp() override;

    bool isMyTurn() const { return _myTurn; }
    int currentBet() const { return _currentBet; }
    CustomDragger *dragger() const { return _dragger; }
    OpenActionContainer *openContainer() const { return _openContainer; }
    DrawActionContainer *drawContainer() const { return _drawContainer; }
    BetActionContainer *betContainer() const { return _betContainer; }

    QRectF boundingRect() const override { return QRectF(0, 0, Width, Height); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void build() override;

private:
    void onPanelEvent(const GameEvent &event);

    CustomDragger *_dragger = nullptr;
    bool _myTurn = false;
    OpenActionContainer *_openContainer = nullptr;
    DrawActionContainer *_drawContainer = nullptr;
    BetActionContainer *_betContainer = nullptr;
    int _currentBet = 0;
    QPixmap _background;
    ScaledPixmapCache _backgroundCopy; // the backdrop as last scaled to the window
};
