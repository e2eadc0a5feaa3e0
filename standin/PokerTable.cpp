/*
 * Runs one table of five-card draw for humans on line connections and for bots. Lines from
 * clients, bot decisions and expired turns all end in applyMove(), which changes the stakes and
 * calls nextTurn(); that passes the turn, opens the next phase or goes to showdown(). A hand runs
 * Opening, Draw, Betting, then payOut() and endHand(), which returns the table to Idle until
 * maybeStart() deals again. Members live by value in _members, so pointers to them last only until
 * that list changes; _order, _onTurn and _host therefore hold names.
 */
#include "PokerTable.h"

#include "ChatLine.h"
#include "HandRank.h"

#include <QRandomGenerator>
#include <algorithm>
#include <utility>

namespace {
// Values count from zero inside and from two on the wire: val 0 with clr 3 is sent as "2 3".
QString cardWords(const CardRecord &c) {
    return QStringLiteral("%1 %2").arg(c.val + 2).arg(c.clr);
}

QString handWords(const QList<CardRecord> &cards) {
    QStringList words;
    for (const CardRecord &c : cards)
        words.append(cardWords(c));
    return words.join(QLatin1Char(' '));
}

// Fails on a missing word, a non-number, a negative or anything above the limit, and writes *out
// only on success. The limit keeps later sums far from overflowing. Zero passes, so callers
// needing at least 1 check that themselves.
bool readAmount(const QStringList &words, int index, qint64 *out) {
    if (index >= words.size()) return false;
    bool ok = false;
    const qint64 v = words[index].toLongLong(&ok);
    if (!ok || v < 0 || v > 1000000000000LL) return false;
    *out = v;
    return true;
}

// Humans sit at the bottom of the table first, bots at the top.
const int HumanSeats[] = {0, 1, 2, 5, 3, 4};
const int BotSeats[] = {3, 4, 2, 5, 1, 0};
} // namespace

PokerTable::PokerTable(const Options &options, const Timing &timing, quint32 seed, QObject *parent)
    : QObject(parent), _options(options), _timing(timing), _brain(seed) {
    _turnTimer.setSingleShot(true);
    _botTimer.setSingleShot(true);
    _readyWait.setSingleShot(true);
    _startDelay.setSingleShot(true);
    _resultDelay.setSingleShot(true);
    connect(&_turnTimer, &QTimer::timeout, this, &PokerTable::onTurnTimeout);
    connect(&_botTimer, &QTimer::timeout, this, &PokerTable::botMove);
    // Once this wait is over, maybeStart() no longer holds out for seated players who have not
    // said they are ready.
    connect(&_readyWait, &QTimer::timeout, this, [this] {
        _readyWaitOver = true;
        maybeStart();
    });
    connect(&_startDelay, &QTimer::timeout, this, [this] {
        // Must be cleared first, since maybeStart() refuses to deal while it is set.
        _restingAfterHand = false;
        maybeStart();
    });
    // The exchange empties _resultWinners as it hands the names over, so no winners linger into
    // the next hand.
    connect(&_resultDelay, &QTimer::timeout, this, [this] { endHand(std::exchange(_resultWinners, {})); });
}

// The pointer is into _members: look the name up again after anything that may add or remove a
// member.
PokerTable::Member *PokerTable::find(const QString &name) {
    for (Member &m : _members)
        if (m.name == name) return &m;
    return nullptr;
}

const PokerTable::Member *PokerTable::find(const QString &name) const {
    for (const Member &m : _members)
        if (m.name == name) return &m;
    return nullptr;
}

qint64 PokerTable::pointsOf(const QString &name) const {
    const Member *m = find(name);
    return m ? m->points : -1;
}

// -1 means either a spectator or someone who is not here at all.
int PokerTable::seatOf(const QString &name) const {
    const Member *m = find(name);
    return m ? m->seat : -1;
}

// Names come in seat order, not in order of arrival; spectators, at seat -1, are left out.
QStringList PokerTable::seatedNames() const {
    QStringList names;
    for (int s = 0; s < SEATS; ++s)
        for (const Member &m : _members)
            if (m.seat == s) names.append(m.name);
    return names;
}

