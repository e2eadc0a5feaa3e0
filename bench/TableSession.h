/*
 * Builds scripted poker lines as plain text without framing; callers wrap each one with
 * LoopbackServers::frame before handing it to a socket. A long session is seated() once and then
 * appendHand() for each hand onto the same list, while midHand() seats the players itself and
 * stops with the hand still open. The functions are static and share no state, so the same names
 * and hand number give the same lines.
 */
#pragma once

#include <QString>
#include <QStringList>

// Server lines of a table as the socket server sends them: the auth reply,
// seated players and whole hands of five-card draw.
class TableSession {
public:
    // The login is me, so a caller that wants names[0] to be the user puts me first in its list.
    static QString authOk() {
        return QStringLiteral(
            "auth ok <r><where><game>poker</game><room>3</room></where><identity><login>me</login>"
            "<id>7</id><time>0</time><hash>x</hash></identity><content><game><nr>12</nr>"
            "<access>0</access><timeout>20</timeout><rated>1</rated><parameters>10</parameters>"
            "</game></content></r>");
    }

    static QStringList seated(const QStringList &names, int score) {
        QStringList out = {QStringLiteral("gazda bob")};
        // The list position becomes the iaLoc number: bob in {me, bob, ana, cid} gets 1.
        for (int i = 0; i < names.size(); ++i)
            out << QStringLiteral("alatura %1 %2").arg(names[i]).arg(score)
                << QStringLiteral("iaLoc %1 %2").arg(names[i]).arg(i);
        return out;
    }

    // One hand among the seated players, from the readiness to the winners.
    static void appendHand(QStringList &out, const QStringList &names, int hand) {
        // Needs at least two names, for the bet and the raise below. Four names make 40 lines, or
        // 41 when hand divides by 10 and the chat line joins in.
        for (const QString &n : names)
            out << "gata " + n;
        out << (hand % 2 ? QStringLiteral("incepe") : QStringLiteral("indicatie aInceput"));
        out << QStringLiteral("indicatie deal 14 0 14 1 13 2 9 3 4 0");
        for (const QString &n : names)
            out << "eLaMutare " + n << "mutare " + n + " open 10";
        for (const QString &n : names)
            out << "eLaMutare " + n << "mutare " + n + " draw 2";
        out << QStringLiteral("indicatie draw 13 0 2 2");
        out << "eLaMutare " + names[0] << "mutare " + names[0] + " bet 20";
        out << "eLaMutare " + names[1] << "mutare " + names[1] + " raise 20";
        // Adds nothing for two players; names[0] still has to call the raise.
        for (int i = 2; i < names.size(); ++i)
            out << "eLaMutare " + names[i] << "mutare " + names[i] + " call";
        out << "eLaMutare " + names[0] << "mutare " + names[0] + " call";
        QString result = QStringLiteral("indicatie rezultat");
        for (const QString &n : names)
            result += " " + n + " 12 0 12 1 7 2 7 3 5 0";
        out << result;
        // Hand 5 is split between the first two names; hand 7 among four goes to names[3].
        if (hand % 5 == 0)
            out << "split " + names[0] + " " + names[1];
        else
            out << "castiga " + names[hand % names.size()];
        for (const QString &n : names)
            out << "rating " + n + " 100000";
        if (hand % 10 == 0) out << QStringLiteral("chat bob: nice hand");
        out << QStringLiteral("ping");
    }

    // The middle of a hand: the betting phase on the user's turn, every
    // player having opened and drawn, bets on the piles.
    static QStringList midHand(const QStringList &names) {
        // Needs at least three names, since names[2] calls below.
        QStringList out = seated(names, 100000);
        for (const QString &n : names)
            out << "gata " + n;
        out << QStringLiteral("incepe") << QStringLiteral("indicatie deal 14 0 14 1 13 2 9 3 4 0");
        for (const QString &n : names)
            out << "mutare " + n + " open 10";
        for (const QString &n : names)
            out << "mutare " + n + " draw 1";
        out << "mutare " + names[1] + " bet 40"
            << "mutare " + names[2] + " call";
        out << "eLaMutare " + names[0];
        return out;
    }
};
