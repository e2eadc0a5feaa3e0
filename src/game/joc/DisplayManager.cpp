/*
 * Sits between the server's messages and the table: it passes seat, card and move calls to the
 * GameManager and turns moves into dealer lines for the chat panel. Those lines leave through
 * addToChat() as a signal that build() connects to the panel. lastMove() serves both live moves
 * and the ones replaySummary() cuts out of a summary, so both take the same path. A hand's results
 * pass only once gameStart() has been seen.
 */
#include "game/joc/DisplayManager.h"

#include "game/joc/GameProperties.h"
#include "game/joc/ChatManager.h"
#include "game/joc/GameManager.h"
#include "util/AssetClasses.h"
#include "util/Fonts.h"
#include "util/HitArea.h"
#include "util/Lang.h"

#include <QBrush>
#include <QPen>
#include <QGraphicsRectItem>
#include "util/TextBox.h"
#include "util/Util.h"
#include <cmath>

namespace {

// A move amount: a decimal number, whole points taken toward zero.
bool readAmount(const QString &word, qint64 &out) {
    bool ok = false;
    const double v = word.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    // Converting a double outside the range of qint64 is undefined, so the value is held just
    // inside it first. "12.7" becomes 12 and "-3.9" becomes -3.
    out = qint64(std::clamp(v, -9.0e18, 9.0e18));
    return true;
}

} // namespace

DisplayManager::DisplayManager(QGraphicsItem *parent) : BaseWindow(parent) {
    _gameManager = new GameManager(this);
    connect(_gameManager, &BaseWindow::gameEvent, this, &DisplayManager::onGameEvent);
}

DisplayManager::~DisplayManager() = default;

// Data for the server is passed up unchanged. Of the game data only texts holding "closeWindow" go
// up; any other text is shown as a chat line that does not count as unread.
void DisplayManager::onGameEvent(const GameEvent &event) {
    if (event.type == GameEvent::Send_Data) {
        sendSendData(event.data);
    } else if (event.type == GameEvent::Game_Data) {
        if (event.data.contains(QLatin1String("closeWindow")))
            sendGameData(event.data);
        else
            addToChat(event.data, false);
    }
}

// Every line is announced, even while the panel is hidden, so the panel has it when it opens. Only
// counted lines raise the unread number, and only while the chat is closed; the dealer lines made
// here are not counted.
void DisplayManager::addToChat(const QString &line, bool counted) {
    emit chatAdded(line, counted);
    if (counted && !_chatVisible) {
        ++_unread;
        _unreadSoon.ask();
    }
}

void DisplayManager::showUnread() {
    // The label is missing until build(), which calls this again to show whatever was counted by
    // then.
    if (_unreadLabel) _unreadLabel->setText(unreadText());
}

void DisplayManager::addPlayer(const QString &name, double score, bool spectator) {
    _gameManager->joinGame(name, score, spectator);
}

void DisplayManager::removePlayer(const QString &name, bool spectator) { _gameManager->leaveGame(name, spectator); }

void DisplayManager::displayChatMessage(const QString &line) { addToChat(line, true); }

void DisplayManager::showGameHost(const QString &name) { _gameManager->setHost(name); }

void DisplayManager::currentTurn(const QString &name) { _gameManager->currentTurn(name); }

// A move is "name action amount", so "p raise 50" calls raisePot("p", 50) and shows a "Dealer: p
// ..." line ending in 50. Missing words read as empty strings, and an unknown action does nothing.
// The "Dealer" sender is what puts the line in the panel's dealer list. The amount is shown as it
// was received, not as the whole number the game gets.
void DisplayManager::lastMove(const QString &move) {
    const QStringList w = move.split(QLatin1Char(' '));
    const QString name = w.value(0);
    const QString action = w.value(1);
    const QString amountWord = w.value(2);
    const QString dealer = QStringLiteral("Dealer: ") + name + QLatin1Char(' ');
    qint64 amount = 0;
    // An open, bet or raise whose amount is no number changes nothing: 0 would
    // mean something. A draw's count is only shown; the draw itself is kept.
    const bool hasAmount = readAmount(amountWord, amount);
    GameManager *gm = _gameManager;
    if (action == QLatin1String("open")) {
        if (!hasAmount) return;
        gm->playerOpened(name, amount);
        addToChat(dealer + Lang::getLang(QStringLiteral("open_mes")) + QLatin1Char(' ') + amountWord, false);
    } else if (action == QLatin1String("draw")) {
        gm->playerDraw(name, amountWord);
        addToChat(dealer + Lang::getLang(QStringLiteral("exchanged_mes")) + QLatin1Char(' ') + amountWord, false);
    } else if (action == QLatin1String("drop") || action == QLatin1String("fold")) {
        gm->dropCards(name);
        addToChat(dealer + Lang::getLang(QStringLiteral("renounce1_mes")), false);
    } else if (action == QLatin1String("bet")) {
        if (!hasAmount) return;
        gm->placeBet(name, amount);
        addToChat(dealer + Lang::getLang(QStringLiteral("parried_mes")) + QLatin1Char(' ') + amountWord, false);
    } else if (action == QLatin1String("raise")) {
        if (!hasAmount) return;
        gm->raisePot(name, amount);
        addToChat(dealer + Lang::getLang(QStringLiteral("creates_mes")) + QLatin1Char(' ') + amountWord, false);
    } else if (action == QLatin1String("call")) {
        gm->callBet(name);
        addToChat(dealer + Lang::getLang(QStringLiteral("pais_mes")), false);
    } else if (action == QLatin1String("check")) {
        gm->check(name);
        addToChat(dealer + Lang::getLang(QStringLiteral("check_btn")), false);
    }
}