// Spectators count too, so a person who only watches keeps the table from being reported empty of
// humans.
int PokerTable::humanCount() const {
    return int(std::count_if(_members.begin(), _members.end(), [](const Member &m) { return !m.bot; }));
}

bool PokerTable::seatFree(int seat) const {
    return std::none_of(_members.begin(), _members.end(), [seat](const Member &m) { return m.seat == seat; });
}

int PokerTable::chooseSeat(bool bot) const {
    for (int s : bot ? BotSeats : HumanSeats)
        if (seatFree(s)) return s;
    return -1;
}

// Bots have no sink and are passed over; the signal carries the same line to listeners inside the
// program.
void PokerTable::broadcast(const QString &line) {
    for (const Member &m : _members)
        if (m.sink) m.sink->sendLine(line);
    emit lineBroadcast(line);
}

void PokerTable::sendTo(const Member &m, const QString &line) {
    if (m.sink) m.sink->sendLine(line);
}

QString PokerTable::authReply(const QString &login) const {
    // Logins are plain words (the site only makes such), so nothing here needs escaping.
    return QStringLiteral("auth ok <r><where><game>poker</game><room>%1</room></where>"
                          "<identity><login>%2</login><id>0</id><time>0</time><hash>-</hash></identity>"
                          "<content><game><nr>%3</nr><access>%4</access><timeout>%5</timeout>"
                          "<rated>1</rated><parameters>%6</parameters></game></content></r>")
        .arg(_options.room)
        .arg(login)
        .arg(_options.nr)
        .arg(_options.tp == QLatin1String("0") ? 0 : 1)
        .arg(_options.timeout)
        .arg(_options.opening);
}

// Brings one connection up to date. With ana and dan seated it sends "rezumat 1. eAici ana 500 2.
// eAici dan 300" and then a place for each. Readiness is sent only between hands.
void PokerTable::sendSummary(LineSink *sink) {
    // The summary lists who is here without chat lines; each seat then needs
    // its own "iaLoc" to be drawn.
    const QStringList seatedList = seatedNames();
    if (!_host.isEmpty()) sink->sendLine(QStringLiteral("gazda ") + _host);
    if (!seatedList.isEmpty()) {
        QString line = QStringLiteral("rezumat");
        int marker = 1;
        for (const QString &name : seatedList)
            line += QStringLiteral(" %1. eAici %2 %3").arg(marker++).arg(name).arg(find(name)->points);
        sink->sendLine(line);
    }
    for (const QString &name : seatedList) {
        const Member *m = find(name);
        sink->sendLine(QStringLiteral("iaLoc %1 %2").arg(name).arg(m->seat));
        if (m->ready && _phase == Idle) sink->sendLine(QStringLiteral("gata ") + name);
        if (m->sittingOut) sink->sendLine(QStringLiteral("sit_out ") + name);
    }
}

// A name already here as a human is a reconnection: seat, cards and points stay and only the sink
// changes. A name held by a bot is ignored. Anyone else becomes a member, seated if a place is
// wanted and free and the points cover the opening, otherwise a spectator.
void PokerTable::addHuman(const QString &name, qint64 points, LineSink *sink, bool wantSeat) {
    if (Member *old = find(name)) {
        if (old->bot) return;
        // The same person again: the new connection takes over.
        LineSink *previous = old->sink;
        // The new sink is stored before the old one is told to close, so a later removeHuman()
        // from the old connection no longer matches and cannot take the player out.
        old->sink = sink;
        if (previous && previous != sink) previous->closeAfter(QStringLiteral("deconecteaza"));
        sendSummary(sink);
        if (old->seat < 0)
            sink->sendLine(QStringLiteral("spectator alatura %1 %2").arg(name).arg(old->points));
        return;
    }
    Member m;
    m.name = name;
    m.sink = sink;
    m.points = points;
    _members.append(m);
    // Sent before seating, so the newcomer is not in his own summary and learns of his seat from
    // the broadcast like everyone else.
    sendSummary(sink);
    const int seat = chooseSeat(false);
    if (wantSeat && seat >= 0 && points > 0 && points >= _options.opening) {
        seatMember(*find(name), seat);
    } else {
        sink->sendLine(QStringLiteral("spectator alatura %1 %2").arg(name).arg(points));
    }
    if (_host.isEmpty() || !find(_host)) pickHostIfGone();
    maybeStart();
}

