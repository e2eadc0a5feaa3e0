#pragma once

#include "game/joc/GameStates.h"
#include "util/BaseWindow.h"

#include <QList>
#include <QTimer>
#include <array>
#include <vector>

class TableDisplay;

// The table's hand logic: who is listed and where they sit, the phase of the
// hand, turns, bets and the pot, readiness, automatic moves and the hand end.
// It keeps plain records and runs without a scene; what the table shows is
// built on first addition to a scene and follows the signals below.
class GameManager : public BaseWindow {
    Q_OBJECT
public:
    static constexpr int MIN_PLAYERS = 2;
    static constexpr int MAX_PLAYERS = 6;
    static constexpr int MAX_RAISE_START = 100000000;
    static constexpr int READY_DELAY_MS = 5000;
    static constexpr int DRAW_DELAY_MS = 2500;

    struct Face {
        int clr = -1; // suit 0..3
        int val = -1; // 0 for a two .. 12 for an ace
    };
    struct PlayerInfo {
        QString name;
        double score = 0;
        int tablePos = -1;
        int state = GameStates::NOTHING;
        int gameState = GameStates::SITTING;
        qint32 bet = 0;
        bool active = false;
        std::array<Face, 5> cards{};
        std::array<bool, 5> known{};            // face learned in this hand
        std::array<bool, 5> faceDown{true, true, true, true, true};
        bool kick = false;
    };

    explicit GameManager(QGraphicsItem *parent = nullptr);
    ~GameManager() override;

    // People (joining, seats, host).
    // A NaN score stands for a score word that is no number.
    void joinGame(const QString &name, double score, bool spectator = false);
    void leaveGame(const QString &name, bool spectator = false);
    void getUpFromSeat(const QString &name);
    void sitDown(const QString &name, int seat);
    void setHost(const QString &name);
    void alaturaEnd(int pos, const QString &name);
    void updateScore(const QString &name, double score);
    int activePlayers() const { return int(_playerArray.size()); }
    int myStatus() const;

    // Hand flow.
    void initPlayers();
    void startGame();
    void currentTurn(const QString &name);
    void playerOpened(const QString &name, qint64 n);
    // The count is only shown, so it comes as the server wrote it.
    void playerDraw(const QString &name, const QString &k);
    void dropCards(const QString &name);
    void placeBet(const QString &name, qint64 n);
    void raisePot(const QString &name, qint64 n);
    void callBet(const QString &name);
    void check(const QString &name);
    qint64 getMaxRaise() const;

    // The local user's own cards: dealt faces and replacements of face-down ones.
    void dealCards(const QString &name, int index, int value, int colour);
    void drawCards(const QString &list);

    // Readiness, automatic moves, sitting out.
    void playerReady(const QString &name);
    void sitOut(const QString &name);
    void wantToPlay(const QString &name);
    void activeChanged() override;
    void timeOutMove();
    // Command words from the table's own views: "timeout", "draw".
    void onCommand(const QString &word);

    // Showdown and hand end.
    void displayResult(const QStringList &words);
    void gameWinner(const QString &name);
    void gameDraw(const QString &names);

    // Taps on the local user's controls.
    void standUpTapped();
    void sitOutTapped();
    void rejoinTapped();
    // A tap on one of the local user's cards while they can be marked.
    void toggleCard(int index);
    // The change request of the local user's cards; stops card marking.
    QString getChangeValue();

    void updateLang() override;
    void cleanUp() override;

    // State, for the views and for tests.
    const std::vector<PlayerInfo> &players() const { return _playerArray; }
    const PlayerInfo *player(const QString &name) const;
    const PlayerInfo *me() const { return player(localName()); }
    static QString localName();
    QString host() const { return _host; }
    bool iAmSpectator() const { return _iAmSpectator; }
    bool gameStarted() const { return _gameStarted; }
    int gameState() const { return _gameState; }
    QString turn() const { return _currentTurn; }
    qint32 currentBet() const { return _currentBet; }
    qint32 minimRaise() const { return _minimRaise; }
    bool noResult() const { return _noResult; }
    bool cardsSelectable() const { return _cardsSelectable; }
    bool actionBarVisible() const { return _actionBarVisible; }
    bool standUpVisible() const { return _standUpVisible; }
    bool sitOutVisible() const { return _sitOutVisible; }
    bool rejoinVisible() const { return _rejoinVisible; }
    bool freeSeatsVisible() const { return _freeSeatsVisible; }
    bool bannerVisible() const { return _bannerVisible; }
    QTimer *readyTimer() { return &_startTimer; }
    QTimer *drawTimer() { return &_drawTimer; }
    TableDisplay *display() const { return _display; }

signals:
    // Seat views.
    void playerListed(const QString &name);
    void playerUnlisted(const QString &name);
    void seatsRedrawn();
    void seatReset(const QString &name);
    void scoreShown(const QString &name);
    void cardShown(const QString &name, int index, bool flip);
    void turnShown(const QString &name); // empty: nobody has the turn
    void actionTextShown(const QString &name, const QString &text);
    void cardsDropped(const QString &name);
    void cardsMarking(const QString &name, bool enabled);
    void winnerShown(const QString &name);
    void hostShown(const QString &name);
    void kickShown(const QString &name, bool visible);
    // Action bar.
    void actionInit();
    void actionOtherTurn(int currentBet, int phase);
    void actionMyTurn(int currentBet, int maxRaise, int ownBet, int phase, int minRaise);
    void actionNewState(int phase);
    void actionDragger(int maxRaise, int minRaise);
    // Chips.
    void chipsBet(int seat, int amount);
    void chipsToPot();
    void chipsCleared();
    void chipsToWinners(const QList<int> &seats);
    // Free-seat buttons.
    void freeSeatTaken(int seat, bool spectator);
    void freeSeatLeft(int seat, bool spectator);
    // Visibility of the local user's controls, the free seats or the banner changed.
    void controlsChanged();

protected:
    void build() override;

private:
    friend class TableDisplay;
    PlayerInfo *find(const QString &name);
    int indexOf(const QString &name) const;
    bool isMe(const QString &name) const { return !name.isEmpty() && name == localName(); }
    bool myTurnNow() const;
    void setControls(bool actionBar, bool standUp, bool sitOut, bool rejoin);
    void setBanner(bool shown);
    void setFreeSeats(bool shown);
    void displayPass();
    void checkGameState();
    void armReadyTimer();
    void sendLine(const QString &line) { sendSendData(line); }
    void sendDraw();
    void onStartTimer();
    void onDrawTimer();
    void actionText(PlayerInfo &p, const QString &text);
    void pay(PlayerInfo &p, qint64 amount);
    QList<int> getWinnerIndexes(const QString &names);
    QString bestHandText(const PlayerInfo &p) const;
    static void forgetExchanged(PlayerInfo &p);

    std::vector<PlayerInfo> _playerArray;
    QString _host;
    bool _iAmSpectator = false;
    bool _gameStarted = false;
    int _gameState = GameStates::NOTHING;
    QString _currentTurn;
    qint32 _currentBet = 0;
    qint32 _minimRaise = 1;
    bool _noResult = false;
    bool _cardsSelectable = false;

    bool _actionBarVisible = false;
    bool _standUpVisible = false;
    bool _sitOutVisible = false;
    bool _rejoinVisible = false;
    bool _freeSeatsVisible = false;
    bool _bannerVisible = false;

    QTimer _startTimer;
    QTimer _drawTimer;
    TableDisplay *_display = nullptr;
};
