/*
 * Runs a SocketManager client against a local FakeSocketServer and checks both directions of the
 * line protocol, the order of the events raised and the time limits. Before each test init()
 * starts a new server and points BuildSettings and the GameWindow credentials at it; the test then
 * builds a client, attaches a Recorder and connects, mostly through connectTo(). The Recorder has
 * to be attached before connect(), or it misses the Connected event. Client lines end in a line
 * feed and server messages in a zero byte; both carry Base64, except the plain auth line that
 * opens a connection.
 */
#include "TestWaits.h"
#include "support/FakeSocketServer.h"
#include "support/StalledListener.h"

#include "game/GameWindow.h"
#include "game/SocketManager.h"
#include "util/Base64.h"
#include "util/BuildSettings.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QtTest>

namespace {
// Records the events one client raises.
struct Recorder {
    QStringList types;
    // Holds the text of Data_Received events only, so its size counts messages while types keeps
    // the full order of events.
    QStringList data;
    // The lambda keeps this, so a Recorder must not be copied or moved while its client can still
    // raise events.
    explicit Recorder(SocketManager &sm) {
        QObject::connect(&sm, &SocketManager::gameEvent, [this](const GameEvent &e) {
            types.append(e.type);
            if (e.type == GameEvent::Data_Received) data.append(e.data);
        });
    }
};

const QString Connected = GameEvent::Connected;
const QString Closed = GameEvent::Connection_Closed;
const QString Error = GameEvent::Connection_Error;

// Keeps the thread busy for a while, as a listener that builds views would.
void spin(qint64 us) {
    // A busy loop instead of a wait: the event loop gets no turn in here, which is what the flood
    // tests need. The argument is in microseconds, so spin(100) runs until 100000 ns have passed.
    QElapsedTimer clock;
    clock.start();
    while (clock.nsecsElapsed() < us * 1000) {
    }
}

// Builds the server-to-client form of the lines, each encoded on its own and ended by a zero byte.
// That byte is not in the Base64 alphabet, so it cannot be mistaken for content.
QByteArray framed(const QStringList &lines) {
    QByteArray wire;
    for (const QString &line : lines)
        wire += Base64::Encode(line).toLatin1() + '\0';
    return wire;
}

// Lets queued socket notifications run, for checks that something did not happen.
void settle() {
    // Up to 20 rounds of at most 5 ms each, so roughly 100 ms at the longest; a round ends early
    // once no events are pending.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}
} // namespace

class tst_SocketManager : public QObject {
    Q_OBJECT
private slots:
    void init();
    void authLineFirst();
    void sendsBase64Lines_data();
    void sendsBase64Lines();
    void receiveFraming_data();
    void receiveFraming();
    void piecesAreLookedThroughOnce_data();
    void piecesAreLookedThroughOnce();
    void pingAndPong();
    void keepAlive();
    void serverCloseGivesOneClosed();
    void disConnectTwiceGivesOneClosed();
    void refusedConnectGivesErrorOnly();
    void controlCharacterCredentialIsNeverSent_data();
    void controlCharacterCredentialIsNeverSent();
    void overlongMessage_data();
    void overlongMessage();
    void cleanUpSilences();
    void timeOuts_data();
    void timeOuts();
    void floodLeavesTheLoopItsTurns();
    void floodIsHeldBackAndCloseComesLast();

private:
    void connectTo(SocketManager &sm, Recorder &rec);
    // Replaced by each init(), so the server outlives the clients, which are locals of the test
    // functions.
    std::unique_ptr<FakeSocketServer> _server;
};

// Qt Test calls this before each test function and again before each data row, so connection
// counts and received lines start from nothing every time.
void tst_SocketManager::init() {
    _server = std::make_unique<FakeSocketServer>();
    QVERIFY(_server->port() != 0);
    BuildSettings s = BuildSettings::defaults();
    s.socketHost = QStringLiteral("127.0.0.1");
    s.socketPort = _server->port();
    BuildSettings::setForTest(s);
    // A client built without a credentials function takes its two tokens from here, which is why
    // authLineFirst() expects "auth tokA tokC".
    GameWindow::_a = QStringLiteral("tokA");
    GameWindow::_c = QStringLiteral("tokC");
}

void tst_SocketManager::connectTo(SocketManager &sm, Recorder &rec) {
    sm.connect(BuildSettings::current().socketHost, BuildSettings::current().socketPort);
    // Waits for the auth line to reach the server, not just for the Connected event. Tests can
    // then count on receivedRaw() holding exactly that one entry, with their own first line at
    // index 1.
    QTRY_COMPARE_WITH_TIMEOUT(_server->receivedRaw().size(), 1, GENEROUS_WAIT_MS);
    QCOMPARE(rec.types, QStringList{Connected});
}

void tst_SocketManager::authLineFirst() {
    SocketManager sm; // the table screen's credentials
    Recorder rec(sm);
    sm.sendData(QStringLiteral("early")); // before connecting: dropped
    connectTo(sm, rec);
    QCOMPARE(_server->receivedRaw().first(), QByteArray("auth tokA tokC\n"));
    QCOMPARE(_server->authLine(), QStringLiteral("auth tokA tokC"));
    QVERIFY(sm.isConnected());
}

void tst_SocketManager::sendsBase64Lines_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("wire");
    QTest::newRow("ascii") << "mutare open 10" << QByteArray("bXV0YXJlIG9wZW4gMTA=\n");
    QTest::newRow("romanian") << QStringLiteral("chat Bună ziua, ăâîșț ĂÂÎȘȚ")
                              << QByteArray("Y2hhdCBCdW7EgyB6aXVhLCDEg8Oiw67ImcibIMSCw4LDjsiYyJo=\n");
    QTest::newRow("euro") << QStringLiteral("chat 10 €") << QByteArray("Y2hhdCAxMCDigqw=\n");
    // The 16 characters without padding stand for 12 bytes: 5 for "chat ", 1 for "!" and 6 for the
    // symbol. Each half of its surrogate pair is thus encoded as three bytes, where standard UTF-8
    // would use four for the whole symbol.
    QTest::newRow("outside the basic plane")
        << QStringLiteral("chat \U0001F600!") << QByteArray("Y2hhdCDtoL3tuIAh\n");
    // An empty line is still sent, as a bare line feed.
    QTest::newRow("empty") << QString() << QByteArray("\n");
}