// False when no seat is free or the name is taken. No start is tried here: the bot reports ready
// after a delay, and that leads to maybeStart().
bool PokerTable::addBot(const QString &name, qint64 points) {
    const int seat = chooseSeat(true);
    if (seat < 0 || find(name)) return false;
    Member m;
    m.name = name;
    m.bot = true;
    m.points = points;
    _members.append(m);
    seatMember(_members.last(), seat);
    if (_host.isEmpty()) pickHostIfGone();
    return true;
}

void PokerTable::seatMember(Member &m, int seat) {
    m.seat = seat;
    m.ready = false;
    m.readyNext = false;
    m.sittingOut = false;
    // Copied because slots run by the signal below could change _members and leave m dangling;
    // after it the member is looked up afresh.
    const QString name = m.name;
    broadcast(QStringLiteral("alatura %1 %2").arg(name).arg(m.points));
    broadcast(QStringLiteral("iaLoc %1 %2").arg(name).arg(seat));
    emit seated(_options.nr, name);
    if (find(name)->bot) scheduleBotReady(name);
}

// A seated host keeps the role. Otherwise it goes to whoever sits at the lowest seat number, and
// the change is announced.
void PokerTable::pickHostIfGone() {
    if (!_host.isEmpty() && find(_host) && find(_host)->seat >= 0) return;
    const QStringList seatedList = seatedNames();
    const QString next = seatedList.isEmpty() ? QString() : seatedList.first();
    if (next.isEmpty() || next == _host) return;
    _host = next;
    broadcast(QStringLiteral("gazda ") + _host);
}

// Only the connection that holds the member may remove him; a call with a sink since replaced does
// nothing.
void PokerTable::removeHuman(const QString &name, LineSink *sink) {
    const Member *m = find(name);
    if (!m || m->bot || m->sink != sink) return;
    removeMember(name, QStringLiteral("pleaca ") + name);
    if (humanCount() == 0) emit noHumansLeft(_options.nr);
}

void PokerTable::dropHuman(const QString &name) {
    const Member *m = find(name);
    if (!m || m->bot || !m->sink) return;
    // Kept aside because m is gone after the removal. Closing last means the member is already out
    // if the closing connection reports back.
    LineSink *sink = m->sink;
    removeHuman(name, sink);
    sink->close();
}

void PokerTable::removeMember(const QString &name, const QString &farewell) {
    Member *m = find(name);
    if (!m) return;
    // Noted now, since m no longer points to the member once he is taken out of the list.
    const bool wasSeated = m->seat >= 0;
    const bool wasOnTurn = _onTurn == name;
    // What a leaver put in the pot stays there.
    emit pointsChanged(name, m->points, m->bot);
    if (m->inHand && !m->folded) m->folded = true;
    m->inHand = false;
    // His name stays in _order until the hand ends, so code walking _order in mid-hand must expect
    // find() to return null.
    _members.removeIf([&](const Member &x) { return x.name == name; });
    if (wasSeated) {
        broadcast(farewell);
        emit unseated(_options.nr, name);
    }
    pickHostIfGone();
    if (_phase == Idle) return;
    // If someone else is on turn and two or more remain, that turn and its timer simply go on. A
    // spectator's leaving thus disturbs nothing.
    if (wasOnTurn || contenders() <= 1) nextTurn();
}

