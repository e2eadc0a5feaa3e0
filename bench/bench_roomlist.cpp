// The room list built from a rooms reply of 50 rooms, and the statistics panel
// filled from its reply, each timed to the first painted frame at 1280 x 720,
// through the entry object and the window. Offscreen, against a loopback site
// whose round trip is left out of the figures.
#include "BenchLoop.h"
#include "TabWindow.h"
#include "login/RoomWindow.h"
#include "login/StatsWindow.h"
#include "quarlixPoker.h"
#include "util/BuildSettings.h"
#include "util/GameView.h"
#include "util/HitArea.h"
#include "util/TextBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
// A keep-alive HTTP responder: every request gets the reply set for its path.
class LoopbackSite : public QTcpServer {
public:
    QHash<QByteArray, QByteArray> replies;
    // Called as a reply is about to be written.
    std::function<void(const QByteArray &path)> replying;

protected:
    void incomingConnection(qintptr handle) override {
        auto *socket = new QTcpSocket(this);
        socket->setSocketDescriptor(handle);
        auto *buffer = new QByteArray;
        connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
            delete buffer;
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            for (;;) {
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0) return;
                const QByteArray head = buffer->left(end);
                qsizetype length = 0;
                for (const QByteArray &line : head.split('\n'))
                    if (line.toLower().startsWith("content-length:"))
                        length = line.mid(15).trimmed().toLongLong();
                if (buffer->size() < end + 4 + length) return;
                const QByteArray path = head.split(' ').value(1);
                buffer->remove(0, end + 4 + length);
                const QByteArray body = replies.value(path);
                if (replying) replying(path);
                socket->write(
                    "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nConnection: keep-alive\r\n"
                    "Content-Length: " +
                    QByteArray::number(body.size()) + "\r\n\r\n" + body);
            }
        });
    }
};

QByteArray roomsReply(int count) {
    QByteArray xml = "<r>";
    for (int i = 1; i <= count; ++i)
        xml += "<room><roomId>" + QByteArray::number(i) + "</roomId><name>Room " + QByteArray::number(i) +
               "</name><level>" + QByteArray::number(i % 7 + 1) + "</level><playersOnline>" +
               QByteArray::number((i * 37) % 120) + "</playersOnline></room>";
    return xml +
           "<userName>ana</userName><rating>15200</rating><level>3</level><country>1</country>"
           "<email>ana@example.org</email><usersOnline>2370</usersOnline><chatBanned>0</chatBanned></r>";
}

// The time the client spends on a step: from the command that starts it to the
// request it sends, plus from the site's reply to the end of the first frame
// painted once `ready` holds. The loopback round trip itself is not counted.
class FirstFrame : public QObject {
public:
    FirstFrame(QWidget *viewport, LoopbackSite *site, std::function<bool()> ready)
        : _viewport(viewport), _site(site), _ready(std::move(ready)) {
        viewport->installEventFilter(this);
    }
    double measure(const QByteArray &path, const std::function<void()> &start) {
        _done = false;
        _armed = true;
        _site->replying = [this, path](const QByteArray &replied) {
            if (replied == path) _clock.start();
        };
        QElapsedTimer before;
        before.start();
        start();
        const double sending = before.nsecsElapsed() / 1e6;
        QElapsedTimer guard;
        guard.start();
        while (!_done && guard.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        _armed = false;
        _site->replying = nullptr;
        return _done ? sending + _ms : -1;
    }
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (_armed && watched == _viewport && event->type() == QEvent::Paint && _ready()) {
            _armed = false;
            // After this turn of the event loop the frame has been painted.
            QTimer::singleShot(0, this, [this] {
                _ms = _clock.nsecsElapsed() / 1e6;
                _done = true;
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *_viewport;
    LoopbackSite *_site;
    std::function<bool()> _ready;
    QElapsedTimer _clock;
    bool _armed = false;
    bool _done = false;
    double _ms = 0;
};
} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);

    LoopbackSite site;
    if (!site.listen(QHostAddress::LocalHost, 0)) return 1;
    site.replies.insert("/mobile/check-current-version", "1.8");
    site.replies.insert("/mobile/rooms", roomsReply(50));
    site.replies.insert("/mobile/get-profile-info",
                        "ana 15200 3 40 12 1 12-03-2013 Romania 500 300 120 50 20 8 3 1");
    BuildSettings settings = BuildSettings::defaults();
    settings.siteUrl = QStringLiteral("http://127.0.0.1:%1").arg(site.serverPort());
    settings.paymentUrl = settings.siteUrl; // no pictures: the payment host is not https here
    BuildSettings::setForTest(settings);

    auto *root = new quarlixPoker;
    GameView view(root);
    view.resize(1280, 720);
    view.show();
    root->handleLine("hideFrontpage");
    const auto rooms = [root] {
        return qobject_cast<RoomWindow *>(root->screen(TabWindow::ROOM_LIST_WINDOW));
    };

    FirstFrame roomFrame(view.viewport(), &site, [&] { return rooms() && rooms()->tiles().size() == 50; });
    FirstFrame statsFrame(view.viewport(), &site, [&] {
        return rooms() && rooms()->statsWindow() && !rooms()->statsWindow()->valueText(0)->text().isEmpty();
    });
    std::vector<double> roomMs, statsMs;
    for (int i = 0; i < 11; ++i) {
        roomMs.push_back(roomFrame.measure("/mobile/rooms",
                                           [root] { root->handleLine("openWindow roomListWindow c1 ana"); }));
        statsMs.push_back(
            statsFrame.measure("/mobile/get-profile-info", [&] { emit rooms()->levelBox()->clicked(); }));
        root->handleLine("logout");
        waitFor([&] { return !rooms(); }, 10000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (std::find(roomMs.begin(), roomMs.end(), -1.0) != roomMs.end() ||
        std::find(statsMs.begin(), statsMs.end(), -1.0) != statsMs.end())
        return 1;
    constexpr double GoalMs = 20;
    const double room = median(roomMs), stats = median(statsMs);
    std::printf("room list of 50 rooms to first frame: median %.1f ms (goal median < %.0f ms: %s)\n", room,
                GoalMs, room < GoalMs ? "met" : "MISSED");
    std::printf("statistics panel to first frame: median %.1f ms (goal median < %.0f ms: %s)\n", stats,
                GoalMs, stats < GoalMs ? "met" : "MISSED");
    return 0;
}
