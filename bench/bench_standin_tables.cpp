// The stand-in serving 50 table connections at once, each at its own table
// with two bots, every hand played at bot speed: the share of one core the
// stand-in uses, measured from its process times over 30 s.
#include "util/Base64.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>
#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {
// Makes the asynchronous request a blocking call: the nested loop runs until finished is emitted,
// and sockets and timers of this process are served meanwhile. A failed request emits finished too
// and returns whatever body arrived, possibly an empty one.
QString post(QNetworkAccessManager &net, const QString &url, const QUrlQuery &form) {
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QNetworkReply *reply = net.post(request, form.toString(QUrl::FullyEncoded).toUtf8());
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // Deletion waits for an event loop to run again, so the reply can still be read on the next
    // line.
    reply->deleteLater();
    return QString::fromUtf8(reply->readAll());
}

// Takes the text of the first such element that holds no nested tag, or an empty string when there
// is none: with "<a>5</a><c>7</c>" and "c" it gives "7".
QString element(const QString &xml, const QString &name) {
    return QRegularExpression(QStringLiteral("<%1>([^<]*)</%1>").arg(name)).match(xml).captured(1);
}

// User plus system time since the process started, from the 14th and 15th fields of its stat line,
// which count clock ticks. At 100 ticks a second, 250 and 50 ticks make 3 s. Gives 0 when the
// process cannot be read.
double cpuSeconds(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> f = stat.readAll().split(' ');
    return f.size() > 15 ? (f[13].toDouble() + f[14].toDouble()) / double(sysconf(_SC_CLK_TCK)) : 0;
}