void tst_SocketManager::sendsBase64Lines() {
    QFETCH(QString, line);
    QFETCH(QByteArray, wire);
    SocketManager sm([] { return SocketManager::Credentials(QStringLiteral("x"), QStringLiteral("y")); });
    Recorder rec(sm);
    connectTo(sm, rec);
    sm.sendData(line);
    QTRY_COMPARE_WITH_TIMEOUT(_server->receivedRaw().size(), 2, GENEROUS_WAIT_MS);
    QCOMPARE(_server->receivedRaw().at(1), wire);
    // receivedLines() gives the decoded lines without the auth line, while receivedRaw() counts
    // that one too.
    QCOMPARE(_server->receivedLines(), QStringList{line});
}

void tst_SocketManager::receiveFraming_data() {
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("texts");
    // The lengths are given because a QByteArray made from a plain literal would stop at the first
    // zero byte. Here 8 + 1 + 12 + 1 makes 22.
    QTest::newRow("two in one read") << QList<QByteArray>{QByteArray("cGluZw==\0Y2hhdCBhOmI=\0", 22)}
                                     << QStringList{"ping", "chat a:b"};
    QTest::newRow("one split across reads")
        << QList<QByteArray>{"Y2hh", "dCBh", QByteArray("OmI=\0", 5)} << QStringList{"chat a:b"};
    // After the first chunk 4 bytes are pending and no message is complete; after the second, two
    // messages are out and 2 bytes are pending; the third completes the last one.
    QTest::newRow("split, then the end of one and a whole one")
        << QList<QByteArray>{"cGlu", QByteArray("Zw==\0cG9uZw==\0Zg", 16), QByteArray("==\0", 3)}
        << QStringList{"ping", "pong", "f"};
    QTest::newRow("empty message") << QList<QByteArray>{QByteArray("\0", 1)} << QStringList{""};
    // Bytes that are not Base64 neither raise an error nor drop the message: it arrives as a
    // single zero character.
    QTest::newRow("symbols outside the alphabet")
        << QList<QByteArray>{QByteArray("\xc3\xa9\0", 3)} << QStringList{QString(QChar(0))};
    // Only the zero byte ends a message in this direction. A line feed before it counts as content
    // and shows up as an extra zero character after the text.
    QTest::newRow("trailing line end is kept") << QList<QByteArray>{QByteArray("cGluZw==\n\0", 10)}
                                               << QStringList{QStringLiteral("ping") + QChar(0)};
}

