#pragma once

#include "util/BaseWindow.h"

#include <QElapsedTimer>
#include <QList>
#include <functional>

class BonusWindow;
class MessageDialog;
class QRandomGenerator;
class ReelStrip;
class SlotMachineButton;

// The daily bonus: a slot machine that plays back the gift the site has
// chosen ("<giftId>_<gameId>_<bonus>_<points>"). The game reel stops on the
// gift's game and three digit reels on its points; once they stop the gift is
// confirmed to the site.
class SlotMachineWindow : public BaseWindow {
    Q_OBJECT
public:
    enum SpinState { Ready, Spinning, Confirming, Confirmed, Refused };
    struct GameRow {
        QString name;
        QString storeId;
    };
    struct Stops {
        qint64 game, hundreds, tens, units;
    };

    static constexpr int REELS = 5;
    static constexpr int GAMES = 8;
    static constexpr int DIGITS = 10;
    static constexpr qreal REEL_X = 113;
    static constexpr qreal REEL_STEP = 116;
    static constexpr qreal REEL_TOP = 77;
    static constexpr qreal REEL_HEIGHT = 315;
    static constexpr qreal ZERO_LINE = 47; // strip offsets count from here
    static constexpr qreal BUTTON_STRIP_Y = 340;
    static constexpr qreal BUTTON_STRIP_HEIGHT = 65;
    static constexpr int LAST_STOP_MS = 5000; // the units reel, the last to stop

    // The random source is not owned; null takes the global one.
    explicit SlotMachineWindow(const QString &giftData, QGraphicsItem *parent = nullptr,
                               QRandomGenerator *random = nullptr);
    ~SlotMachineWindow() override;

    void cleanUp() override;
    // The screen keeps the texts it was built with.
    void updateLang() override {}

    // The eight games with their names in a language and their store identifiers.
    static QList<GameRow> gameTable(const QString &langCode);
    static Stops stopsOf(qint64 gameId, qint64 points);
    // Where a reel ends its run: whole turns, then the stop of its value.
    static qreal finalOffset(int column, const Stops &stops);
    static int runMs(int column);

    // Inspection.
    QString giftData() const { return _giftData; }
    int giftId() const { return _giftId; }
    int gameId() const { return _gameId; }
    int bonus() const { return _bonus; }
    int points() const { return _points; }
    QString drawnGame() const { return _drawnGame; }
    SpinState spinState() const { return _state; }
    ReelStrip *reel(int column) const { return _reels.value(column); }
    SlotMachineButton *spinButton() const { return _spin; }
    SlotMachineButton *backButton() const { return _back; }
    SlotMachineButton *tryOutButton() const { return _tryOut; }
    BonusWindow *bonusWindow() const { return _bonusWindow; }
    MessageDialog *messageDialog() const { return _messageDialog; }

    QRectF boundingRect() const override { return QRectF(0, 0, 800, 430); }

protected:
    void build() override;

private:
    void onSpin();
    void onBack();
    void onTryOut();
    void onReelsStopped();
    void onConfirmation(bool ok, const QString &reply);
    static void postConfirmation(int giftId, int gameId, int bonus, int points, QObject *receiver,
                                 std::function<void(bool, const QString &)> handler);

    QString _giftData;
    int _giftId = 0;
    int _gameId = 0;
    int _bonus = 0;
    int _points = 0;
    QList<GameRow> _gameArray;
    QString _drawnGame;
    QRandomGenerator *_random;
    SpinState _state = Ready;
    QElapsedTimer _spinClock;
    bool _cleanedUp = false;

    QList<ReelStrip *> _reels;
    SlotMachineButton *_spin = nullptr;
    SlotMachineButton *_back = nullptr;
    SlotMachineButton *_tryOut = nullptr;
    BonusWindow *_bonusWindow = nullptr;
    MessageDialog *_messageDialog = nullptr;
};