void DisplayManager::gameStart() {
    // Opens the way for gameWinner(), gameDraw() and the "rezultat" message, which are dropped
    // before it. A summary does not set it, so whoever arrives in the middle of a hand sees no
    // result until the next start.
    _handStartSeen = true;
    _gameManager->initPlayers();
    _gameManager->startGame();
}

void DisplayManager::gameWinner(const QString &name) {
    if (_handStartSeen) _gameManager->gameWinner(name);
}

void DisplayManager::gameDraw(const QString &names) {
    if (_handStartSeen) _gameManager->gameDraw(names);
}

void DisplayManager::updateScore(const QString &name, double score) { _gameManager->updateScore(name, score); }

void DisplayManager::messageFromServer(const QString &text) {
    const QStringList w = text.split(QLatin1Char(' '));
    // Splitting yields at least one item even for an empty text, so first() is valid.
    const QString &sub = w.first();
    if (sub == QLatin1String("deal")) {
        // Value and colour stand in pairs after the command: card 0 in words 1 and 2, card 2 in
        // words 5 and 6. A pair that is missing or not numeric skips its own card and leaves the
        // others alone.
        for (int i = 0; i < 5; ++i) {
            bool okV = false, okC = false;
            const int value = w.value(2 * i + 1).toInt(&okV);
            const int colour = w.value(2 * i + 2).toInt(&okC);
            if (okV && okC) _gameManager->dealCards(GameProperties::_numeUtl, i, value, colour);
        }
    } else if (sub == QLatin1String("draw")) {
        // Five characters are "draw" and its blank; the rest is handed on unsplit.
        _gameManager->drawCards(text.mid(5));
    } else if (sub == QLatin1String("rezultat")) {
        if (_handStartSeen) _gameManager->displayResult(w);
    } else if (sub == QLatin1String("rezumat")) {
        // The players are set up afresh first, because the summary then adds them and repeats
        // their moves.
        _gameManager->initPlayers();
        replaySummary(text);
    } else if (sub == QLatin1String("alaturaend")) {
        bool ok = false;
        const int pos = w.value(1).toInt(&ok);
        if (ok) _gameManager->alaturaEnd(pos, w.value(2));
    }
}

// Entries are " M. word ..." with a one-character marker M; the text is
// consumed from the front, as the server's own format cuts it.
void DisplayManager::replaySummary(const QString &line) {
    static const QString stop = QStringLiteral(". ");
    // A view, so that cutting from the front copies nothing even on a long line.
    QStringView t(line);
    // Cutting only shortens the text from the front: once no full stop and
    // blank are left, none will come back.
    bool stopsLeft = true;
    // Moves the next word out of the text. Without a blank the whole rest is the word, the text
    // becomes empty and the result is false, which tells the caller that nothing follows.
    auto cutWord = [&t](QStringView &word) {
        const qsizetype b = t.indexOf(QLatin1Char(' '));
        if (b < 0) {
            word = t;
            t = QStringView();
            return false;
        }
        word = t.left(b);
        t = t.mid(b + 1);
        return true;
    };
    // Each pass drops at least one character, so the loop ends on any input. It skips past the
    // next ". " and reads the word behind it; an unknown word is dropped and the search goes on
    // from there.
    while (t.size() > 1) {
        // Once a search has failed the flag spares the later ones, which would otherwise each scan
        // the whole rest again.
        const qsizetype p = stopsLeft ? t.indexOf(stop) : -1;
        stopsLeft = p >= 0;
        t = p < 0 ? t.mid(1) : t.mid(p + 2);
        QStringView entry;
        if (!cutWord(entry)) continue;
        if (entry == QLatin1String("eAici")) {
            QStringView name, score;
            if (!cutWord(name)) break;
            // The last entry may end with its score, so the player is added before the missing
            // blank ends the loop. A name with nothing after it ends the loop without adding
            // anyone.
            const bool more = cutWord(score);
            addPlayer(name.toString(), GameProperties::readScore(score.toString()));
            if (!more) break;
        } else if (entry == QLatin1String("nuEAici")) {
            QStringView name;
            const bool more = cutWord(name);
            removePlayer(name.toString());
            if (!more) break;
        } else if (entry == QLatin1String("mutare")) {
            // A move has no fixed number of words, so its end is found from the next entry's
            // marker. With no further marker the whole rest is the move.
            const qsizetype q = stopsLeft ? t.indexOf(stop) : -1;
            if (q < 0) {
                lastMove(t.toString());
                break;
            }
            // In "p raise 10 3. nuEAici q" the stop is at 12. Leaving out the marker and the blank
            // before it gives the first 10 characters, "p raise 10", and the text goes on from 11
            // with "3. nuEAici q", so the next pass finds that marker. The maximum with 0 covers a
            // stop too close to the front.
            const QString record = t.left(std::max<qsizetype>(0, q - 2)).toString();
            t = t.mid(std::max<qsizetype>(0, q - 1));
            lastMove(record);
        }
    }
}