void tst_SocketManager::receiveFraming() {
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, texts);
    SocketManager sm;
    Recorder rec(sm);
    connectTo(sm, rec);
    // Mirrors what has been sent so far, so the expected state of the client can be worked out
    // after each chunk. With no zero byte yet, lastIndexOf() gives -1 and the tail is the whole of
    // it.
    QByteArray sent;
    for (const QByteArray &chunk : chunks) {
        _server->sendRaw(chunk);
        sent += chunk;
        // Wait for this chunk to be read before the next one leaves.
        const qsizetype tail = sent.size() - (sent.lastIndexOf('\0') + 1);
        const qsizetype complete = sent.count('\0');
        // Both conditions are needed: a chunk without a zero byte raises no event, so only
        // pendingBytes() shows that it has been read.
        QTRY_VERIFY_WITH_TIMEOUT(rec.data.size() == complete && sm.pendingBytes() == tail, GENEROUS_WAIT_MS);
    }
    QCOMPARE(rec.data, texts);
}

void tst_SocketManager::piecesAreLookedThroughOnce_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<qsizetype>>("cuts"); // where the wire is cut; the last piece runs to the end
    const QStringList one{QStringLiteral("chat ") + QString(3000, QLatin1Char('x'))};
    const QStringList several{"ping", QStringLiteral("chat ") + QString(700, QLatin1Char('y')), "", "pong"};
    // Lists the cut positions at each multiple of step that lies inside the wire. The end itself
    // is left out, since the test adds it as the last cut.
    const auto every = [](const QStringList &texts, qsizetype step) {
        QList<qsizetype> cuts;
        for (qsizetype at = step; at < framed(texts).size(); at += step)
            cuts.append(at);
        return cuts;
    };
    // Also valid for one + several, because that wire starts with the same message.
    const qsizetype firstZero = framed(one).indexOf('\0');
    QTest::newRow("one piece") << one << QList<qsizetype>{};
    QTest::newRow("one byte at a time") << one << every(one, 1);
    QTest::newRow("64 bytes at a time") << one << every(one, 64);
    // Gives four pieces: the message without its end, the zero byte by itself, one byte of the
    // next message, and the rest.
    QTest::newRow("the zero byte alone")
        << (one + several) << QList<qsizetype>{firstZero, firstZero + 1, firstZero + 2};
    QTest::newRow("several in one piece") << several << QList<qsizetype>{};
    QTest::newRow("several, one byte at a time") << several << every(several, 1);
    QTest::newRow("several, 7 bytes at a time") << several << every(several, 7);
}

// However the messages are cut, each comes whole and in order, and each byte
// is looked through once: a long message in small pieces costs its length.
void tst_SocketManager::piecesAreLookedThroughOnce() {
    QFETCH(QStringList, texts);
    QFETCH(QList<qsizetype>, cuts);
    const QByteArray wire = framed(texts);
    // The client is never connected here. receiveBytes() is called directly, so the pieces are
    // exactly those of the row and do not depend on how the network groups them.
    SocketManager sm([] { return SocketManager::Credentials(QStringLiteral("x"), QStringLiteral("y")); });
    Recorder rec(sm);
    qsizetype from = 0;
    for (const qsizetype at : cuts + QList<qsizetype>{wire.size()}) {
        sm.receiveBytes(wire.mid(from, at - from));
        from = at;
    }
    QCOMPARE(rec.data, texts);
    QCOMPARE(sm.pendingBytes(), 0);
    // The long message is 3005 characters, so 4008 bytes of Base64 and the zero byte: 4009. In
    // 64-byte pieces, searching again from the start each time would examine 129001 bytes instead.
    QCOMPARE(sm.bytesExamined(), wire.size());
}

