// The web client goes with the application object: its network thread, left
// running past it, handled a socket's last events with the application gone.
// Its own program, since the application object must be made and dropped here.
#include "TestWaits.h"
#include "util/WebClient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <cstdio>

namespace {
// Threads of this process that run a network access manager's requests.
int networkThreads() {
    int count = 0;
    const QStringList tasks =
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("QNetworkAccess")) ++count;
    }
    return count;
}
} // namespace

int main(int argc, char **argv) {
    {
        QCoreApplication app(argc, argv);
        // A site that answers and keeps the connection open.
        QTcpServer site;
        if (!site.listen(QHostAddress::LocalHost)) return 1;
        QObject::connect(&site, &QTcpServer::newConnection, &site, [&site] {
            QTcpSocket *socket = site.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
            });
        });
        bool answered = false;
        WebClient::instance().get(QStringLiteral("http://127.0.0.1:%1/").arg(site.serverPort()), {}, &app,
                                  [&answered](bool ok, const QString &) { answered = ok; });
        const QDeadlineTimer replyDeadline(GENEROUS_WAIT_MS);
        while (!answered && !replyDeadline.hasExpired())
            app.processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (!answered) {
            std::fprintf(stderr, "FAIL: no reply from the site\n");
            return 1;
        }
        if (networkThreads() == 0) {
            std::fprintf(stderr, "FAIL: no network thread seen: nothing here to check\n");
            return 1;
        }
    }
    // The thread ends as the application object goes; it may take a moment to leave.
    const QDeadlineTimer deadline(GENEROUS_WAIT_MS);
    while (networkThreads() > 0 && !deadline.hasExpired())
        QThread::msleep(10);
    if (networkThreads() > 0) {
        std::fprintf(stderr, "FAIL: the network thread outlived the application object\n");
        return 1;
    }
    std::printf("PASS: the network thread went with the application object\n");
    return 0;
}