// A client that plays every turn the simple way: open, keep its cards, check or call.
class Player : public QObject {
public:
    Player(quint16 port, const QString &a, const QString &c, int *hands) : _hands(hands) {
        connect(&_socket, &QTcpSocket::readyRead, this, &Player::read);
        // Captured by value, because the connection is made after the constructor has returned and
        // its references are gone.
        connect(&_socket, &QTcpSocket::connected, this, [this, a, c] {
            _socket.write(QStringLiteral("auth %1 %2\n").arg(a, c).toLatin1() + QByteArray(1, '\0'));
        });
        _socket.connectToHost(QHostAddress::LocalHost, port);
    }

private:
    // Frames end in a zero byte. Only the auth line above goes out as plain text; everything sent
    // from here is Base64.
    void send(const QString &line) {
        _socket.write(Base64::Encode(line).toLatin1() + "\n" + QByteArray(1, '\0'));
    }
    // TCP may split or join frames, so bytes collect in _in and only those up to a zero byte are
    // taken. A frame whose second half has not arrived stays there for the next readyRead.
    void read() {
        _in.append(_socket.readAll());
        qsizetype end;
        while ((end = _in.indexOf('\0')) >= 0) {
            const QString line = Base64::Decode(QString::fromLatin1(_in.left(end)));
            _in.remove(0, end + 1);
            handle(line.split(' '));
        }
    }
    // The split yields at least one word even for an empty line, so w[0] exists; value() gives an
    // empty string for a missing word.
    void handle(const QStringList &w) {
        const QString &word = w[0];
        if (word == "auth" && w.value(1) == "ok")
            _me = element(w.join(' '), "login");
        else if (word == "iaLoc" && w.value(1) == _me)
            send("gata");
        else if (word == "castiga" || word == "split") {
            ++*_hands;
            // With this as its context, the timer is dropped if the player is destroyed within the
            // 500 ms.
            QTimer::singleShot(500, this, [this] { send("gata"); });
        } else if (word == "incepe") {
            _phase = 0;
            _current = 0;
            _due = 0;
        } else if (word == "mutare" && w.size() > 2) {
            // State follows the moves the server reports, not those sent. After a bet by bob _due
            // is 1, the next turn answers with a call, and only the report of that call sets _due
            // back to 0.
            if (w[2] == "open") _current = w.value(3).toLongLong();
            if (w[2] == "bet" || w[2] == "raise") _due = 1;
            if (w[1] == _me && (w[2] == "call" || w[2] == "check")) _due = 0;
            if (w[1] == _me && w[2] == "open") _phase = 1;
            if (w[1] == _me && w[2] == "draw") _phase = 2;
        } else if (word == "eLaMutare" && w.value(1) == _me) {
            if (_phase == 0)
                send(QStringLiteral("mutare open %1").arg(_current ? _current : 10));
            else if (_phase == 1)
                send("mutare draw 0 ");
            else
                send(_due ? "mutare call" : "mutare check");
        }
    }
    QTcpSocket _socket;
    QByteArray _in;
    QString _me;
    // 0 until the server reports this player's own open, 1 until it reports its own draw, then 2
    // until the next incepe.
    int _phase = 0;
    qint64 _current = 0;
    int _due = 0;
    int *_hands;
};
} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QProcess standin;
    standin.setProgram(QStringLiteral(STANDIN_EXE));
    standin.setArguments({"--site-port", "0", "--payment-port", "0", "--static-port", "0", "--help-port", "0",
                          "--socket-port", "0", "--invite-delay", "0"});
    standin.start();
    if (!standin.waitForStarted(5000)) {
        std::fprintf(stderr, "bench_standin_tables: cannot start the stand-in\n");
        return 1;
    }
    QString ready;
    QElapsedTimer wait;
    wait.start();
    // Output may come in pieces, so it is gathered until "ready" appears. A silence of one second
    // ends the wait early, as does the limit of 10 s.
    while (!ready.contains("ready") && wait.elapsed() < 10000 && standin.waitForReadyRead(1000))
        ready += QString::fromUtf8(standin.readAllStandardOutput());
    // The dot does not match a line break, so both port numbers must stand on one line.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("site (\\d+).*socket (\\d+)")).match(ready);
    if (!m.hasMatch()) {
        std::fprintf(stderr, "bench_standin_tables: the stand-in did not start\n");
        return 1;
    }
    const QString site = QStringLiteral("http://127.0.0.1:%1/mobile/").arg(m.captured(1));
    const quint16 socketPort = quint16(m.captured(2).toUInt());

    QNetworkAccessManager net;
    QUrlQuery login;
    login.addQueryItem("email", "demo");
    login.addQueryItem("password", "demo1234");
    const QString cid = post(net, site + "login", login).mid(4);
    // Declared before the players, which hold a pointer to it, so it is destroyed after them.
    int hands = 0;
    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < 50; ++i) {
        QUrlQuery f;
        for (const auto &[k, v] : {std::pair{"cid", cid},
                                   {"camera", "1"},
                                   {"numarJoc", "-1"},
                                   {"tp", "0"},
                                   {"tm", "20"},
                                   {"rated", "0"},
                                   {"clr", "10"},
                                   {"gameName", "poker"}})
            f.addQueryItem(k, v);
        // Players made in earlier rounds already connect and play while this call blocks.
        const QString reply = post(net, site + "open-game", f);
        players.push_back(
            std::make_unique<Player>(socketPort, element(reply, "a"), element(reply, "c"), &hands));
    }
    auto runFor = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    runFor(8000); // bots join and the first hands start
    const double cpu0 = cpuSeconds(standin.processId());
    const int hands0 = hands;
    QElapsedTimer clock;
    clock.start();
    runFor(30000);
    const double seconds = clock.elapsed() / 1000.0;
    // Divides by the time really elapsed: 2.4 s of processor time over 30 s gives 8 %.
    const double share = (cpuSeconds(standin.processId()) - cpu0) / seconds * 100.0;
    std::printf("stand-in, 50 table connections at bot speed: %d hands in %.0f s, %.1f %% of a core "
                "(goal < 10 %% of a core: %s)\n",
                hands - hands0, seconds, share, share < 10.0 ? "met" : "MISSED");
    standin.terminate();
    standin.waitForFinished(3000);
    return share < 10.0 && hands - hands0 > 0 ? 0 : 1;
}