void PokerTable::handleLine(const QString &name, LineSink *sink, const QString &line) {
    Member *m = find(name);
    if (!m || m->bot || m->sink != sink) return;
    const QStringList words = line.split(QLatin1Char(' '));
    const QString &word = words.first();
    if (word == QLatin1String("mutare")) {
        // A move out of turn, or one that applyMove() refuses, gets no answer and leaves the turn
        // and its timer as they were.
        if (_phase != Idle && _onTurn == name) applyMove(name, words.mid(1));
    } else if (word == QLatin1String("gata")) {
        // Readiness is shown between hands only, since every client counts a
        // ready player as one in the hand. One who sat down during a hand is
        // ready as soon as it ends: his client saw no start, so it will not
        // send another.
        if (m->seat < 0 || m->ready || m->sittingOut || m->points <= 0) return;
        if (_phase == Idle)
            setReady(*m);
        else if (!m->inHand)
            m->readyNext = true;
    } else if (word == QLatin1String("chat")) {
        const QString text = ChatLine::clean(line.mid(5));
        // Both values go into one arg() call, so a "%1" typed in the chat text is not replaced in
        // turn.
        if (!text.isEmpty()) broadcast(QStringLiteral("chat %1: %2").arg(name, text));
    } else if (word == QLatin1String("iaLoc") && words.size() == 2) {
        bool ok = false;
        const int seat = words[1].toInt(&ok);
        // Sitting down takes the same points as on joining: more than none and at least the
        // opening. A place out of range or occupied is answered with an error.
        if (m->seat < 0 && ok && seat >= 0 && seat < SEATS && seatFree(seat) && m->points > 0 &&
            m->points >= _options.opening) {
            seatMember(*m, seat);
            pickHostIfGone();
            maybeStart();
        } else {
            sink->sendLine(QStringLiteral("iaLocError"));
        }
    } else if (word == QLatin1String("lasaLoc") && words.size() == 2 && words[1] == name && m->seat >= 0) {
        const bool wasOnTurn = _onTurn == name;
        // Giving up the seat folds the hand as leaving does, but the member remains as a spectator
        // with his points and connection.
        if (m->inHand && !m->folded) m->folded = true;
        m->inHand = false;
        m->seat = -1;
        m->ready = false;
        m->readyNext = false;
        broadcast(QStringLiteral("lasaLoc ") + name);
        emit unseated(_options.nr, name);
        pickHostIfGone();
        if (_phase != Idle && (wasOnTurn || contenders() <= 1)) nextTurn();
    } else if (word == QLatin1String("sit_out") && words.size() == 2 && words[1] == name && m->seat >= 0 &&
               !m->sittingOut) {
        m->sittingOut = true;
        broadcast(QStringLiteral("sit_out ") + name);
        // The client makes its own time-out move when it is on turn; a short wait covers a silent one.
        if (_onTurn == name) _turnTimer.start(_timing.graceMs);
    } else if (word == QLatin1String("start_playing") && m->seat >= 0 && m->sittingOut) {
        m->sittingOut = false;
        broadcast(QStringLiteral("start_playing ") + name);
        maybeStart();
    } else if (word == QLatin1String("daAfara") && words.size() == 2 && name == _host && _phase == Idle &&
               words[1] != name) {
        Member *target = find(words[1]);
        if (!target || target->seat < 0) return;
        // Taken before the removal, which makes target invalid. The connection is closed
        // afterwards, so the others have already seen him go.
        LineSink *targetSink = target->sink;
        removeMember(words[1], QStringLiteral("pleaca ") + words[1]);
        if (targetSink) targetSink->closeAfter(QStringLiteral("deconecteaza"));
    }
    // "pong" and every other word: nothing to do.
}

void PokerTable::setReady(Member &m) {
    m.ready = true;
    broadcast(QStringLiteral("gata ") + m.name);
    // The first ready player starts the wait and later ones do not prolong it. If it has already
    // run out, it is not started again before the next hand.
    if (!_readyWait.isActive() && !_readyWaitOver) _readyWait.start(_timing.readyWaitMs);
    maybeStart();
}

// The lambda keeps the name, not a pointer, and tests everything again when it fires: by then the
// bot may have left, be ready already, or a hand may have begun.
void PokerTable::scheduleBotReady(const QString &name) {
    QTimer::singleShot(_brain.delay(_timing.botDelayMs), this, [this, name] {
        Member *m = find(name);
        if (m && m->bot && m->seat >= 0 && !m->ready && _phase == Idle && m->points > 0) setReady(*m);
    });
}