void tst_SocketManager::pingAndPong() {
    SocketManager sm;
    Recorder rec(sm);
    connectTo(sm, rec);
    _server->sendLine(QStringLiteral("ping"));
    QTRY_COMPARE_WITH_TIMEOUT(rec.data, QStringList{"ping"}, GENEROUS_WAIT_MS);
    // The client hands "ping" on as ordinary data and does not answer by itself; the listener has
    // to. The single "pong" expected below would become two if the client replied as well.
    sm.sendData(QStringLiteral("pong"));
    QTRY_COMPARE_WITH_TIMEOUT(_server->receivedLines(), QStringList{"pong"}, GENEROUS_WAIT_MS);
    QCOMPARE(_server->receivedRaw().last(), QByteArray("cG9uZw==\n"));
}

void tst_SocketManager::keepAlive() {
    SocketManager sm;
    QCOMPARE(sm.keepAliveInterval(), 30000);
    sm.setKeepAliveInterval(50);
    Recorder rec(sm);
    QVERIFY(!sm.keepAliveRunning());
    connectTo(sm, rec);
    QVERIFY(sm.keepAliveRunning());
    // At 50 ms apart, three lines take about 150 ms. Nothing else is sent in this test, so each
    // decoded line has to be the keep-alive's "pong".
    QTRY_VERIFY_WITH_TIMEOUT(_server->receivedLines().size() >= 3, GENEROUS_WAIT_MS);
    for (const QString &line : _server->receivedLines())
        QCOMPARE(line, QStringLiteral("pong"));
    _server->closeClient();
    QTRY_COMPARE_WITH_TIMEOUT(rec.types, (QStringList{Connected, Closed}), GENEROUS_WAIT_MS);
    QVERIFY(!sm.keepAliveRunning());
}

void tst_SocketManager::serverCloseGivesOneClosed() {
    SocketManager sm;
    Recorder rec(sm);
    connectTo(sm, rec);
    // The message and the close follow each other at once, so the text must still be delivered
    // before the Closed event.
    _server->sendLine(QStringLiteral("deconecteaza"));
    _server->closeClient();
    QTRY_COMPARE_WITH_TIMEOUT(rec.types.size(), 3, GENEROUS_WAIT_MS);
    settle();
    QCOMPARE(rec.types, (QStringList{Connected, GameEvent::Data_Received, Closed}));
    QVERIFY(!sm.isConnected());
    sm.disConnect(); // already closed: nothing
    sm.sendData(QStringLiteral("late"));
    settle();
    QCOMPARE(rec.types.size(), 3);
}

void tst_SocketManager::disConnectTwiceGivesOneClosed() {
    SocketManager sm;
    Recorder rec(sm);
    connectTo(sm, rec);
    sm.sendData(QStringLiteral("last"));
    sm.disConnect();
    sm.disConnect();
    // Compared without waiting: disConnect() raises Closed before it returns, and the second call
    // adds nothing.
    QCOMPARE(rec.types, (QStringList{Connected, Closed}));
    QVERIFY(!sm.keepAliveRunning());
    // The line written before the close still leaves.
    QTRY_COMPARE_WITH_TIMEOUT(_server->receivedLines(), QStringList{"last"}, GENEROUS_WAIT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(!_server->hasClient(), GENEROUS_WAIT_MS);
    settle();
    QCOMPARE(rec.types, (QStringList{Connected, Closed}));
}

void tst_SocketManager::refusedConnectGivesErrorOnly() {
    // Read while the server still listens; afterwards connecting to this port is refused.
    const quint16 port = _server->port();
    _server->stopListening();
    SocketManager sm;
    Recorder rec(sm);
    sm.connect(QStringLiteral("127.0.0.1"), port);
    QTRY_COMPARE_WITH_TIMEOUT(rec.types, QStringList{Error}, GENEROUS_WAIT_MS);
    settle();
    QCOMPARE(rec.types, QStringList{Error});
    QVERIFY(!sm.keepAliveRunning());
    sm.disConnect();
    // A connection that never came about has nothing to close, so disConnect() stays silent after
    // the error.
    QCOMPARE(rec.types, QStringList{Error});
}

void tst_SocketManager::controlCharacterCredentialIsNeverSent_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("c");
    // The tokens are joined into one auth line ended by a line feed, so a token with a line feed
    // in it would put a second line on the wire.
    QTest::newRow("line feed") << "tok\nauth x y"
                               << "c";
    // Built with QChar(0) because a plain literal would be cut short at the zero.
    QTest::newRow("zero") << "a" << QStringLiteral("c") + QChar(0) + QStringLiteral("x");
    QTest::newRow("carriage return") << "a\r"
                                     << "c";
    QTest::newRow("delete") << "a"
                            << "c\x7f";
}

