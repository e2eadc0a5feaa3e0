#pragma once

#include "BotBrain.h"
#include "LineSink.h"

#include "util/CardRecord.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

// One table and its dealer. Every player must be ready before a hand starts;
// then everyone opens or folds (the first opener names the amount), everyone
// draws, one betting round follows, and the best hand at the showdown takes the
// pot. No blinds, no buy-in, no side pots: a player's stack is his points.
// Every move is echoed to everyone at the table, the mover included.
class PokerTable : public QObject {
    Q_OBJECT
public:
    struct Options {
        int nr = 0;
        int room = 0;
        QString tp = QStringLiteral("0");
        int timeout = 20;
        QString rtd = QStringLiteral("t");
        qint64 opening = 10;
    };
    struct Timing {
        int botDelayMs = 1200; // a bot's thinking time, on average
        int graceMs = 3000;    // a client moves by itself at its time-out; the dealer waits this much longer
        int readyWaitMs = 15000; // how long the ready players wait for the others
        int betweenHandsMs = 4000;
        int showdownMs = 2000; // the shown cards turn before the result is named; 0 names it at once
    };
    enum Phase { Idle, Opening, Draw, Betting };

    static constexpr int SEATS = 6;

    PokerTable(const Options &options, const Timing &timing, quint32 seed, QObject *parent = nullptr);

    const Options &options() const { return _options; }
    Phase phase() const { return _phase; }
    qint64 pot() const { return _pot; }
    QString host() const { return _host; }
    QString onTurn() const { return _onTurn; }
    qint64 pointsOf(const QString &name) const;
    int seatOf(const QString &name) const;
    QStringList seatedNames() const;
    int seatedCount() const { return int(seatedNames().size()); }
    int humanCount() const;
    bool hasFreeSeat() const { return seatedCount() < SEATS; }

    // The "auth ok" reply for a connection of `login`.
    QString authReply(const QString &login) const;
    // A person connected to the table: seated when asked and a seat and the
    // points allow it, else watching. A second connection of the same name
    // takes over from the first.
    void addHuman(const QString &name, qint64 points, LineSink *sink, bool wantSeat);
    // The connection of `sink` ended (it leaves whatever it held).
    void removeHuman(const QString &name, LineSink *sink);
    void handleLine(const QString &name, LineSink *sink, const QString &line);
    bool addBot(const QString &name, qint64 points);
    // Soak runs: the server ends a person's connection at a moment of its choosing.
    void dropHuman(const QString &name);

    // Tests: the cards dealt next, in dealing order (five to each player in
    // turn order), then the draws.
    void setNextDeck(const QList<CardRecord> &cards) { _nextDeck = cards; }

signals:
    void lineBroadcast(const QString &line);
    void seated(int nr, const QString &name);
    void unseated(int nr, const QString &name);
    void pointsChanged(const QString &name, qint64 points, bool bot);
    void botLeft(int nr, const QString &name);
    void noHumansLeft(int nr);

private:
    struct Member {
        QString name;
        bool bot = false;
        LineSink *sink = nullptr;
        qint64 points = 0;
        int seat = -1;
        bool ready = false;
        bool readyNext = false; // said "gata" while a hand he is not in was running
        bool sittingOut = false;
        bool inHand = false;
        bool folded = false;
        bool acted = false;
        qint64 ownBet = 0;
        QList<CardRecord> cards;
    };

    Member *find(const QString &name);
    const Member *find(const QString &name) const;
    bool seatFree(int seat) const;
    int chooseSeat(bool bot) const;
    void broadcast(const QString &line);
    void sendTo(const Member &m, const QString &line);
    void sendSummary(LineSink *sink);
    void seatMember(Member &m, int seat);
    void removeMember(const QString &name, const QString &farewell);
    void pickHostIfGone();

    void setReady(Member &m);
    void scheduleBotReady(const QString &name);
    void maybeStart();
    void startHand();
    QList<CardRecord> draw(int count);
    void beginPhase(Phase phase);
    void nextTurn();
    bool needsToAct(const Member &m) const;
    void startTurn(Member &m);
    void onTurnTimeout();
    void botMove();
    bool applyMove(const QString &name, const QStringList &words);
    bool applyOpening(Member &m, const QStringList &words);
    bool applyDraw(Member &m, const QStringList &words);
    bool applyBetting(Member &m, const QStringList &words);
    void fold(Member &m);
    qint64 maxRaise() const;
    int contenders() const;
    void showdown();
    void payOut(const QStringList &winners);
    void endHand(const QStringList &winners);

    Options _options;
    Timing _timing;
    BotBrain _brain;
    QList<Member> _members;
    QString _host;

    Phase _phase = Idle;
    QStringList _order;
    int _turn = -1;
    QString _onTurn;
    qint64 _pot = 0;
    qint64 _currentBet = 0;
    qint64 _minRaise = 1;
    int _raises = 0;
    int _button = 0;
    QList<CardRecord> _deck;
    QList<CardRecord> _nextDeck;
    QTimer _turnTimer;
    QTimer _botTimer;
    QTimer _readyWait;
    QTimer _startDelay;
    QTimer _resultDelay;
    QStringList _resultWinners; // named when _resultDelay fires
    bool _readyWaitOver = false;
    bool _restingAfterHand = false;
};