// Deals when at least two are ready and either every eligible player is, or the wait is over. With
// four eligible and three ready it holds on, then starts with three. If the wait ends with one
// ready, _readyWaitOver stays set and the second one starts the hand at once.
void PokerTable::maybeStart() {
    if (_phase != Idle || _restingAfterHand || humanCount() == 0) return;
    int eligible = 0, ready = 0;
    for (const Member &m : _members) {
        if (m.seat < 0) continue;
        if (m.ready) ++ready;
        if (!m.sittingOut && m.points > 0) ++eligible;
    }
    if (ready < 2) return;
    if (ready < eligible && !_readyWaitOver) return;
    startHand();
}

// Returns fewer cards than asked when the deck runs out, so callers that need the full number must
// compare sizes.
QList<CardRecord> PokerTable::draw(int count) {
    QList<CardRecord> out;
    for (int i = 0; i < count && !_deck.isEmpty(); ++i)
        out.append(_deck.takeFirst());
    return out;
}

void PokerTable::startHand() {
    _readyWait.stop();
    _readyWaitOver = false;
    // Turn order: clockwise (rising seat numbers) from the seat after the button.
    _order.clear();
    for (int step = 1; step <= SEATS; ++step) {
        // With _button at 2, seat 3 comes first and seat 2 last.
        const int seat = (_button + step) % SEATS;
        for (Member &m : _members)
            if (m.seat == seat && m.ready) _order.append(m.name);
    }
    // A deck laid out beforehand is used as it stands for one hand; without one, a full deck is
    // built and shuffled.
    _deck = _nextDeck;
    _nextDeck.clear();
    if (_deck.isEmpty()) {
        for (int s = 0; s < CardRecord::SUITS; ++s)
            for (int v = 0; v < CardRecord::VALUES; ++v)
                _deck.append(CardRecord{s, v});
        // Fisher-Yates from the end: each card changes places with one at or below its own
        // position, or stays.
        for (qsizetype i = _deck.size() - 1; i > 0; --i)
            _deck.swapItemsAt(i, qsizetype(_brain.bounded(quint32(i + 1))));
    }
    _pot = 0;
    broadcast(QStringLiteral("incepe"));
    for (const QString &name : _order) {
        Member *m = find(name);
        m->inHand = true;
        m->folded = false;
        m->ownBet = 0;
        m->cards = draw(5);
        // Cards go to their holder alone; the rest of the table learns only that the hand has
        // begun.
        sendTo(*m, QStringLiteral("indicatie deal ") + handWords(m->cards));
    }
    // Comes after the loop, because nextTurn() counts contenders and would end the hand at once if
    // inHand were not yet set.
    beginPhase(Opening);
}

// Every phase starts its stakes from zero: what was paid in the opening is in _pot already and
// does not count towards the betting. With _turn at -1, the search in nextTurn() begins at the
// first name in _order.
void PokerTable::beginPhase(Phase phase) {
    _phase = phase;
    _turn = -1;
    _currentBet = 0;
    _raises = 0;
    _minRaise = phase == Betting ? std::max<qint64>(1, _options.opening) : 1;
    for (Member &m : _members) {
        m.acted = false;
        m.ownBet = 0;
    }
    nextTurn();
}

// One who has acted is asked again only if the betting has since passed him, as with 100 put in
// against a bet of 150. During Opening and Draw one move is enough.
bool PokerTable::needsToAct(const Member &m) const {
    if (!m.inHand || m.folded) return false;
    if (!m.acted) return true;
    return _phase == Betting && m.ownBet < _currentBet;
}

void PokerTable::nextTurn() {
    // The cards are shown and the result is on its way: the hand has no turns left.
    if (_resultDelay.isActive()) return;
    // Both timers stop before a new turn is chosen, so that none left from the last player can
    // move for the next.
    _turnTimer.stop();
    _botTimer.stop();
    _onTurn.clear();
    if (contenders() <= 1) {
        showdown();
        return;
    }
    const int n = int(_order.size());
    // With three players and _turn at 2 the search tries 0, 1 and then 2, the current player last.
    // Those who left or folded are skipped. If nobody has to act, the phase is complete.
    for (int step = 1; step <= n; ++step) {
        const int i = (_turn + step + n) % n;
        Member *m = find(_order[i]);
        if (m && needsToAct(*m)) {
            _turn = i;
            startTurn(*m);
            return;
        }
    }
    if (_phase == Opening)
        beginPhase(Draw);
    else if (_phase == Draw)
        beginPhase(Betting);
    else
        showdown();
}