void tst_SocketManager::controlCharacterCredentialIsNeverSent() {
    QFETCH(QString, a);
    QFETCH(QString, c);
    SocketManager sm([a, c] { return SocketManager::Credentials(a, c); });
    Recorder rec(sm);
    sm.connect(QStringLiteral("127.0.0.1"), _server->port());
    QCOMPARE(rec.types, QStringList()); // reported from the event loop, not inside connect
    QTRY_COMPARE_WITH_TIMEOUT(rec.types, QStringList{Error}, GENEROUS_WAIT_MS);
    settle();
    QCOMPARE(rec.types, QStringList{Error});
    QCOMPARE(_server->connectionCount(), 0);
}

void tst_SocketManager::overlongMessage_data() {
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<bool>("fails");
    // The cap is inclusive: exactly MAX_PENDING_BYTES without an end are held, and one byte more
    // ends the connection with an error.
    QTest::newRow("at the cap") << SocketManager::MAX_PENDING_BYTES << false;
    QTest::newRow("past the cap") << SocketManager::MAX_PENDING_BYTES + 1 << true;
}

void tst_SocketManager::overlongMessage() {
    QFETCH(qsizetype, length);
    QFETCH(bool, fails);
    SocketManager sm;
    sm.setKeepAliveInterval(20);
    Recorder rec(sm);
    connectTo(sm, rec);
    _server->sendRaw(QByteArray(length, 'A'));
    if (fails) {
        // Too long a message gives Error and no Closed after it. The zero byte sent later must not
        // turn the dropped bytes into a message either.
        QTRY_COMPARE_WITH_TIMEOUT(rec.types, (QStringList{Connected, Error}), GENEROUS_WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(!_server->hasClient(), GENEROUS_WAIT_MS);
        _server->sendRaw(QByteArray("\0", 1));
        settle();
        QCOMPARE(rec.types, (QStringList{Connected, Error}));
        // The keep-alive ticks on but nothing is sent.
        QVERIFY(sm.keepAliveRunning());
        QVERIFY(!sm.isConnected());
        QCOMPARE(sm.pendingBytes(), 0);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(sm.pendingBytes(), length, GENEROUS_WAIT_MS);
        _server->sendRaw(QByteArray("\0", 1));
        QTRY_COMPARE_WITH_TIMEOUT(rec.data.size(), 1, GENEROUS_WAIT_MS);
        // Four Base64 characters give three bytes, so 8 would give 6. Here each decoded byte is a
        // zero and becomes one character, so the text length equals the byte count.
        QCOMPARE(rec.data.first().size(), length / 4 * 3);
        QCOMPARE(rec.types, (QStringList{Connected, GameEvent::Data_Received}));
    }
}

void tst_SocketManager::cleanUpSilences() {
    SocketManager sm;
    sm.setKeepAliveInterval(20);
    Recorder rec(sm);
    connectTo(sm, rec);
    sm.cleanUp();
    QVERIFY(!sm.keepAliveRunning());
    // Without cleanUp() these two calls would raise Data_Received and Connection_Closed; after it
    // the list has to stay at Connected.
    _server->sendLine(QStringLiteral("ping"));
    _server->closeClient();
    QTRY_VERIFY_WITH_TIMEOUT(!_server->hasClient(), GENEROUS_WAIT_MS);
    settle();
    QCOMPARE(rec.types, QStringList{Connected});
    QCOMPARE(_server->receivedLines(), QStringList());
}

void tst_SocketManager::timeOuts_data() {
    QTest::addColumn<bool>("stalled");
    QTest::addColumn<QStringList>("serverLines");
    QTest::addColumn<QStringList>("types");
    QTest::newRow("no connection") << true << QStringList() << QStringList{Error};
    QTest::newRow("no auth reply") << false << QStringList() << QStringList{Connected, Error};
    // Ordinary lines are delivered but do not end the wait for the auth reply, so the error still
    // comes.
    QTest::newRow("lines, none an auth reply")
        << false << QStringList{"ping", "chat a:b"}
        << QStringList{Connected, GameEvent::Data_Received, GameEvent::Data_Received, Error};
    QTest::newRow("auth reply, then silence")
        << false << QStringList{"auth ok <r/>"} << QStringList{Connected, GameEvent::Data_Received};
    // A refusal is a reply as well: it stops the auth time-out, and the client leaves the
    // connection open.
    QTest::newRow("refused auth reply, then silence")
        << false << QStringList{"auth failed"} << QStringList{Connected, GameEvent::Data_Received};
}

void tst_SocketManager::timeOuts() {
    QFETCH(bool, stalled);
    QFETCH(QStringList, serverLines);
    QFETCH(QStringList, types);
    constexpr int Wait = 500;
    SocketManager sm;
    QCOMPARE(sm.connectTimeout(), 20000);
    QCOMPARE(sm.authTimeout(), 30000);
    sm.setConnectTimeout(Wait);
    sm.setAuthTimeout(Wait);
    sm.setKeepAliveInterval(20);
    Recorder rec(sm);
    // Ended by the short time-outs, well before the usual ones.
    QElapsedTimer clock;
    clock.start();
    if (stalled) {
        // Has to live until the error is raised, as it is what keeps the connection attempt
        // pending.
        StalledListener listener;
        QVERIFY(listener.port() != 0);
        sm.connect(QStringLiteral("127.0.0.1"), listener.port());
        QTRY_COMPARE_WITH_TIMEOUT(rec.types, types, GENEROUS_WAIT_MS);
        QVERIFY(clock.elapsed() < SocketManager::CONNECT_TIMEOUT_MS / 2);
        QVERIFY(!sm.isConnected());
        return;
    }
    connectTo(sm, rec);
    for (const QString &line : serverLines)
        _server->sendLine(line);
    if (types.last() == Error) {
        QTRY_COMPARE_WITH_TIMEOUT(rec.types, types, GENEROUS_WAIT_MS);
        QVERIFY(clock.elapsed() < SocketManager::CONNECT_TIMEOUT_MS / 2);
        QTRY_VERIFY_WITH_TIMEOUT(!_server->hasClient(), GENEROUS_WAIT_MS);
        QVERIFY(!sm.isConnected());
        return;
    }
    // Past several time-outs the client still only sends its keep-alive.
    QTRY_VERIFY_WITH_TIMEOUT(_server->receivedLines().size() >= 2 * Wait / 20, GENEROUS_WAIT_MS);
    // 2 * 500 / 20 gives 50 keep-alive lines at 20 ms each, so about a second has passed, twice
    // the auth time-out, and no Error has been added.
    QCOMPARE(rec.types, types);
    QVERIFY(sm.isConnected() && _server->hasClient());
}

void tst_SocketManager::floodLeavesTheLoopItsTurns() {
    // A second connection of its own, whose one line leaves mid-flood.
    FakeSocketServer sideServer;
    SocketManager side([] { return SocketManager::Credentials(QStringLiteral("x"), QStringLiteral("y")); });
    // Both stay at -1 if their event never comes; otherwise they hold how many flood messages had
    // been delivered when it did.
    qsizetype floodAtSide = -1;
    qsizetype floodAtTimer = -1;

    SocketManager sm;
    Recorder rec(sm);
    connectTo(sm, rec);
    side.connect(QStringLiteral("127.0.0.1"), sideServer.port());
    QTRY_VERIFY_WITH_TIMEOUT(sideServer.hasClient() && !sideServer.authLine().isEmpty(), GENEROUS_WAIT_MS);
    QObject::connect(&side, &SocketManager::gameEvent, [&](const GameEvent &e) {
        if (e.type == GameEvent::Data_Received) floodAtSide = rec.data.size();
    });
    // Connected after the Recorder's own lambda, and Qt calls slots in the order of connection.
    // rec.data therefore already contains the current message, and a size of 1 means the first.
    QObject::connect(&sm, &SocketManager::gameEvent, [&](const GameEvent &e) {
        if (e.type != GameEvent::Data_Received) return;
        if (rec.data.size() == 1) {
            QTimer::singleShot(0, &sm, [&] { floodAtTimer = rec.data.size(); });
            sideServer.sendLine(QStringLiteral("side"));
        }
        spin(100);
    });

    // Small enough to come in one read: 2000 lines, some 0.2 s of work.
    QStringList lines;
    for (int i = 0; i < 2000; ++i)
        lines << QStringLiteral("chat a:%1").arg(i);
    _server->sendRaw(framed(lines));
    QTRY_COMPARE_WITH_TIMEOUT(rec.data.size(), lines.size(), GENEROUS_WAIT_MS);
    QCOMPARE(rec.data, lines);
    // A client that delivered the whole read in one go would let the timer run only at 2000. A
    // value in between shows that the event loop had a turn during the flood.
    QVERIFY2(floodAtTimer > 0 && floodAtTimer < lines.size(), qPrintable(QString::number(floodAtTimer)));
    QVERIFY2(floodAtSide > 0 && floodAtSide < lines.size(), qPrintable(QString::number(floodAtSide)));
}

void tst_SocketManager::floodIsHeldBackAndCloseComesLast() {
    SocketManager sm;
    Recorder rec(sm);
    connectTo(sm, rec);
    // Found as a child object of the client, so this test relies on the socket being parented to
    // it.
    const QTcpSocket *socket = sm.findChild<QTcpSocket *>();
    QVERIFY(socket);
    qint64 mostHeld = 0;
    QObject::connect(&sm, &SocketManager::gameEvent, [&](const GameEvent &e) {
        if (e.type != GameEvent::Data_Received) return;
        // Adds the bytes waiting in the socket to the unfinished message in the client, sampled at
        // each message.
        mostHeld = std::max(mostHeld, socket->bytesAvailable() + sm.pendingBytes());
        spin(20);
    });
    // 6 MB, far more than the client holds at once, then the server closes.
    QStringList lines;
    // Each text has some 3010 characters, so about 4016 bytes when encoded; 1500 of them make the
    // 6 MB.
    for (int i = 0; i < 1500; ++i)
        lines << QStringLiteral("chat a:%1 ").arg(i) + QString(3000, QLatin1Char('x'));
    _server->sendRaw(framed(lines));
    _server->closeClient();
    QTRY_VERIFY_WITH_TIMEOUT(rec.types.contains(Closed), GENEROUS_WAIT_MS);
    // Connected, 1500 messages and Closed make 1502 events. The close must neither overtake
    // messages still waiting nor cut them off.
    QCOMPARE(rec.types.size(), lines.size() + 2);
    QCOMPARE(rec.types.last(), Closed);
    QCOMPARE(rec.data, lines);
    QVERIFY2(mostHeld <= 2 * SocketManager::MAX_PENDING_BYTES + 1, qPrintable(QString::number(mostHeld)));
}

// Creates a QCoreApplication only, which is enough for sockets and timers.
QTEST_GUILESS_MAIN(tst_SocketManager)
#include "tst_SocketManager.moc"
