/*
 * Shows the action panel for the phase of the hand and builds the move lines, taking the amount
 * from the slider or the current bet. otherPlayersTurn and myTurn store the bet and whose turn it
 * is, then call the panel of the phase; onPanelEvent reads that state when a word comes back.
 * Panels and slider exist only after build, so the methods that the table calls check for that
 * before touching them.
 */
#include "game/joc/components/ActionManager.h"

#include "game/joc/GameStates.h"
#include "game/joc/components/BetActionContainer.h"
#include "game/joc/components/CustomDragger.h"
#include "game/joc/components/DrawActionContainer.h"
#include "game/joc/components/OpenActionContainer.h"

#include <QLinearGradient>
#include <QPainter>

ActionManager::ActionManager(QGraphicsItem *parent) : BaseWindow(parent) {
    // With this flag set Qt would skip paint, and the strip would have no backdrop.
    setFlag(ItemHasNoContents, false);
}

void ActionManager::build() {
    // Drawn once: a gradient refilled on every frame costs more than a copy.
    _background = QPixmap(int(Width), int(Height));
    {
        // The inner block destroys the painter, which ends painting on the pixmap before it is
        // used as a source.
        QPainter p(&_background);
        QLinearGradient g(0, 0, Width, 0);
        g.setColorAt(0, QColor(0xF4, 0xF4, 0xF4));
        g.setColorAt(1, QColor(0xD8, 0xD8, 0xD8));
        p.fillRect(_background.rect(), g);
    }

    // Children are parented after construction so that they see the scene and build.
    _dragger = new CustomDragger;
    _dragger->setParentItem(this);
    _dragger->setPos(DraggerX, 0);
    _openContainer = new OpenActionContainer;
    _openContainer->setParentItem(this);
    _drawContainer = new DrawActionContainer;
    _drawContainer->setParentItem(this);
    _betContainer = new BetActionContainer;
    _betContainer->setParentItem(this);

    connect(_openContainer, &BaseWindow::gameEvent, this, &ActionManager::onPanelEvent);
    connect(_drawContainer, &BaseWindow::gameEvent, this, [this](const GameEvent &e) {
        // The draw panel's lines are not passed up; only its word counts.
        if (e.type == GameEvent::Game_Data) onPanelEvent(e);
    });
    connect(_betContainer, &BaseWindow::gameEvent, this, &ActionManager::onPanelEvent);
    initAction();
}

void ActionManager::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) {
    if (!_background.isNull()) _backgroundCopy.draw(painter, QPointF(0, 0), _background);
}

// Goes back to the opening panel with the slider at 1 and disabled, and resets all three panels.
// The turn flag and the current bet stay as they were.
void ActionManager::initAction() {
    if (!isBuilt()) return;
    _dragger->setDragValue(1);
    _dragger->disableDragger();
    _openContainer->show();
    _drawContainer->hide();
    _betContainer->hide();
    _openContainer->initOpen();
    _drawContainer->initDraw();
    _betContainer->initBet();
}

// A phase without a panel, such as NOTHING, leaves all three hidden. The slider is not touched
// here.
void ActionManager::setNewState(int phase) {
    if (!isBuilt()) return;
    _openContainer->hide();
    _drawContainer->hide();
    _betContainer->hide();
    switch (phase) {
    case GameStates::OPENING:
        _openContainer->show();
        _openContainer->initOpen();
        break;
    case GameStates::DRAW:
        _drawContainer->show();
        _drawContainer->initDraw();
        break;
    case GameStates::PLACE_BET:
        _betContainer->show();
        _betContainer->initBet();
        break;
    default:
        break;
    }
}

// The bet and turn are stored before the build check, so they hold even on a bar not built yet.
// This is the only place that clears _myTurn; from then on panel words are dropped.
void ActionManager::otherPlayersTurn(int currentBet, int phase) {
    _currentBet = currentBet;
    _myTurn = false;
    if (!isBuilt()) return;
    _dragger->disableDragger();
    switch (phase) {
    case GameStates::OPENING:
        _openContainer->otherPlayersTurn(currentBet);
        break;
    case GameStates::DRAW:
        _drawContainer->otherPlayersTurn();
        break;
    case GameStates::PLACE_BET:
        _betContainer->otherPlayersTurn(currentBet);
        break;
    default:
        break;
    }
}

void ActionManager::myTurn(int currentBet, int maxRaise, int ownBet, int phase, int minRaise) {
    _currentBet = currentBet;
    // Set before the panel is called: a pre-select fires from inside that call.
    _myTurn = true;
    if (!isBuilt()) return;
    switch (phase) {
    case GameStates::OPENING:
        _openContainer->myTurn(currentBet);
        // A current bet above 0 fixes the opening amount, so the slider is off; otherwise it runs
        // up to one below maxRaise, for example 499 for 500.
        if (currentBet > 0)
            _dragger->disableDragger();
        else
            _dragger->enableDragger(maxRaise - 1, minRaise);
        break;
    case GameStates::DRAW:
        _drawContainer->myTurn();
        _dragger->disableDragger();
        break;
    case GameStates::PLACE_BET:
        _betContainer->myTurn(currentBet, maxRaise, ownBet);
        _dragger->enableDragger(maxRaise, minRaise);
        break;
    default:
        break;
    }
}

void ActionManager::updateDragger(int max, int min) {
    if (isBuilt()) _dragger->enableDragger(max, min);
}

void ActionManager::onPanelEvent(const GameEvent &event) {
    if (event.type == GameEvent::Send_Data) {
        sendSendData(event.data);
        return;
    }
    if (event.type != GameEvent::Game_Data || !_myTurn) return;
    const QString &word = event.data;
    if (word == QLatin1String("open")) {
        // With a current bet of 50 this sends "mutare open 50" wherever the slider stands; at 0
        // the slider's value is used.
        const int amount = _currentBet > 0 ? _currentBet : _dragger->dragValue();
        sendSendData(QStringLiteral("mutare open %1").arg(amount));
    } else if (word == QLatin1String("bet")) {
        sendSendData(QStringLiteral("mutare bet %1").arg(_dragger->dragValue()));
    } else if (word == QLatin1String("raise")) {
        sendSendData(QStringLiteral("mutare raise %1").arg(_dragger->dragValue()));
    } else if (word == QLatin1String("draw")) {
        // Goes up as a command word, not as a finished line; the table display hands it to the
        // model.
        sendGameData(QStringLiteral("draw"));
    }
}

void ActionManager::updateLang() {
    if (!isBuilt()) return;
    _openContainer->updateLang();
    _drawContainer->updateLang();
    _betContainer->updateLang();
    _dragger->updateLang();
}

void ActionManager::cleanUp() {
    if (!isBuilt()) return;
    _openContainer->cleanUp();
    _drawContainer->cleanUp();
    _betContainer->cleanUp();
    _dragger->cleanUp();
    // The panels are not deleted here, so their connections to the bar, the lambda included, are
    // cut to stop further events reaching it.
    _openContainer->disconnect(this);
    _drawContainer->disconnect(this);
    _betContainer->disconnect(this);
}