// The table's timeout is in seconds and the timer in milliseconds: 20 with a grace of 500 gives
// 20500. A player sitting out gets the grace alone, so he does not hold up the hand.
void PokerTable::startTurn(Member &m) {
    _onTurn = m.name;
    broadcast(QStringLiteral("eLaMutare ") + m.name);
    if (m.bot)
        _botTimer.start(_brain.delay(_timing.botDelayMs));
    else
        _turnTimer.start(m.sittingOut ? _timing.graceMs : _options.timeout * 1000 + _timing.graceMs);
}

void PokerTable::onTurnTimeout() {
    Member *m = find(_onTurn);
    if (!m) return;
    // What a client does by itself when its time runs out.
    QString move = QStringLiteral("drop");
    if (_phase == Draw)
        move = QStringLiteral("draw 0");
    else if (_phase == Betting && m->ownBet >= _currentBet)
        move = QStringLiteral("check");
    applyMove(m->name, move.split(QLatin1Char(' ')));
}

void PokerTable::botMove() {
    Member *m = find(_onTurn);
    if (!m || !m->bot) return;
    QString move;
    if (_phase == Draw) {
        const QList<int> out = BotBrain::discards(m->cards);
        // Count first, then positions: giving up the cards at 0 and 3 makes "draw 2 0 3".
        move = QStringLiteral("draw %1").arg(out.size());
        for (int p : out)
            move += QStringLiteral(" %1").arg(p);
    } else {
        BotBrain::Situation s;
        s.cards = m->cards;
        s.points = m->points;
        s.current = _currentBet;
        s.due = _currentBet - m->ownBet;
        s.minRaise = _minRaise;
        s.maxRaise = maxRaise();
        s.opening = _options.opening;
        s.raisesSoFar = _raises;
        move = _phase == Opening ? _brain.openingMove(s) : _brain.bettingMove(s);
    }
    // A refused move falls back to the time-out move, as a bot's turn has no timer left that could
    // end it.
    if (!applyMove(m->name, move.split(QLatin1Char(' ')))) onTurnTimeout();
}

// The most that can be added while every contender can still pay in full. At a bet of 100, a
// player with 300 points who has put in 40 owes 60 and so limits the raise to 240. A contender
// without points brings it to zero or less, and then no raise is possible.
qint64 PokerTable::maxRaise() const {
    qint64 most = 100000000;
    for (const Member &m : _members)
        if (m.inHand && !m.folded) most = std::min(most, m.points - (_currentBet - m.ownBet));
    return most;
}

int PokerTable::contenders() const {
    return int(std::count_if(_members.begin(), _members.end(),
                             [](const Member &m) { return m.inHand && !m.folded; }));
}

// Does not check whose turn it is: callers pass the player in _onTurn. "drop" and "fold" work in
// any phase; other words go to the current phase's rules. False means the turn has not moved on.
bool PokerTable::applyMove(const QString &name, const QStringList &words) {
    Member *m = find(name);
    if (!m || words.isEmpty()) return false;
    bool ok = false;
    if (words[0] == QLatin1String("drop") || words[0] == QLatin1String("fold")) {
        fold(*m);
        ok = true;
    } else if (_phase == Opening) {
        ok = applyOpening(*m, words);
    } else if (_phase == Draw) {
        ok = applyDraw(*m, words);
    } else if (_phase == Betting) {
        ok = applyBetting(*m, words);
    }
    if (!ok) return false;
    nextTurn();
    return true;
}

// Points already paid stay in the pot. Clients see "drop" whichever of the two words was used.
void PokerTable::fold(Member &m) {
    m.folded = true;
    m.acted = true;
    broadcast(QStringLiteral("mutare %1 drop").arg(m.name));
}