void DisplayManager::sitDown(const QString &name, int seat) { _gameManager->sitDown(name, seat); }
void DisplayManager::getUpFromSeat(const QString &name) { _gameManager->getUpFromSeat(name); }
void DisplayManager::wantToPlay(const QString &name) { _gameManager->wantToPlay(name); }
void DisplayManager::sitOut(const QString &name) { _gameManager->sitOut(name); }
void DisplayManager::playerReady(const QString &name) { _gameManager->playerReady(name); }
void DisplayManager::activeChanged() { _gameManager->activeChanged(); }

void DisplayManager::updateLang() {
    _gameManager->updateLang();
    if (_chat) _chat->updateLang();
}

void DisplayManager::cleanUp() {
    // Runs while the links still stand, so an event sent during this clean-up is still handled;
    // they are cut afterwards.
    _gameManager->cleanUp();
    if (_chat) {
        _chat->cleanUp();
        disconnect(_chat, nullptr, this, nullptr);
        // Cuts the opposite direction, the two signals through which this object feeds and shows
        // the panel.
        disconnect(this, nullptr, _chat, nullptr);
    }
    if (_chatTap) disconnect(_chatTap, nullptr, this, nullptr);
    if (_menuTap) disconnect(_menuTap, nullptr, this, nullptr);
    disconnect(_gameManager, nullptr, this, nullptr);
}

void DisplayManager::toggleChat() {
    _chatVisible = !_chatVisible;
    // Reset on closing as well as on opening, so the count starts from the moment the panel was
    // last closed.
    _unread = 0;
    showUnread();
    emit chatVisibilityChanged(_chatVisible);
}

void DisplayManager::menuTapped() { sendGameData(QStringLiteral("toggleTabWindow 2")); }

void DisplayManager::build() {
    _chat = new joc::ChatManager;
    _chat->setPos(20, 255);
    _chat->setOpacity(0.7);
    // The panel starts hidden and is shown only through chatVisibilityChanged, which toggleChat()
    // emits.
    _chat->hide();
    _chat->setParentItem(this);
    // The panel is the context object, so this link ends with it. The lambda leaves out the
    // signal's second argument, as the panel has no use for the counted flag.
    connect(this, &DisplayManager::chatAdded, _chat, [this](const QString &line) { _chat->addToChat(line); });
    connect(this, &DisplayManager::chatVisibilityChanged, _chat, [this](bool shown) { _chat->setVisible(shown); });
    connect(_chat, &BaseWindow::gameEvent, this, [this](const GameEvent &e) {
        // Only texts to send are passed on from the panel; its other events stop here.
        if (e.type == GameEvent::Send_Data) sendSendData(e.data);
    });

    auto *icon = AssetClasses::create(QStringLiteral("ChatSpeakIcon"), this);
    icon->setSize(25, 25);
    icon->setPos(5, 390);
    // The touch area reaches over the open panel's lower left; stacked under
    // the panel, it leaves the panel's input and list their taps and still
    // takes those on the icon and on the panel's bare background.
    _chatTap = new HitArea(75, 75, this);
    _chatTap->setPos(5, 340);
    _chatTap->stackBefore(_chat);
    connect(_chatTap, &HitArea::clicked, this, &DisplayManager::toggleChat);

    // A plain text box that takes no taps, so they reach the icon's area.
    _unreadLabel = Util::createTextBox(17, 385, 30, 30, true, TextFormat(Fonts::Bold, 10, Qt::white, true), false,
                                       this);
    showUnread();

    // Three rows of a dot and a bar, at y 13, 20 and 27, draw the menu icon.
    for (int row = 0; row < 3; ++row) {
        const qreal y = 13 + row * 7;
        auto *dot = new QGraphicsRectItem(760, y, 3, 3, this);
        auto *bar = new QGraphicsRectItem(766, y, 20, 3, this);
        for (auto *r : {dot, bar}) {
            r->setPen(QPen(Qt::NoPen));
            r->setBrush(QColor(0xDD, 0xDD, 0xDD));
        }
    }
    // Created after the rectangles, so it lies above them among its siblings and takes the taps
    // meant for the icon.
    _menuTap = new HitArea(80, 80, this);
    _menuTap->setPos(730, 5);
    connect(_menuTap, &HitArea::clicked, this, &DisplayManager::menuTapped);
}
