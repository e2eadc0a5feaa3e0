/*
 * Splits a server line at its blanks and lets the first word choose a call on the router or a
 * signal. The other words are taken by position, and a missing one reads as an empty string. Free
 * text, such as chat, is cut from the raw line instead, so its own blanks survive. A word that
 * matches no branch is ignored.
 */
#include "game/TableWords.h"

#include "game/joc/GameProperties.h"
#include "game/joc/DisplayManager.h"
#include "util/Lang.h"

#include <QStringList>
#include <cmath>

namespace {

// "chat hello all" gives "hello all"; a line without a blank gives an empty string.
QString afterFirstBlank(const QString &text) {
    const int b = text.indexOf(QLatin1Char(' '));
    return b < 0 ? QString() : text.mid(b + 1);
}

} // namespace

// The router is held by plain pointer and not deleted here, so it must outlive the last
// dispatch().
TableWords::TableWords(DisplayManager *router, QObject *parent) : QObject(parent), _router(router) {}

void TableWords::dispatch(const QString &text) {
    // The list has at least one entry even for an empty line, so first() is valid. Two blanks in a
    // row yield an empty word and shift the positions after it.
    const QStringList w = text.split(QLatin1Char(' '));
    const QString &word = w.first();
    const QString me = GameProperties::_numeUtl;
    auto attention = [](const QString &name, const char *key) {
        return Lang::getLang(QStringLiteral("framework_game_table_attention_message")) + name +
               Lang::getLang(QLatin1String(key));
    };

    if (word == QLatin1String("alatura")) {
        const QString name = w.value(1);
        _router->addPlayer(name, GameProperties::readScore(w.value(2)));
        // The user's own arrival is not announced in the chat.
        if (name != me) _router->displayChatMessage(attention(name, "framework_game_table_has_joined_game_message"));
    } else if (word == QLatin1String("pleaca")) {
        const QString name = w.value(1);
        _router->removePlayer(name);
        _router->displayChatMessage(attention(name, "framework_game_table_has_left_message"));
    } else if (word == QLatin1String("gazda")) {
        _router->showGameHost(w.value(1));
    } else if (word == QLatin1String("gata")) {
        _router->playerReady(w.value(1));
    } else if (word == QLatin1String("eLaMutare")) {
        _router->currentTurn(w.value(1));
    } else if (word == QLatin1String("incepe") || word == QLatin1String("reincepe")) {
        _router->gameStart();
    } else if (word == QLatin1String("parametrii")) {
        // Takes the second argument and skips the first: "parametrii a 30" stores "30", as text.
        GameProperties::_timeout = w.value(2);
    } else if (word == QLatin1String("mutare")) {
        _router->lastMove(afterFirstBlank(text));
    } else if (word == QLatin1String("chat")) {
        _router->displayChatMessage(afterFirstBlank(text));
    } else if (word == QLatin1String("castiga")) {
        _router->gameWinner(w.value(1));
    } else if (word == QLatin1String("split")) {
        // Cuts off the five letters of the word but keeps the blank: "split ana dan" passes on "
        // ana dan".
        _router->gameDraw(text.mid(5));
    } else if (word == QLatin1String("rating")) {
        const QString name = w.value(1);
        const double score = GameProperties::readScore(w.value(2));
        // A score that is no number leaves the player's points as they were.
        if (!std::isnan(score)) _router->updateScore(name, score);
        // An empty own name must not match a rating line that lacks a name. The word goes out
        // unparsed, even if it is no number, so the receiver has to check it.
        if (!me.isEmpty() && name == me) emit myRating(w.value(2));
    } else if (word == QLatin1String("rezumat")) {
        // Here the whole line goes on, first word included, unlike the branch below.
        _router->messageFromServer(text);
    } else if (word == QLatin1String("indicatie")) {
        // The game starts before the message is shown, and the message is passed on in either
        // case.
        if (w.value(1) == QLatin1String("aInceput")) _router->gameStart();
        _router->messageFromServer(afterFirstBlank(text));
    } else if (word == QLatin1String("ping")) {
        emit ping();
    } else if (word == QLatin1String("spectator")) {
        // The extra word moves the arguments along by one: name at 2, points at 3.
        if (w.value(1) == QLatin1String("alatura"))
            _router->addPlayer(w.value(2), GameProperties::readScore(w.value(3)), true);
        else if (w.value(1) == QLatin1String("pleaca"))
            _router->removePlayer(w.value(2), true);
    } else if (word == QLatin1String("deconecteaza")) {
        // Without a key the signal carries an empty string, which the table screen takes as no
        // message of its own.
        emit disconnectRequested(w.value(1));
    } else if (word == QLatin1String("iaLoc")) {
        // toInt() returns 0 for a word that is no number, which could pass for a seat; with the
        // flag, "iaLoc ana x" is dropped.
        bool ok = false;
        const int seat = w.value(2).toInt(&ok);
        if (ok) _router->sitDown(w.value(1), seat);
    } else if (word == QLatin1String("lasaLoc")) {
        _router->getUpFromSeat(w.value(1));
    } else if (word == QLatin1String("start_playing")) {
        _router->wantToPlay(w.value(1));
    } else if (word == QLatin1String("sit_out")) {
        _router->sitOut(w.value(1));
    } else if (word == QLatin1String("iaLocError")) {
        _router->displayChatMessage(IA_LOC_ERROR_TEXT);
    }
}
