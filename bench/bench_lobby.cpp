// The lobby of a busy room, drawn through the entry object and the window at
// 1280 x 720: a room of 100 tables and 500 players online built from server
// words up to its first painted frame, and the frames of a carousel drag.
#include "AcceptingServer.h"
#include "BenchLoop.h"
#include "TabWindow.h"
#include "game/SocketManager.h"
#include "lobby/LobbyWindow.h"
#include "lobby/partide/DisplayManager.h"
#include "lobby/partide/TableManager.h"
#include "quarlixPoker.h"
#include "util/BuildSettings.h"
#include "util/GameView.h"
#include "util/Lang.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTcpServer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {
// Gives 916 words: 1 auth line, 500 players, 100 tables, 295 seatings and 20 chat lines. The auth
// line has to come from here because AcceptingServer sends nothing.
QStringList roomWords() {
    QStringList words;
    words << QStringLiteral("auth ok <r><where><game>poker</game><room>7</room></where>"
                            "<identity><login>player0</login></identity></r>");
    for (int i = 0; i < 500; ++i)
        words << QStringLiteral("eAici player%1 %2 x ro %3 %4").arg(i).arg(100 * i).arg(1 + i % 8).arg(i % 3);
    for (int t = 0; t < 100; ++t) {
        words << QStringLiteral("creeaza %1 %2 30 t %3")
                     .arg(100 + t)
                     .arg(t % 4 == 0 ? 1 : 0)
                     .arg(10 * (t % 30));
        // Tables seat 0 to 6 players. The % 499 plus 1 keeps player0, the user, out of every seat.
        // Table t takes numbers from t * 5 on, and a table with six runs into the next one's
        // range, but that next table has t % 7 == 0 and seats nobody, so no player sits twice.
        for (int s = 0; s < t % 7; ++s)
            words << QStringLiteral("alatura %1 player%2").arg(100 + t).arg(1 + (t * 5 + s) % 499);
    }
    for (int i = 0; i < 20; ++i)
        words << QStringLiteral("chat player%1: hello from the room %2").arg(i).arg(i);
    return words;
}
} // namespace

int main(int argc, char **argv) {
    // Must precede QApplication, which picks its platform plugin when constructed; a value already
    // set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    Lang::populateLang(Lang::EN_LANG);
    // Its constructor points the socket settings at itself, so it has to exist before openLobby
    // and outlive the connections.
    const AcceptingServer server;

    auto *root = new quarlixPoker;
    GameView view(root);
    view.resize(1280, 720);
    view.show();
    root->handleLine(QStringLiteral("hideFrontpage"));
    QCoreApplication::processEvents();
    const QStringList words = roomWords();

    std::vector<double> build;
    double cold = 0;
    for (int run = 0; run < 8; ++run) {
        root->handleLine(QStringLiteral("openLobby LA LC 0"));
        auto *lobby = static_cast<LobbyWindow *>(root->screen(TabWindow::ROOM_WINDOW));
        // Words come once the connection stands, as from the server.
        while (!lobby->socket()->isConnected())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // Deletions deferred so far run here, so their cost stays out of the timed part.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QElapsedTimer clock;
        clock.start();
        // The words go straight to the lobby, so framing and Base64 decoding are not in the
        // figure.
        for (const QString &w : words)
            lobby->onData(w);
        QCoreApplication::processEvents(); // the list lays itself out once, then the frame is painted
        // repaint() paints before it returns, so the clock read next includes the whole frame.
        view.viewport()->repaint();
        const double ms = clock.nsecsElapsed() / 1e6;
        // The first run is reported on its own; the median is the fourth smallest of the other
        // seven.
        if (run == 0)
            cold = ms;
        else
            build.push_back(ms);
    }
    std::printf("room of 100 tables and 500 players, %lld words to the first frame at 1280x720: "
                "median %.2f ms, first %.2f ms (goal median < 50 ms: %s)\n",
                static_cast<long long>(words.size()), median(build), cold,
                median(build) < 50 ? "met" : "MISSED");

    // The drag runs on the room left by the last build.
    auto *lobby = static_cast<LobbyWindow *>(root->screen(TabWindow::ROOM_WINDOW));
    partide::TableManager *carousel = lobby->displayManager()->tableManager();
    carousel->down();
    carousel->down();
    QCoreApplication::processEvents();
    // Pending painting is finished here so that the first drag frame is not charged for it.
    view.viewport()->repaint();
    std::vector<double> frames;
    carousel->pressAt(400);
    for (int i = 0; i < 300; ++i) {
        // Starts at 400, where the press was, then swings 40 either way about every 94 frames
        // while drifting left by 0.2 a frame, 59.8 by the last.
        const qreal pointer = 400 - 40 * std::sin(i / 15.0) - i * 0.2;
        QElapsedTimer clock;
        clock.start();
        carousel->moveTo(pointer);
        QCoreApplication::processEvents(); // the moved cards' region is repainted
        frames.push_back(clock.nsecsElapsed() / 1e6);
    }
    carousel->release();
    const double dragMedian = median(frames);
    std::printf(
        "carousel drag frame at 1280x720, %zu frames: median %.3f ms, p90 %.3f ms (goal median <= 2 ms: "
        "%s)\n",
        frames.size(), dragMedian,
        [&] {
            // Sorts a copy, leaving frames in time order; for 300 samples the index is 270.
            std::vector<double> v = frames;
            std::sort(v.begin(), v.end());
            return v[v.size() * 9 / 10];
        }(),
        dragMedian <= 2.0 ? "met" : "MISSED");
    // A missed goal shows only in the printed text; the exit status stays 0.
    return 0;
}