bool PokerTable::applyOpening(Member &m, const QStringList &words) {
    qint64 n = 0;
    if (words[0] != QLatin1String("open") || !readAmount(words, 1, &n)) return false;
    // During the opening _currentBet holds the agreed amount, and zero means nobody has named it.
    // If the first player names 50, the others must open with exactly 50 or fold.
    if (_currentBet == 0) {
        // The first opener names the amount; everyone still in must be able to follow.
        if (n < 1 || n > maxRaise()) return false;
        _currentBet = n;
    } else if (n != _currentBet) {
        return false;
    }
    if (m.points < n) return false;
    m.points -= n;
    _pot += n;
    m.acted = true;
    broadcast(QStringLiteral("mutare %1 open %2").arg(m.name).arg(n));
    return true;
}

bool PokerTable::applyDraw(Member &m, const QStringList &words) {
    if (words[0] != QLatin1String("draw")) return false;
    // Empty words are dropped, so doubled spaces do no harm. "draw 2 0 3" leaves k = 2 and two
    // positions; a count that does not match the positions, a position outside 0 to 4 or a
    // repeated one is refused.
    QStringList rest;
    for (const QString &w : words.mid(1))
        if (!w.isEmpty()) rest.append(w);
    bool ok = false;
    const int k = rest.isEmpty() ? -1 : rest[0].toInt(&ok);
    if (!ok || k < 0 || k > 5 || rest.size() != k + 1) return false;
    QList<int> positions;
    for (const QString &w : rest.mid(1)) {
        const int p = w.toInt(&ok);
        if (!ok || p < 0 || p > 4 || positions.contains(p)) return false;
        positions.append(p);
    }
    // Sorted so that the new cards fill the places from the lowest up, which is also the order in
    // which they are sent to the player.
    std::sort(positions.begin(), positions.end());
    QList<CardRecord> fresh = draw(int(positions.size()));
    if (fresh.size() != positions.size()) return false;
    for (int i = 0; i < positions.size(); ++i)
        m.cards[positions[i]] = fresh[i];
    if (!fresh.isEmpty()) sendTo(m, QStringLiteral("indicatie draw ") + handWords(fresh));
    m.acted = true;
    // The others are told how many cards were changed, not which.
    broadcast(QStringLiteral("mutare %1 draw %2").arg(m.name).arg(k));
    return true;
}

bool PokerTable::applyBetting(Member &m, const QStringList &words) {
    const QString &act = words[0];
    const qint64 due = _currentBet - m.ownBet;
    if (act == QLatin1String("check")) {
        if (due != 0) return false;
        m.acted = true;
        broadcast(QStringLiteral("mutare %1 check").arg(m.name));
        return true;
    }
    if (act == QLatin1String("call")) {
        // With 60 due and 40 left he pays 40. ownBet is still set to the full bet, so needsToAct()
        // does not ask him again. With nothing due, a call pays zero and counts as his move.
        const qint64 pay = std::min(due, m.points);
        m.points -= pay;
        _pot += pay;
        m.ownBet = _currentBet;
        m.acted = true;
        broadcast(QStringLiteral("mutare %1 call").arg(m.name));
        return true;
    }
    qint64 n = 0;
    const bool isBet = act == QLatin1String("bet");
    if ((!isBet && act != QLatin1String("raise")) || !readAmount(words, 1, &n)) return false;
    // "bet" is for the first stake of the phase and "raise" for every later one; the wrong word is
    // refused.
    if (isBet != (_currentBet == 0)) return false;
    const qint64 most = maxRaise();
    // The usual minimum gives way when the limit is lower: with _minRaise at 100 and most at 60,
    // exactly 60 is accepted.
    if (n < 1 || n > most || n < std::min(_minRaise, most)) return false;
    // n comes on top of the current bet. At 100 with 40 already put in, "raise 50" makes the bet
    // 150 and costs 110.
    _currentBet += n;
    const qint64 pay = _currentBet - m.ownBet;
    m.points -= pay;
    _pot += pay;
    m.ownBet = _currentBet;
    // The minimum can only rise within a phase: after a raise of 200, the next must be at least
    // 200 unless the limit is lower.
    _minRaise = std::max(_minRaise, n);
    ++_raises;
    // A new stake has to be answered by everyone still in. The player's own flag is set after the
    // loop, or he would be asked about his own raise.
    for (Member &other : _members)
        other.acted = false;
    m.acted = true;
    broadcast(QStringLiteral("mutare %1 %2 %3").arg(m.name, act).arg(n));
    return true;
}

