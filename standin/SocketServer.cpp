#include "SocketServer.h"

#include "LineConnection.h"
#include "Lobby.h"
#include "PokerTable.h"
#include "Site.h"

#include <QPointer>

SocketServer::SocketServer(Site *site, QObject *parent) : QObject(parent), _site(site) {
    connect(&_server, &QTcpServer::newConnection, this, &SocketServer::onNewConnection);
}

bool SocketServer::listen(quint16 port) {
    return _server.listen(QHostAddress::LocalHost, port);
}

void SocketServer::onNewConnection() {
    while (QTcpSocket *socket = _server.nextPendingConnection()) {
        auto *conn = new LineConnection(socket, this);
        connect(conn, &LineConnection::authLine, this,
                [this, conn](const QString &a, const QString &c) { onAuth(conn, a, c); });
        connect(conn, &LineConnection::closed, conn, &QObject::deleteLater);
    }
}

void SocketServer::onAuth(LineConnection *conn, const QString &a, const QString &c) {
    Site::Ticket ticket;
    Site::Account *account = nullptr;
    if (_site->redeem(a, c, &ticket)) account = _site->account(ticket.login);
    const Site::Room *room = account ? _site->room(ticket.room) : nullptr;
    if (!room) {
        conn->closeAfter(QStringLiteral("auth error"));
        return;
    }
    const QString login = account->login;
    if (ticket.table < 0) {
        QPointer<Lobby> lobby = room->lobby;
        Lobby::Presence who;
        who.name = login;
        who.points = account->points;
        who.level = account->level;
        who.country = Site::countryCode(account->country);
        who.kind = 1;
        who.sink = conn;
        lobby->addHuman(who);
        connect(conn, &LineConnection::lineReceived, lobby,
                [lobby, login, conn](const QString &line) { lobby->handleLine(login, conn, line); });
        connect(conn, &LineConnection::closed, lobby,
                [lobby, login, conn] { lobby->removeHuman(login, conn); });
        return;
    }
    QPointer<PokerTable> table = _site->table(ticket.table);
    if (!table) {
        conn->closeAfter(QStringLiteral("auth error"));
        return;
    }
    conn->sendLine(table->authReply(login));
    table->addHuman(login, account->points, conn, ticket.wantSeat);
    connect(conn, &LineConnection::lineReceived, table,
            [table, login, conn](const QString &line) { table->handleLine(login, conn, line); });
    connect(conn, &LineConnection::closed, table, [table, login, conn] { table->removeHuman(login, conn); });
}
