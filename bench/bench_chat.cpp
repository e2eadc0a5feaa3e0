// Chat floods: chat lines per second from socket bytes into the chat panels,
// through the socket client's zero-byte framing and Base64, the line handler,
// the router and the chat, for a table in the middle of a hand and for the
// lobby. The bytes come in the pieces a socket delivers, one piece per turn of
// the event loop, with the panel hidden (as it starts) and shown. After the
// flood one state line: it must be applied once its bytes have been read.
// An optional argument sets the number of chat lines (200000).
#include "AcceptingServer.h"
#include "BenchLoop.h"
#include "LoopbackServers.h"
#include "TabWindow.h"
#include "TableSession.h"
#include "game/SocketManager.h"
#include "game/TableWords.h"
#include "game/joc/DisplayManager.h"
#include "game/joc/GameManager.h"
#include "game/joc/GameProperties.h"
#include "lobby/LobbyWindow.h"
#include "lobby/partide/DisplayManager.h"
#include "lobby/partide/PlayerManager.h"
#include "quarlixPoker.h"
#include "util/BuildSettings.h"
#include "util/GameView.h"
#include "util/Lang.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QStandardPaths>
#include <QTcpServer>
#include <cstdio>
#include <ctime>

namespace {
constexpr double GOAL = 50000;
constexpr qsizetype PIECE = 64 * 1024;

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

QByteArray floodBytes(int lines, const QString &stateLine) {
    QByteArray wire;
    for (int i = 0; i < lines; ++i)
        wire +=
            LoopbackServers::frame(QStringLiteral("chat bob%1: flood line %2 of the room").arg(i % 7).arg(i));
    return wire + LoopbackServers::frame(stateLine);
}

struct Run {
    double seconds = 0;
    double cpu = 0;
    bool inStep = false;
};

// Hands the bytes over piece by piece, one turn of the event loop after each;
// whether the state line held once the last byte was read.
Run feed(SocketManager *socket, const QByteArray &wire, const std::function<bool()> &stateApplied) {
    Run run;
    QElapsedTimer clock;
    const double cpuBefore = cpuSeconds();
    clock.start();
    for (qsizetype at = 0; at < wire.size(); at += PIECE) {
        socket->receiveBytes(wire.mid(at, PIECE));
        if (at + PIECE >= wire.size()) run.inStep = stateApplied();
        QCoreApplication::processEvents();
    }
    run.seconds = double(clock.nsecsElapsed()) / 1e9;
    run.cpu = cpuSeconds() - cpuBefore;
    return run;
}

void report(const char *what, int lines, const Run &run) {
    const double perSecond = lines / run.seconds;
    std::printf(
        "%s: %d chat lines in %.2f s (a core busy %.2f s): %.0f lines/s, state line applied as read: %s "
        "(goal >= %.0f lines/s and in step: %s)\n",
        what, lines, run.seconds, run.cpu, perSecond, run.inStep ? "yes" : "no", GOAL,
        perSecond >= GOAL && run.inStep ? "met" : "MISSED");
}

Run tableFlood(int lines, bool shown) {
    QGraphicsScene scene(0, 0, 800, 480);
    auto *router = new DisplayManager;
    scene.addItem(router);
    if (shown) router->toggleChat();
    TableWords words(router);
    SocketManager socket;
    QObject::connect(&socket, &SocketManager::gameEvent, [&](const GameEvent &e) {
        if (e.type == GameEvent::Data_Received) words.dispatch(e.data);
    });
    const QStringList names = {"me", "bob", "ana", "cid"};
    QByteArray start;
    for (const QString &l : TableSession::midHand(names))
        start += LoopbackServers::frame(l);
    socket.receiveBytes(start);
    QCoreApplication::processEvents();
    // The user's turn, then the server moves it on after the flood.
    const Run run = feed(&socket, floodBytes(lines, QStringLiteral("eLaMutare bob")),
                         [&] { return router->gameManager()->turn() == QLatin1String("bob"); });
    router->cleanUp();
    delete router;
    return run;
}

Run lobbyFlood(quarlixPoker *root, int lines, bool shown) {
    root->handleLine(QStringLiteral("openLobby LA LC 0"));
    auto *lobby = static_cast<LobbyWindow *>(root->screen(TabWindow::ROOM_WINDOW));
    if (!waitFor([&] { return lobby->socket()->isConnected(); }, 10000)) return {};
    lobby->socket()->receiveBytes(
        LoopbackServers::frame(QStringLiteral("auth ok <r><where><game>poker</game><room>7</room></where>"
                                              "<identity><login>player0</login></identity></r>")));
    QCoreApplication::processEvents();
    partide::DisplayManager *display = lobby->displayManager();
    if (shown) display->toggleChat();
    return feed(lobby->socket(), floodBytes(lines, QStringLiteral("eAici latecomer 500 x ro 1 0")),
                [&] { return display->playerManager()->player(QStringLiteral("latecomer")) != nullptr; });
}
} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    Lang::populateLang(Lang::EN_LANG);
    const int lines = argc > 1 ? QByteArray(argv[1]).toInt() : 200000;
    if (lines <= 0) return 1;

    GameProperties::parseXml(TableSession::authOk());
    report("table chat flood mid-hand, panel hidden", lines, tableFlood(lines, false));
    report("table chat flood mid-hand, panel shown", lines, tableFlood(lines, true));

    const AcceptingServer server;
    auto *root = new quarlixPoker;
    GameView view(root);
    view.resize(800, 480);
    view.show();
    root->handleLine(QStringLiteral("hideFrontpage"));
    QCoreApplication::processEvents();
    report("lobby chat flood, panel hidden", lines, lobbyFlood(root, lines, false));
    report("lobby chat flood, panel shown", lines, lobbyFlood(root, lines, true));
    return 0; // a missed goal is reported above, not a failure of the run
}