void PokerTable::showdown() {
    _turnTimer.stop();
    _botTimer.stop();
    _onTurn.clear();
    QStringList winners;
    QString record = QStringLiteral("indicatie rezultat");
    // With a single player left no cards are shown: the result line goes out without hands and he
    // wins unranked.
    const bool contested = contenders() >= 2;
    if (contested) {
        qint64 best = -2;
        for (const QString &name : _order) {
            const Member *m = find(name);
            if (!m || !m->inHand || m->folded) continue;
            record += QStringLiteral(" %1 %2").arg(name, handWords(m->cards));
            const qint64 v = HandRank::value(m->cards);
            // A better hand replaces the list and an equal one joins it: values 7, 9, 9 leave the
            // second and third players as winners, in turn order.
            if (v > best) {
                best = v;
                winners = {name};
            } else if (v == best) {
                winners.append(name);
            }
        }
    } else {
        for (const QString &name : _order) {
            const Member *m = find(name);
            if (m && m->inHand && !m->folded) winners = {name};
        }
    }
    broadcast(record);
    // The pot is theirs at once, so one who leaves before the result keeps his share.
    payOut(winners);
    // As at a table, the result comes once the shown cards have turned.
    if (contested && _timing.showdownMs > 0) {
        _resultWinners = winners;
        // _phase stays as it is during this delay, so no new hand can start; nextTurn() returns
        // early while the timer runs, so someone leaving cannot cause a second payout.
        _resultDelay.start(_timing.showdownMs);
        return;
    }
    endHand(winners);
}

void PokerTable::payOut(const QStringList &winners) {
    // Equal shares; what the division leaves goes to the first winner in turn order.
    if (!winners.isEmpty()) {
        // A pot of 100 for three winners gives 33 each, and the first gets 34.
        const qint64 share = _pot / winners.size();
        for (int i = 0; i < winners.size(); ++i)
            if (Member *m = find(winners[i])) m->points += share + (i == 0 ? _pot % winners.size() : 0);
    }
    _pot = 0;
}

void PokerTable::endHand(const QStringList &winners) {
    if (winners.size() == 1)
        broadcast(QStringLiteral("castiga ") + winners.first());
    else if (winners.size() > 1)
        broadcast(QStringLiteral("split ") + winners.join(QLatin1Char(' ')));
    for (const QString &name : _order)
        if (Member *m = find(name)) {
            broadcast(QStringLiteral("rating %1 %2").arg(name).arg(m->points));
            emit pointsChanged(name, m->points, m->bot);
        }
    // Collected by name before _order is cleared, because the last loop removes members and so
    // cannot walk _members itself.
    QStringList bots;
    for (const QString &name : _order)
        if (const Member *m = find(name); m && m->bot) bots.append(name);
    // Set before any bot is removed below, so that removeMember() stops there and does not look
    // for a next turn.
    _phase = Idle;
    _order.clear();
    _turn = -1;
    for (Member &m : _members) {
        m.ready = false;
        m.inHand = false;
        m.folded = false;
    }
    _button = (_button + 1) % SEATS;
    // Must precede the setReady() calls below: they reach maybeStart(), which could otherwise deal
    // the next hand while this loop is still running over _members.
    _restingAfterHand = true;
    _startDelay.start(_timing.betweenHandsMs);
    for (Member &m : _members)
        if (std::exchange(m.readyNext, false) && m.seat >= 0 && !m.sittingOut && m.points > 0) setReady(m);
    for (const QString &name : bots) {
        Member *m = find(name);
        if (!m) continue;
        const QString line = _brain.chatAfterHand(winners.contains(name));
        if (!line.isEmpty()) broadcast(QStringLiteral("chat %1: %2").arg(name, line));
        // A bot that can no longer follow the opening leaves for a fresh one.
        if (m->points < std::max<qint64>(2, _options.opening * 2)) {
            removeMember(name, QStringLiteral("pleaca ") + name);
            // Emitted after the removal, so the seat and the name are free again when a listener
            // adds another bot.
            emit botLeft(_options.nr, name);
        } else {
            // ready was cleared above, so each bot that stays has to report again for the next
            // hand.
            scheduleBotReady(name);
        }
    }
}
