/*
 * Supplies fixed server lines that tests can feed to the lobby. The lists share names and table
 * numbers, so they describe one consistent room: changing a name in one place means changing it in
 * the others.
 */
#pragma once

#include <QString>
#include <QStringList>

// Server words of a small room for the lobby's tests and pictures.
namespace LobbyScript {

// The three values are filled in by a single arg() call, so a "%2" inside a login is kept as text.
// The login is padded with a blank on both sides.
inline QString authOk(const QString &login = QStringLiteral("alice"),
                      const QString &room = QStringLiteral("7"),
                      const QString &game = QStringLiteral("poker")) {
    return QStringLiteral(
               "auth ok <r><where><game>%3</game><room>%2</room></where>"
               "<identity><login> %1 </login><id>1</id><time>0</time><hash>h</hash></identity></r>")
        .arg(login, room, game);
}

// Players before tables, so the seat badges take real levels.
inline QStringList players() {
    // The lines differ in length on purpose of coverage: after the country, alice, bob and Eve
    // have two numbers, dan and zed one, Carol none.
    return {QStringLiteral("eAici alice 1500 x ro 3 1"), QStringLiteral("eAici bob 250 x us 2 2"),
            QStringLiteral("eAici Carol 120000 x de"),   QStringLiteral("eAici dan 99999 x fr 5"),
            QStringLiteral("eAici Eve 40 x it 1 1"),     QStringLiteral("eAici zed 700 x ro 4")};
}

// Tables come before the lines that refer to them. Table 12 gets two names, 13 one and 16 three,
// while 14, 15 and 17 get none.
inline QStringList sixTables() {
    return {QStringLiteral("creeaza 12 0 30 t 100"), QStringLiteral("creeaza 13 1 20 f 50"),
            QStringLiteral("creeaza 14 0 15 t 0"),   QStringLiteral("creeaza 15 0 30 f 2000"),
            QStringLiteral("creeaza 16 0 45 t 10"),  QStringLiteral("creeaza 17 1 30 t 500"),
            QStringLiteral("alatura 12 bob"),        QStringLiteral("alatura 12 Carol"),
            QStringLiteral("alatura 13 dan"),        QStringLiteral("alatura 16 alice"),
            QStringLiteral("alatura 16 Eve"),        QStringLiteral("alatura 16 zed")};
}

inline QStringList chat() {
    // Covers different shapes: plain speech, a braced template, markup characters, a slash command
    // and a line without a colon.
    return {QStringLiteral("chat bob: hello everyone"),
            QStringLiteral("chat [system]: {server_message_won_pot,bob,250}"),
            QStringLiteral("chat Carol: <b>not bold</b> & friends"),
            QStringLiteral("chat bob: /status away"),
            QStringLiteral("chat IMPORTANT: the room closes at midnight"),
            QStringLiteral("chat just words"),
            QStringLiteral("chat Dealer: a dealer line")};
}

} // namespace LobbyScript
