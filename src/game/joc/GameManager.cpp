/*
 * Keeps the state of a draw poker hand: the listed players, their bets, the phase and the local
 * user's controls. Methods that report a player's action change that player's entry and emit
 * signals for the view; opening, drawing and folding also run checkGameState, which moves the
 * phase from OPENING to DRAW to PLACE_BET. Automatic moves and button taps go out as text through
 * sendLine. An entry's state holds the last step in the hand, while gameState holds playing or
 * sitting out and outlives the hand. A hand needs initPlayers and startGame at its start, and
 * displayResult before gameDraw at its end.
 */
#include "game/joc/GameManager.h"

#include "game/joc/GameProperties.h"
#include "game/joc/TableDisplay.h"
#include "quarlixPoker.h"
#include "util/AdmobWrapper.h"
#include "util/CardRecord.h"
#include "util/Lang.h"
#include "util/Util.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Narrows by saturating instead of wrapping: 3000000000 becomes 2147483647, so an oversized amount
// cannot turn into a negative bet.
qint32 held(qint64 v) {
    return qint32(std::clamp<qint64>(v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

} // namespace

// Both timers fire once per start and keep their interval, so callers just call start(). Calling
// start() on a running QTimer begins the wait again, which is why the ready timer is tested with
// isActive() first.
GameManager::GameManager(QGraphicsItem *parent) : BaseWindow(parent) {
    _startTimer.setSingleShot(true);
    _startTimer.setInterval(READY_DELAY_MS);
    _drawTimer.setSingleShot(true);
    _drawTimer.setInterval(DRAW_DELAY_MS);
    connect(&_startTimer, &QTimer::timeout, this, &GameManager::onStartTimer);
    connect(&_drawTimer, &QTimer::timeout, this, &GameManager::onDrawTimer);
}

GameManager::~GameManager() = default;

QString GameManager::localName() { return GameProperties::_numeUtl; }

// The pointer leads into _playerArray, so it holds only until a player is added, removed or moved.
// An unlisted name gives null, and the callers treat that as a normal case.
const GameManager::PlayerInfo *GameManager::player(const QString &name) const {
    const int i = indexOf(name);
    return i < 0 ? nullptr : &_playerArray[size_t(i)];
}

GameManager::PlayerInfo *GameManager::find(const QString &name) {
    const int i = indexOf(name);
    return i < 0 ? nullptr : &_playerArray[size_t(i)];
}

int GameManager::indexOf(const QString &name) const {
    for (size_t i = 0; i < _playerArray.size(); ++i)
        if (_playerArray[i].name == name) return int(i);
    return -1;
}

// A local user who is not listed counts as WATCHER, so callers need no null check of their own.
int GameManager::myStatus() const {
    const PlayerInfo *p = me();
    return p ? p->gameState : GameStates::WATCHER;
}

// A turn that is the local user's in a hand under way. The turn name is kept
// after the hand end, so the hand flag keeps a stale turn from acting.
bool GameManager::myTurnNow() const { return _gameStarted && isMe(_currentTurn); }

// Sets the four flags together and emits once, so a listener does not see a half-changed set.
void GameManager::setControls(bool actionBar, bool standUp, bool sitOut, bool rejoin) {
    _actionBarVisible = actionBar;
    _standUpVisible = standUp;
    _sitOutVisible = sitOut;
    _rejoinVisible = rejoin;
    emit controlsChanged();
}

void GameManager::setBanner(bool shown) {
    if (shown) {
        AdmobWrapper::initAdsInGame();
        AdmobWrapper::showAdInGame();
    } else {
        AdmobWrapper::hideAdInGame();
    }
    _bannerVisible = shown;
    emit controlsChanged();
}

void GameManager::setFreeSeats(bool shown) {
    _freeSeatsVisible = shown;
    emit controlsChanged();
}

void GameManager::actionText(PlayerInfo &p, const QString &text) { emit actionTextShown(p.name, text); }

// ---- people ------------------------------------------------------------------

void GameManager::joinGame(const QString &name, double score, bool spectator) {
    if (isMe(name)) {
        _iAmSpectator = spectator;
        // The flags are set directly because setBanner, called last, emits controlsChanged for all
        // of them at once.
        _actionBarVisible = false;
        _standUpVisible = false;
        _sitOutVisible = false;
        _rejoinVisible = !spectator;
        _freeSeatsVisible = spectator;
        setBanner(spectator);
    }
    if (spectator) return;
    // A score that is no number (NaN) leaves a listed player's points alone.
    const bool hasScore = std::isfinite(score);
    if (PlayerInfo *p = find(name)) {
        if (!hasScore) return;
        p->score = score;
        emit scoreShown(name);
        return;
    }
    PlayerInfo p;
    p.name = name;
    p.score = hasScore ? score : 0;
    _playerArray.push_back(p);
    emit playerListed(name);
}

// The seat is read and announced before the erase, while the entry still exists. During a hand the
// phase is checked again, because the one who left may have been the last player the others were
// waiting for. Between hands, too few players stops the ready countdown.
void GameManager::leaveGame(const QString &name, bool spectator) {
    if (spectator) return;
    const int i = indexOf(name);
    if (i < 0) return;
    const int seat = _playerArray[size_t(i)].tablePos;
    if (seat >= 0) emit freeSeatLeft(seat, _iAmSpectator);
    _playerArray.erase(_playerArray.begin() + i);
    emit playerUnlisted(name);
    if (!_gameStarted && activePlayers() < MIN_PLAYERS)
        _startTimer.stop();
    else if (_gameStarted)
        checkGameState();
}

// Turns a seated player into a spectator. The score of 0 is not used, since joinGame returns for
// spectators before it looks at scores; the second call matters when the name is the local user's,
// whose controls it switches over.
void GameManager::getUpFromSeat(const QString &name) {
    leaveGame(name, false);
    joinGame(name, 0, true);
}

// Accepts seats 0 to MAX_PLAYERS - 1 for a listed player. The ready countdown then runs only if no
// hand is under way, there are enough players and the local user is not a spectator; in other
// cases it is stopped.
void GameManager::sitDown(const QString &name, int seat) {
    PlayerInfo *p = find(name);
    if (!p || seat < 0 || seat >= MAX_PLAYERS) return;
    p->state = GameStates::SITTING;
    p->tablePos = seat;
    if (isMe(name)) {
        setControls(true, true, true, false);
        emit actionInit();
    }
    emit freeSeatTaken(seat, _iAmSpectator);
    displayPass();
    p = find(name);
    // Somebody who sits down in the middle of a hand is folded at once, so the phase does not wait
    // for them. This must come before gameState becomes PLAYING, as the old value tells a newcomer
    // from a player already taking part.
    if (_gameStarted && p->gameState != GameStates::PLAYING) dropCards(name);
    p = find(name);
    if (!p) return;
    p->gameState = GameStates::PLAYING;
    if (name == _host) {
        p->kick = false;
        emit hostShown(name);
    } else if (isMe(_host) && !_gameStarted) {
        p->kick = true;
        emit kickShown(name, true);
    }
    if (!_gameStarted && activePlayers() >= MIN_PLAYERS && !_iAmSpectator) {
        // Without the isActive test each further player to sit down would restart the countdown.
        if (!_startTimer.isActive()) _startTimer.start();
    } else {
        _startTimer.stop();
    }
}

void GameManager::displayPass() { emit seatsRedrawn(); }

// The host is not offered for kicking. If the host is somebody else, the local user may kick
// nobody, so between hands the marks are taken off every player.
void GameManager::setHost(const QString &name) {
    _host = name;
    if (PlayerInfo *p = find(name)) {
        p->kick = false;
        emit hostShown(name);
    }
    if (!isMe(name) && !_gameStarted) {
        for (PlayerInfo &p : _playerArray) {
            p.kick = false;
            emit kickShown(p.name, false);
        }
    }
}

// Moves one entry to index pos and keeps the order of the rest. If the local user is first, that
// entry moves back: A B C D with pos 2 becomes B C A D. Otherwise the last entry moves forward: A
// B C D with pos 1 becomes A D B C. Both rotations move entries in place, so pointers from find
// then show other players.
void GameManager::alaturaEnd(int pos, const QString &name) {
    const int n = activePlayers();
    if (pos < 0 || pos >= n) return;
    if (isMe(name) && _playerArray.front().name == name) {
        std::rotate(_playerArray.begin(), _playerArray.begin() + 1, _playerArray.begin() + pos + 1);
    } else {
        std::rotate(_playerArray.begin() + pos, _playerArray.end() - 1, _playerArray.end());
    }
}

void GameManager::updateScore(const QString &name, double score) {
    PlayerInfo *p = find(name);
    if (!p) return;
    p->score = score;
    emit scoreShown(name);
    // The raise limit depends on the scores of all players in the hand, so a change to anyone's
    // score during the local user's turn can move the slider's limit.
    if (myTurnNow()) emit actionDragger(held(getMaxRaise()), _minimRaise);
}

// ---- hand flow -----------------------------------------------------------------

void GameManager::initPlayers() {
    _currentBet = 0;
    _currentTurn.clear();
    _minimRaise = 1;
    _cardsSelectable = false;
    for (PlayerInfo &p : _playerArray) {
        p.bet = 0;
        p.state = GameStates::NOTHING;
        p.known = {};
        p.faceDown = {true, true, true, true, true};
        emit seatReset(p.name);
    }
    displayPass();
    emit actionInit();
    emit chipsCleared();
}

void GameManager::startGame() {
    _gameStarted = true;
    _gameState = GameStates::OPENING;
    if (isMe(_host) || _iAmSpectator) {
        for (PlayerInfo &p : _playerArray) {
            p.kick = false;
            emit kickShown(p.name, false);
        }
    }
}

// An unlisted name leaves the previous turn in place. If the local user is up but not PLAYING, the
// automatic move goes out at once and the action bar is not offered. On another player's turn, a
// user who is watching, folded or not active in this hand gets the bar reset.
void GameManager::currentTurn(const QString &name) {
    if (!find(name)) return;
    _currentTurn = name;
    emit turnShown(name);
    const PlayerInfo *m = me();
    if (isMe(name)) {
        if (m->gameState == GameStates::PLAYING) {
            emit actionTextShown(name, QString());
            emit actionMyTurn(_currentBet, held(getMaxRaise()), m->bet, _gameState, _minimRaise);
        } else {
            timeOutMove();
        }
    } else if (!m || m->state == GameStates::DROPED || !m->active) {
        emit actionInit();
    } else {
        emit actionOtherTurn(_currentBet, _gameState);
    }
}

// The score falls even for a player without a seat; only the chip movement needs one. An amount of
// 0, as when a call has nothing left to match, still emits scoreShown but moves no chips.
void GameManager::pay(PlayerInfo &p, qint64 amount) {
    p.score -= double(amount);
    emit scoreShown(p.name);
    // An unseated player has no place for chips to start from.
    if (p.tablePos >= 0 && amount > 0) emit chipsBet(p.tablePos, held(amount));
}

// The opening amount goes into _currentBet but not into the player's bet. checkGameState sets
// _currentBet back to 0 before betting starts, so the betting round begins with both at zero.
void GameManager::playerOpened(const QString &name, qint64 n) {
    if (PlayerInfo *p = find(name)) {
        _currentBet = held(n);
        pay(*p, n);
        p->state = GameStates::OPENING;
        if (p->gameState == GameStates::PLAYING) {
            const QString t = Lang::getLang(QStringLiteral("open_mes"));
            // Drops the last word of the message: "one two three" is shown as "one two". A message
            // without a space is shown whole.
            const int cut = t.lastIndexOf(QLatin1Char(' '));
            actionText(*p, cut < 0 ? t : t.left(cut));
        }
    }
    checkGameState();
}

// Once the local user's draw is reported, the cards can no longer be marked, even if the draw was
// sent by a timer and not by a tap.
void GameManager::playerDraw(const QString &name, const QString &k) {
    if (PlayerInfo *p = find(name)) {
        p->state = GameStates::DRAW;
        if (p->gameState == GameStates::PLAYING)
            actionText(*p, Lang::getLang(QStringLiteral("exchanged_mes")) + QLatin1Char(' ') + k);
        if (isMe(name)) {
            _cardsSelectable = false;
            emit cardsMarking(name, false);
        }
    }
    checkGameState();
}

void GameManager::dropCards(const QString &name) {
    if (PlayerInfo *p = find(name)) {
        p->state = GameStates::DROPED;
        if (isMe(name)) _cardsSelectable = false;
        emit cardsDropped(name);
    }
    checkGameState();
}

// Here n is added both to the table's bet and to the player's own. From zero, a bet of 20 makes
// both 20 and takes 20 from the score. The minimum raise can only grow during the round, to the
// largest n so far.
void GameManager::placeBet(const QString &name, qint64 n) {
    PlayerInfo *p = find(name);
    if (!p) return;
    _currentBet = held(qint64(_currentBet) + n);
    p->bet = held(qint64(p->bet) + n);
    pay(*p, n);
    _minimRaise = held(std::max<qint64>(_minimRaise, n));
    p->state = GameStates::PLACED_BET;
    actionText(*p, Lang::getLang(QStringLiteral("parried_mes")));
}

// Here n is the amount on top of the current bet, so the player pays the missing part and the
// raise together. With a current bet of 20 and an own bet of 0, a raise of 30 makes the current
// bet 50 and costs the player 50.
void GameManager::raisePot(const QString &name, qint64 n) {
    PlayerInfo *p = find(name);
    if (!p) return;
    _currentBet = held(qint64(_currentBet) + n);
    // The price is worked out from the old bet, so pay must run before p->bet is brought up to
    // date.
    pay(*p, qint64(_currentBet) - p->bet);
    p->bet = _currentBet;
    _minimRaise = held(std::max<qint64>(_minimRaise, n));
    p->state = GameStates::PLACED_BET;
    actionText(*p, Lang::getLang(QStringLiteral("risebet_btn")));
}

// Pays only the difference to the current bet: with 50 on the table and 20 already in, the call
// costs 30.
void GameManager::callBet(const QString &name) {
    PlayerInfo *p = find(name);
    if (!p) return;
    pay(*p, qint64(_currentBet) - p->bet);
    p->bet = _currentBet;
    p->state = GameStates::PLACED_BET;
    actionText(*p, Lang::getLang(QStringLiteral("sec_btn")));
}

void GameManager::check(const QString &name) {
    PlayerInfo *p = find(name);
    if (!p) return;
    p->state = GameStates::CHECK;
    if (p->gameState == GameStates::PLAYING) actionText(*p, Lang::getLang(QStringLiteral("check_btn")));
}

// Moves at most one phase per call, once every active player who has not folded has reached the
// state of the phase. PLACE_BET has no next phase here; the hand ends through gameDraw.
void GameManager::checkGameState() {
    auto allIn = [this](int state) {
        for (const PlayerInfo &p : _playerArray)
            if (p.active && p.state != GameStates::DROPED && p.state != state) return false;
        return true;
    };
    if (_gameState == GameStates::OPENING) {
        if (!allIn(GameStates::OPENING)) return;
        // The phase changes before the signals go out, so a slot that calls back in sees the new
        // phase. The players' states still say OPENING at this point, so DRAW waits until each of
        // them has drawn.
        _gameState = GameStates::DRAW;
        emit chipsToPot();
        emit actionNewState(GameStates::DRAW);
        // Only a user still in the hand marks cards; a folded one's stay down.
        const PlayerInfo *m = me();
        if (m && m->active && m->state != GameStates::DROPED) {
            _cardsSelectable = true;
            emit cardsMarking(m->name, true);
        }
    } else if (_gameState == GameStates::DRAW) {
        if (!allIn(GameStates::DRAW)) return;
        _currentBet = 0;
        _minimRaise = GameProperties::_opening;
        _gameState = GameStates::PLACE_BET;
        emit actionNewState(GameStates::PLACE_BET);
    }
}

// The limit is what the poorest player still in the hand would have left after matching the
// current bet. With a current bet of 50, a player with score 200 and bet 50 allows 200, and one
// with score 100 and bet 20 allows 70, so the result is 70. It is negative if somebody cannot
// cover the call. The clamp comes before the cast because converting a double outside the
// integer's range is undefined.
qint64 GameManager::getMaxRaise() const {
    double best = MAX_RAISE_START;
    for (const PlayerInfo &p : _playerArray) {
        if (!p.active || p.state == GameStates::DROPED) continue;
        best = std::min(best, p.score - (double(_currentBet) - double(p.bet)));
    }
    return qint64(std::clamp(best, double(std::numeric_limits<qint32>::min()),
                             double(std::numeric_limits<qint32>::max())));
}

// ---- cards ---------------------------------------------------------------------

void GameManager::dealCards(const QString &name, int index, int value, int colour) {
    const auto card = CardRecord::fromWire(value, colour);
    if (!isMe(name) || index < 0 || index > 4 || !card) return;
    PlayerInfo *p = find(name);
    if (!p) return;
    p->cards[size_t(index)] = {card->clr, card->val};
    p->known[size_t(index)] = true;
    p->faceDown[size_t(index)] = false;
    emit cardShown(name, index, false);
}

// Fills the face-down slots from left to right, two words for each card. With slots 1 and 3 down,
// the first pair goes to slot 1 and the second to slot 3.
void GameManager::drawCards(const QString &list) {
    PlayerInfo *p = find(localName());
    if (!p || localName().isEmpty()) return;
    const QStringList words = list.split(QLatin1Char(' '));
    int w = 0;
    for (int i = 0; i < 5; ++i) {
        if (!p->faceDown[size_t(i)]) continue;
        if (w + 1 >= words.size()) break;
        const auto card = CardRecord::fromWire(words, w);
        // The pair is used up even if it does not parse, so the later cards still land in their
        // own slots; the slot of the bad pair stays face down.
        w += 2;
        if (!card) continue;
        p->cards[size_t(i)] = {card->clr, card->val};
        p->known[size_t(i)] = true;
        p->faceDown[size_t(i)] = false;
        emit cardShown(p->name, i, false);
    }
}

// While cards are selectable, face down means marked for exchange, and getChangeValue reads the
// same flags.
void GameManager::toggleCard(int index) {
    PlayerInfo *p = find(localName());
    if (!p || !_cardsSelectable || index < 0 || index > 4) return;
    bool &down = p->faceDown[size_t(index)];
    // A face the seat does not know cannot be turned up.
    if (down && !p->known[size_t(index)]) return;
    down = !down;
}

// Builds the count and then the positions, each followed by a space: slots 1 and 3 give "2 1 3 ",
// and no marked card gives "0 ". The call has side effects: it ends the selection and makes the
// marked faces unknown.
QString GameManager::getChangeValue() {
    _cardsSelectable = false;
    PlayerInfo *p = find(localName());
    if (!p) return QStringLiteral("0 ");
    // With a seat on screen the taps were taken there: its marking decides.
    if (_display) {
        const QString fromView = _display->changeValue(p->name);
        // A null string means the view has no answer, and the flags kept here are used instead. An
        // answer from the view is copied into faceDown first, because forgetExchanged and later
        // drawCards work from those flags. Its first word is the count, so the positions start at
        // index 1.
        if (!fromView.isNull()) {
            p->faceDown.fill(false);
            const QStringList w = fromView.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (int i = 1; i < w.size(); ++i) {
                const int pos = w[i].toInt();
                if (pos >= 0 && pos < 5) p->faceDown[size_t(pos)] = true;
            }
            forgetExchanged(*p);
            return fromView;
        }
    }
    int count = 0;
    QString positions;
    for (int i = 0; i < 5; ++i) {
        if (!p->faceDown[size_t(i)]) continue;
        ++count;
        positions += QString::number(i) + QLatin1Char(' ');
    }
    forgetExchanged(*p);
    return QString::number(count) + QLatin1Char(' ') + positions;
}

// Cards handed in are no longer the user's: until the draw list names their
// replacements their faces are unknown, so no best hand is named from them.
void GameManager::forgetExchanged(PlayerInfo &p) {
    for (size_t i = 0; i < 5; ++i)
        if (p.faceDown[i]) p.known[i] = false;
}

// ---- readiness, automatic moves, sitting out -----------------------------------

void GameManager::playerReady(const QString &name) {
    if (PlayerInfo *p = find(name)) p->active = true;
}

void GameManager::armReadyTimer() {
    if (activePlayers() >= MIN_PLAYERS && !_iAmSpectator && !_startTimer.isActive()) _startTimer.start();
}

void GameManager::onStartTimer() {
    _startTimer.stop();
    sendLine(QStringLiteral("gata"));
}

void GameManager::sendDraw() {
    if (!me()) return;
    sendLine(QStringLiteral("mutare draw ") + getChangeValue());
}

void GameManager::onDrawTimer() {
    _drawTimer.stop();
    sendDraw();
}

// The timeout word acts only on the local user's own turn in a running hand, while the draw word
// sends the marked cards without looking at the turn.
void GameManager::onCommand(const QString &word) {
    if (word == QLatin1String("timeout")) {
        if (myTurnNow()) timeOutMove();
    } else if (word == QLatin1String("draw")) {
        sendDraw();
    }
}

// Chooses the move that puts no more chips in: fold during OPENING, exchange the marked cards
// during DRAW, and check or fold during PLACE_BET. A local user who is not PLAYING sends the draw
// only after the draw timer runs out.
void GameManager::timeOutMove() {
    switch (_gameState) {
    case GameStates::OPENING:
        sendLine(QStringLiteral("mutare drop"));
        break;
    case GameStates::DRAW:
        if (myStatus() == GameStates::PLAYING)
            sendDraw();
        else
            _drawTimer.start();
        break;
    case GameStates::PLACE_BET: {
        const PlayerInfo *m = me();
        const qint32 own = m ? m->bet : 0;
        // A check is possible only with nothing left to pay. With a current bet of 50 and an own
        // bet of 50 it checks; with an own bet of 20 it folds.
        if (_currentBet == 0 || _currentBet == own)
            sendLine(QStringLiteral("mutare check"));
        else
            sendLine(QStringLiteral("mutare drop"));
        break;
    }
    default:
        break;
    }
}

// Leaves state alone, so a player who sits out is still part of the hand. If it is the local
// user's turn, the automatic move goes out now; on later turns currentTurn sees the SITTING value
// and does the same.
void GameManager::sitOut(const QString &name) {
    PlayerInfo *p = find(name);
    if (!p) return;
    p->gameState = GameStates::SITTING;
    actionText(*p, QStringLiteral("Sit out"));
    if (isMe(name)) {
        setControls(false, _standUpVisible, false, true);
        if (myTurnNow()) timeOutMove();
    }
}

void GameManager::wantToPlay(const QString &name) {
    PlayerInfo *p = find(name);
    if (!p) return;
    p->gameState = GameStates::PLAYING;
    actionText(*p, QString());
    if (isMe(name)) {
        setControls(true, _standUpVisible, true, false);
        emit actionInit();
        // The reset just before cleared the action bar, so during a hand it has to be told the
        // current phase again.
        if (_gameStarted) emit actionNewState(_gameState);
    }
}

// Only sends the request. gameState changes in sitOut or wantToPlay, so it still holds the old
// value after this returns.
void GameManager::activeChanged() {
    const PlayerInfo *m = me();
    if (!m) return;
    if (quarlixPoker::active && m->gameState == GameStates::SITTING)
        sendLine(QStringLiteral("start_playing"));
    else if (!quarlixPoker::active && m->gameState == GameStates::PLAYING)
        sendLine(QStringLiteral("sit_out ") + m->name);
}

void GameManager::standUpTapped() { sendLine(QStringLiteral("lasaLoc ") + localName()); }
void GameManager::sitOutTapped() { sendLine(QStringLiteral("sit_out ") + localName()); }
void GameManager::rejoinTapped() { sendLine(QStringLiteral("start_playing")); }

// ---- showdown and hand end -----------------------------------------------------

void GameManager::displayResult(const QStringList &words) {
    _noResult = words.size() <= 2;
    for (int i = 1; i < words.size(); i += 11) {
        PlayerInfo *p = find(words[i]);
        if (!p || p->state == GameStates::DROPED) continue;
        if (!isMe(p->name)) {
            for (int k = 0; k < 5; ++k) {
                const int vi = i + 2 * k + 1;
                if (vi + 1 >= words.size()) break;
                const auto card = CardRecord::fromWire(words, vi);
                if (!card) continue;
                p->cards[size_t(k)] = {card->clr, card->val};
                p->known[size_t(k)] = true;
                p->faceDown[size_t(k)] = false;
                emit cardShown(p->name, k, true);
            }
        }
        p->state = GameStates::CARDS_SHOWN;
    }
}

void GameManager::gameWinner(const QString &name) { gameDraw(name); }

// Ends the hand for one winner or several, with the names separated by spaces. Clearing active
// here means no one counts for the next hand until playerReady is called for them.
void GameManager::gameDraw(const QString &names) {
    emit turnShown(QString());
    armReadyTimer();
    const QList<int> seats = getWinnerIndexes(names);
    emit chipsToWinners(seats);
    emit actionInit();
    if (isMe(_host)) {
        for (PlayerInfo &p : _playerArray) {
            p.kick = p.name != _host;
            emit kickShown(p.name, p.kick);
        }
    }
    _gameStarted = false;
    for (PlayerInfo &p : _playerArray) p.active = false;
    const PlayerInfo *m = me();
    // A local user who is sitting out while quarlixPoker::active is off gives up the seat once the
    // hand is over, with the same line as the stand-up button.
    if (m && m->gameState == GameStates::SITTING && !quarlixPoker::active)
        sendLine(QStringLiteral("lasaLoc ") + m->name);
}

// Besides collecting seats, it emits winnerShown and sends a dealer line for each listed winner,
// so it must run once per hand. A winner without a seat still gets the line but adds no seat for
// the chips.
QList<int> GameManager::getWinnerIndexes(const QString &names) {
    QList<int> seats;
    const QStringList pieces = names.split(QLatin1Char(' '));
    for (const QString &name : pieces) {
        const PlayerInfo *p = player(name);
        if (name.isEmpty() || !p) continue;
        if (p->tablePos >= 0) seats << p->tablePos;
        emit winnerShown(name);
        QString line = QStringLiteral("Dealer: ") + name + QLatin1Char(' ');
        if (_noResult) {
            line += Lang::getLang(QStringLiteral("won_uncontested"));
        } else {
            QStringList parts = Lang::getLang(QStringLiteral("won_with")).split(QStringLiteral("[x]"));
            while (parts.size() < 3) parts << QString();
            line += parts[0] + parts[1] + bestHandText(*p) + parts[2];
        }
        sendGameData(line);
    }
    return seats;
}

// Gives an empty text unless all five faces are known, for instance after an exchange whose new
// cards have not arrived.
QString GameManager::bestHandText(const PlayerInfo &p) const {
    QList<CardRecord> cards;
    for (size_t i = 0; i < 5; ++i) {
        if (!p.known[i]) return QString();
        cards << CardRecord{p.cards[i].clr, p.cards[i].val};
    }
    return Util::convertArrayToString(Util::evaluateHand(cards));
}

// ---- language, clean-up, views -------------------------------------------------

void GameManager::updateLang() {
    if (_display) _display->updateLang();
}

// Stopping the timers keeps a pending ready or draw line from being sent after the table is
// closed.
void GameManager::cleanUp() {
    setBanner(false);
    if (_display) _display->cleanUp();
    _startTimer.stop();
    _drawTimer.stop();
}

void GameManager::build() { _display = new TableDisplay(this); }
