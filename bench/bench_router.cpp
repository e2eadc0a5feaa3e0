// Server lines per second as the table takes them: a long recorded session
// (many hands) as raw bytes through the socket client's zero-byte framing,
// the Base64 and UTF-8 steps and the table screen's line handler (the words,
// the router and the hand logic). Then, for comparison, a shorter session
// over a loopback socket to a table screen whose views are built.
#include "BenchLoop.h"
#include "LoopbackServers.h"
#include "TableSession.h"
#include "game/GameWindow.h"
#include "game/SocketManager.h"
#include "game/TableWords.h"
#include "game/joc/DisplayManager.h"
#include "game/joc/GameProperties.h"
#include "util/Lang.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QStandardPaths>
#include <cstdio>

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    Lang::populateLang(Lang::EN_LANG);
    const QStringList names = {"me", "bob", "ana", "cid"};
    auto sessionBytes = [&](int hands, qsizetype &lines) {
        QStringList session = TableSession::seated(names, 100000);
        for (int h = 0; h < hands; ++h)
            TableSession::appendHand(session, names, h);
        QByteArray wire;
        for (const QString &l : session)
            wire += LoopbackServers::frame(l);
        lines = session.size();
        return wire;
    };

    // The goal: the socket client's framing handed the raw bytes in the
    // pieces a socket delivers, each message decoded and handed to the table
    // screen's line handler (words, router, hand logic; the table not built).
    GameProperties::parseXml(TableSession::authOk());
    const int hands = 12000;
    qsizetype lines = 0;
    const QByteArray wire = sessionBytes(hands, lines);
    SocketManager client;
    DisplayManager router;
    TableWords words(&router);
    qsizetype received = 0;
    QObject::connect(&client, &SocketManager::gameEvent, [&](const GameEvent &e) {
        if (e.type != GameEvent::Data_Received) return;
        ++received;
        words.dispatch(e.data);
    });
    QElapsedTimer clock;
    clock.start();
    constexpr qsizetype Piece = 64 * 1024;
    for (qsizetype at = 0; at < wire.size(); at += Piece)
        client.receiveBytes(wire.mid(at, Piece));
    const qint64 ns = clock.nsecsElapsed();
    if (received != lines) return 1;
    const double perSecond = double(lines) / (double(ns) / 1e9);
    std::printf(
        "router: %lld lines (%.1f MB framed), %d hands through framing, decoding and the table's line "
        "handler in %.1f ms: %.0f lines/s (goal >= 500000 lines/s: %s)\n",
        static_cast<long long>(lines), wire.size() / 1e6, hands, double(ns) / 1e6, perSecond,
        perSecond >= 500000 ? "met" : "MISSED");

    // For comparison: the same kind of session over a loopback socket to a
    // table screen in a scene, whose seats, chips and chat lines are built
    // (not drawn) as the lines arrive.
    LoopbackServers servers;
    servers.installAsSite();
    QGraphicsScene scene(0, 0, 800, 480);
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    auto *table = new GameWindow(QStringLiteral("A1"), QStringLiteral("C1"));
    scene.addItem(table);
    if (!waitFor([&] { return servers.authReceived(); }, 10000)) return 1;
    servers.send(LoopbackServers::frame(TableSession::authOk()));
    if (!waitFor([&] { return table->authOK(); }, 10000)) return 1;
    const int tableHands = 300;
    qsizetype tableLines = 0;
    const QByteArray tableWire = sessionBytes(tableHands, tableLines);
    qsizetype arrived = 0;
    QObject::connect(table->socket(), &SocketManager::gameEvent, [&](const GameEvent &e) {
        if (e.type == GameEvent::Data_Received) ++arrived;
    });
    clock.restart();
    servers.send(tableWire);
    if (!waitFor([&] { return arrived >= tableLines; }, 120000)) return 1;
    const qint64 tableNs = clock.nsecsElapsed();
    std::printf(
        "router with the table built: %lld lines, %d hands over a loopback socket in %.1f ms: %.0f lines/s "
        "(no goal: for scale)\n",
        static_cast<long long>(tableLines), tableHands, double(tableNs) / 1e6,
        double(tableLines) / (double(tableNs) / 1e9));
    table->closeConnections();
    table->cleanUp();
    delete table;
    return 0; // a missed goal is reported above, not a failure of the run
}
