// A soak of the real client against bots on the stand-in: 300 hands played by
// taps, leaving and rejoining the table through the lobby every 25 hands, and
// once after the stand-in closed the table's connection at a random moment.
// Prints the resident memory at each rejoin; the growth from the second
// rejoin to the last must stay under 5 MB (the table screen is new at each
// rejoin, while the table chat keeps its lines by design). The stand-in runs
// in the same process, so its memory counts too.
#include "../tests/journey/Journey.h"

#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <cstdio>

namespace {
double residentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}
} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int hands = argc > 1 ? std::max(50, atoi(argv[1])) : 300;
    Journey j;
    j.fastReady = true;
    j.botDelayMs = 40;
    // Memory over many hands: the showdown's pause only stretches the run.
    j.showdownMs = 0;
    if (!j.startStandin()) return 1;
    // The soak is about the client's memory, not the user's luck.
    j.standin->site()->account(QStringLiteral("demo"))->points = 100000000;
    if (!j.startClient() || !j.passwordLogin("demo", "demo1234") || !j.goPlay() || !j.seated()) {
        std::fprintf(stderr, "bench_soak: %s\n", qPrintable(j.error));
        return 1;
    }
    // One hand in the middle of the run ends with the server closing the connection.
    const int dropAt = 25 * (1 + int(QRandomGenerator::global()->bounded(quint32(hands / 25 - 1)))) + 10;
    QList<double> atRejoin;
    bool dropped = false;
    for (int played = 0; played < hands;) {
        if (!dropped && played == dropAt) {
            dropped = true;
            if (!j.serverDrop() || !j.rejoin()) break;
            atRejoin.append(residentMb());
            std::printf("rejoined after the server's close: %lld items in the scene (no goal: for scale)\n",
                        static_cast<long long>(j.scene()->items().size()));
            continue;
        }
        if (!j.playHand()) break;
        ++played;
        if (played % 25 == 0 && played < hands) {
            if (!j.leaveTable() || !j.rejoin()) break;
            atRejoin.append(residentMb());
            std::printf("rejoin after %d hands: %lld items in the scene (no goal: for scale)\n", played,
                        static_cast<long long>(j.scene()->items().size()));
        }
    }
    const bool finished = j.error.isEmpty();
    if (!finished) std::fprintf(stderr, "bench_soak: %s\n", qPrintable(j.error));
    QStringList figures;
    for (double mb : atRejoin)
        figures << QString::number(mb, 'f', 1);
    const double growth = atRejoin.size() >= 2 ? atRejoin.last() - atRejoin[1] : 0;
    std::printf(
        "soak: %d hands ended, %lld rejoins (one after a server close); resident MB at each rejoin: %s; "
        "growth from the 2nd rejoin to the last %.1f MB (goal growth < 5 MB: %s)\n",
        j.handsEnded(), static_cast<long long>(atRejoin.size()), qPrintable(figures.join(' ')), growth,
        growth < 5.0 ? "met" : "MISSED");
    j.stop();
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed memory back for a while: this build looks for
    // reports, the normal build for growth.
    return finished ? 0 : 1;
#else
    return finished && growth < 5.0 ? 0 : 1;
#endif
}
