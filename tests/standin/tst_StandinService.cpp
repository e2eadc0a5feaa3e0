#include "GuestCipher.h"
#include "LineConnection.h"
#include "Pictures.h"
#include "Standin.h"
#include "TestWaits.h"
#include "WebService.h"

#include "util/Base64.h"

#include <QTcpSocket>
#include <QtTest>

namespace {
// The service and the test's own GuestCipher are given the same key and symbols. With a different
// key the guest handshake is refused, as guestHandshake() checks.
const QString Key = QStringLiteral("testkeytestkeytest");
const QString Symbols = QStringLiteral("8MGno_xTPCezkZH0gjdD~KUa2Vyw4Y.f5Wst6cQF7RAmr1bBSvNiEILu-93JqOpXlh");

Standin::Options options(bool gift = false) {
    Standin::Options o;
    // Port 0 lets the system choose a free port, so test runs do not collide with each other or
    // with a running service. The real port is known only after start(), through socketPort().
    o.sitePort = o.paymentPort = o.staticPort = o.helpPort = o.socketPort = 0;
    o.handshakeKey = Key;
    o.handshakeSymbols = Symbols;
    o.site.seed = 5;
    // Gifts are off unless asked for. The row "gift withheld" relies on that default, and
    // giftOncePerDay() passes true.
    o.site.giftOn = gift;
    o.site.inviteDelayMs = 0;
    o.site.lobbyChatMs = 0;
    return o;
}

WebService::Fields form(std::initializer_list<std::pair<const char *, QString>> pairs) {
    WebService::Fields f;
    for (const auto &[k, v] : pairs)
        f.insert(QString::fromLatin1(k), v);
    return f;
}

// Calls the service directly, so no HTTP parsing or form decoding takes part. Only the body comes
// back, which means a test using this cannot tell a status or a content type.
QString post(Standin &s, const QString &path, const WebService::Fields &f) {
    return QString::fromUtf8(s.web()->answer(QStringLiteral("POST"), path, f).body);
}

// Cuts off the four characters of "cid=", so it holds only for a login that succeeds. From "error
// 1" it would return "r 1", which the next request would then send as a cid.
QString login(Standin &s) {
    return post(s, "/mobile/login", form({{"email", "demo"}, {"password", "demo1234"}})).mid(4);
}

// Finds the first element of that name whose content is plain text. A missing element gives an
// empty string, the same as an empty one, and entities are left as they stand.
QString element(const QString &xml, const QString &name) {
    const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(name));
    return re.match(xml).captured(1);
}

// A raw client of the socket server.
struct Raw {
    QTcpSocket socket;
    QByteArray in;
    // Waits until the connection stands before returning, so a test can send at once. Whatever
    // arrives is added to one buffer, because a read may end in the middle of a message or hold
    // several. The handler keeps a pointer to this object, which therefore has to stay where it
    // was built.
    explicit Raw(quint16 port) {
        socket.connectToHost(QHostAddress::LocalHost, port);
        socket.waitForConnected(GENEROUS_WAIT_MS);
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { in.append(socket.readAll()); });
    }
    void send(const QByteArray &bytes) {
        socket.write(bytes);
        socket.flush();
    }
    // A line as the client frames it after its auth line.
    static QByteArray message(const QString &text) {
        // The zero byte ends a message. It is made as an array of length one, since a string
        // literal would stop at the zero and add nothing.
        return Base64::Encode(text).toLatin1() + "\n" + QByteArray(1, '\0');
    }
    void line(const QString &text) { send(message(text)); }
    // Decodes the buffer anew on each call. The piece after the last zero byte is empty when the
    // message is complete and is dropped. A message still on its way would be decoded as far as it
    // has come, so callers poll for the text they expect.
    QStringList lines() const {
        QStringList out;
        for (const QByteArray &m : in.split('\0'))
            if (!m.isEmpty()) out.append(Base64::Decode(QString::fromLatin1(m)));
        return out;
    }
    // The received bytes remain in the buffer after the connection has ended, so lines() can still
    // be asked what came before.
    bool gone() const { return socket.state() == QAbstractSocket::UnconnectedState; }
};
} // namespace

class tst_StandinService : public QObject {
    Q_OBJECT
private slots:
    void refusals_data();
    void refusals();
    void passwordLoginAndCaptcha();
    void guestHandshake();
    void giftOncePerDay();
    void packagePictures_data();
    void packagePictures();
    void purchaseCredit_data();
    void purchaseCredit();
    void socketSurvivesBadClients();
};

// Rows give a request and the exact reply it must get. Requests the service knows are mostly
// answered with a numbered error whose meaning depends on the request, while a wrong method, path
// or host gets the bare word "error". Where several fields are sent, the others are kept plausible
// so that the named one decides the reply.
void tst_StandinService::refusals_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("fields"); // key=value; "$cid" is the demo login's cid
    QTest::addColumn<QString>("reply");
    QTest::newRow("login without fields") << "POST"
                                          << "/mobile/login" << QStringList() << "error 1";
    QTest::newRow("login wrong password")
        << "POST"
        << "/mobile/login" << QStringList{"email=demo", "password=x"} << "error 1";
    // An unknown user gets the same reply as a wrong password in the row above.
    QTest::newRow("login unknown user")
        << "POST"
        << "/mobile/login" << QStringList{"email=nobody", "password=x"} << "error 1";
    QTest::newRow("rooms unknown cid") << "POST"
                                       << "/mobile/rooms" << QStringList{"cid=abc"} << "error 1";
    // "1x" begins with a digit but is no number, and it must not be read as room 1.
    QTest::newRow("open-room bad id")
        << "POST"
        << "/mobile/open-room" << QStringList{"cid=$cid", "param=1x"} << "error 2";
    QTest::newRow("open-room unknown room")
        << "POST"
        << "/mobile/open-room" << QStringList{"cid=$cid", "param=99"} << "error 2";
    QTest::newRow("open-game no room")
        << "POST"
        << "/mobile/open-game" << QStringList{"cid=$cid", "numarJoc=1"} << "error 2";
    QTest::newRow("open-game unknown table")
        << "POST"
        << "/mobile/open-game" << QStringList{"cid=$cid", "camera=1", "numarJoc=777"} << "error 5";
    // Table 1 is asked for through room 2. The reply is the same as for a table that does not
    // exist.
    QTest::newRow("open-game table of another room")
        << "POST"
        << "/mobile/open-game" << QStringList{"cid=$cid", "camera=2", "numarJoc=1"} << "error 5";
    // A table number of -1 asks for a new table. Here the time-out of 30 is acceptable and the
    // opening of 5 is too low; the next row turns this round.
    QTest::newRow("create: opening under 10")
        << "POST"
        << "/mobile/open-game" << QStringList{"cid=$cid", "camera=1", "numarJoc=-1", "tp=0", "tm=30", "clr=5"}
        << "error 3";
    QTest::newRow("create: time-out under 10")
        << "POST"
        << "/mobile/open-game" << QStringList{"cid=$cid", "camera=1", "numarJoc=-1", "tp=0", "tm=5", "clr=10"}
        << "error 3";
    // The opening is above the minimum but far above the demo account's 5000 points, which is a
    // different error from a value out of range.
    QTest::newRow("create: opening over the points")
        << "POST"
        << "/mobile/open-game"
        << QStringList{"cid=$cid", "camera=1", "numarJoc=-1", "tp=0", "tm=30", "clr=99999999"} << "error 4";
    QTest::newRow("profile of nobody")
        << "POST"
        << "/mobile/get-profile-info" << QStringList{"userName=zz"} << "error 1";
    QTest::newRow("confirm gift never offered")
        << "POST"
        << "/mobile/confirm-slot-machine-data"
        << QStringList{"cid=$cid", "giftId=1", "gameId=1", "bonus=1", "points=1"} << "error 2";
    // options() leaves gifts off, so this reply differs from the "error 4" for a gift already
    // taken.
    QTest::newRow("gift withheld") << "POST"
                                   << "/mobile/generate-slot-machine-data" << QStringList{"cid=$cid"}
                                   << "error 5";
    QTest::newRow("confirm-guest garbage") << "POST"
                                           << "/mobile/confirm-guest" << QStringList{"data=%%%"} << "error 2";
    QTest::newRow("user name with a blank")
        << "GET"
        << "/mobile/check-username" << QStringList{"username=a b"} << "error 2";
    QTest::newRow("user name taken") << "GET"
                                     << "/mobile/check-username" << QStringList{"username=demo"} << "error 1";
    QTest::newRow("country unknown") << "POST"
                                     << "/mobile/update-country" << QStringList{"cid=$cid", "regCountry=77"}
                                     << "error 2";
    QTest::newRow("registration bad e-mail")
        << "POST"
        << "/mobile/create-facebook-account"
        << QStringList{"regEmail=nope", "regUsername=newone", "regCountry=1", "regFacebookId=5"} << "error 1";
    QTest::newRow("registration unknown country")
        << "POST"
        << "/mobile/create-facebook-account"
        << QStringList{"regEmail=a@b.cd", "regUsername=newone", "regCountry=77", "regFacebookId=5"}
        << "error 6";
    QTest::newRow("registration name taken")
        << "POST"
        << "/mobile/create-facebook-account"
        << QStringList{"regEmail=a@b.cd", "regUsername=demo", "regCountry=1", "regFacebookId=5"} << "error 4";
    QTest::newRow("facebook check bad token")
        << "POST"
        << "/mobile/check-facebook" << QStringList{"accessToken=x"} << "error 1";
    // This token has a form the service accepts but belongs to no account, so the reply differs
    // from the one for a bad token.
    QTest::newRow("facebook check no account")
        << "POST"
        << "/mobile/check-facebook" << QStringList{"accessToken=fb-123"} << "error 2";
    QTest::newRow("GET of a posted request") << "GET"
                                             << "/mobile/rooms" << QStringList{"cid=$cid"} << "error";
    QTest::newRow("unknown request") << "POST"
                                     << "/mobile/drop-tables" << QStringList() << "error";
    QTest::newRow("unknown path") << "GET"
                                  << "/etc/passwd" << QStringList() << "error";
    QTest::newRow("picture outside the folders") << "GET"
                                                 << "/images/avatars/../../x.png" << QStringList() << "error";
    QTest::newRow("help in a language without a file: the client falls back")
        << "GET"
        << "/swf/help_poker_de.xml" << QStringList() << "error";
    // The payment host has not been switched on here. purchaseCredit() shows the same host rule
    // before and after setPaymentHost().
    QTest::newRow("payment on the plain host") << "POST"
                                               << "/secure/sms/packagesiosnew" << QStringList() << "error";
}

void tst_StandinService::refusals() {
    QFETCH(QString, method);
    QFETCH(QString, path);
    QFETCH(QStringList, fields);
    QFETCH(QString, reply);
    Standin s(options());
    QString error;
    QVERIFY(s.start(&error));
    // The login comes first in each row, even where the cid is not used. It succeeds, so a row
    // with a wrong password adds the first failure and still gets "error 1", not the captcha
    // reply.
    const QString cid = login(s);
    WebService::Fields f;
    // Takes a copy of the text, as the placeholder is replaced in it. The name ends at the first
    // equals sign and the value is all that follows, so a cid containing that sign would stay
    // whole.
    for (QString kv : fields) {
        kv.replace(QLatin1String("$cid"), cid);
        f.insert(kv.section('=', 0, 0), kv.section('=', 1));
    }
    QCOMPARE(QString::fromUtf8(s.web()->answer(method, path, f).body), reply);
}

// Follows one account through good logins, failures and the captcha. The order matters: two
// failures are answered "error 1", the third "error=2", and from then on the right password gets
// that reply as well until the code comes with it.
void tst_StandinService::passwordLoginAndCaptcha() {
    Standin s(options());
    QString error;
    QVERIFY(s.start(&error));
    const QString reply = post(s, "/mobile/login", form({{"email", "demo"}, {"password", "demo1234"}}));
    QVERIFY(reply.startsWith("cid="));
    const QString cid = reply.mid(4);
    QVERIFY(!cid.isEmpty() && !cid.contains(' '));
    const QString rooms = post(s, "/mobile/rooms", form({{"cid", cid}, {"gameName", "poker"}}));
    QCOMPARE(element(rooms, "rating"), QString("5000"));
    QCOMPARE(element(rooms, "userName"), QString("demo"));
    QVERIFY(rooms.count("<room>") >= 3);
    // The e-mail address logs in too.
    QVERIFY(post(s, "/mobile/login", form({{"email", "DEMO@example.com"}, {"password", "demo1234"}}))
                .startsWith("cid="));

    for (int i = 0; i < 2; ++i)
        QCOMPARE(post(s, "/mobile/login", form({{"email", "demo"}, {"password", "bad"}})),
                 QString("error 1"));
    // The third failure is written with an equals sign, unlike "error 1", so the two replies have
    // to be compared exactly.
    QCOMPARE(post(s, "/mobile/login", form({{"email", "demo"}, {"password", "bad"}})), QString("error=2"));
    // Now the right password alone is not enough.
    QCOMPARE(post(s, "/mobile/login", form({{"email", "demo"}, {"password", "demo1234"}})),
             QString("error=2"));
    const QByteArray picture =
        s.web()->answer("GET", "/mobile/request-captcha", form({{"email", "demo"}})).body;
    // Data that is no picture would give a null image of width 0.
    QVERIFY(QImage::fromData(picture).width() > 0);
    // The test cannot read the code off the picture, so it takes it from the account, after the
    // picture has been requested.
    const QString code = s.site()->account("demo")->captcha;
    QVERIFY(post(s, "/mobile/login", form({{"email", "demo"}, {"password", "demo1234"}, {"captcha", code}}))
                .startsWith("cid="));
}

// The service sends an encrypted token, and the client proves that it has the key by sending the
// token back twice, joined by a blank and encrypted again. The reply holds a cid and a guest name,
// and the rooms request must then report that same name.
void tst_StandinService::guestHandshake() {
    Standin s(options());
    QString error;
    QVERIFY(s.start(&error));
    QVERIFY(s.guestLoginReady());
    const GuestCipher cipher(Key, Symbols);
    const QString token = cipher.decrypt(post(s, "/mobile/request-guest", {}));
    QVERIFY(token != "false" && !token.isEmpty());
    const QString data = cipher.encrypt(token + " " + token);
    const QString reply = post(s, "/mobile/confirm-guest", form({{"data", data}}));
    const QString cid = element(reply, "cid");
    QVERIFY(element(reply, "userName").startsWith("guest_"));
    QCOMPARE(element(post(s, "/mobile/rooms", form({{"cid", cid}})), "userName"), element(reply, "userName"));
    // A token serves once, and only the token twice proves the key.
    QCOMPARE(post(s, "/mobile/confirm-guest", form({{"data", data}})), QString("error 2"));
    const QString next = cipher.decrypt(post(s, "/mobile/request-guest", {}));
    QCOMPARE(post(s, "/mobile/confirm-guest", form({{"data", cipher.encrypt(next)}})), QString("error 2"));
    const GuestCipher other(QStringLiteral("otherkeyotherkeyot"), Symbols);
    // Same symbols and the right text, but another key: what the service decrypts is not the token
    // twice.
    QCOMPARE(post(s, "/mobile/confirm-guest", form({{"data", other.encrypt(next + " " + next)}})),
             QString("error 2"));
}

void tst_StandinService::giftOncePerDay() {
    Standin s(options(true));
    QString error;
    QVERIFY(s.start(&error));
    const QString cid = login(s);
    const QString gift =
        post(s, "/mobile/generate-slot-machine-data", form({{"cid", cid}, {"appType", "0"}}));
    const QStringList parts = gift.split('_');
    QCOMPARE(parts.size(), 4);
    // Asking again must not draw a new gift, or a client could keep asking until it liked the
    // offer.
    QCOMPARE(post(s, "/mobile/generate-slot-machine-data", form({{"cid", cid}})),
             gift); // same gift until taken
    // Sends back the parts of the offered gift. Only the points vary, so a refusal comes from them
    // or from the state of the gift.
    auto confirm = [&](const QString &points) {
        return post(s, "/mobile/confirm-slot-machine-data",
                    form({{"cid", cid},
                          {"giftId", parts[0]},
                          {"gameId", parts[1]},
                          {"bonus", parts[2]},
                          {"points", points}}));
    };
    QCOMPARE(confirm(QString::number(parts[3].toInt() + 1)), QString("error 3")); // not the gift offered
    // The refused attempt just before must not have used the gift up, since the right points are
    // still accepted.
    QCOMPARE(confirm(parts[3]), QString("ok"));
    // The points are multiplied by the bonus: with bonus 4 and 120 points the account would go
    // from 5000 to 5480. Both factors are widened first, so the product is not formed in an int.
    QCOMPARE(s.site()->account("demo")->points, 5000 + parts[3].toLongLong() * parts[2].toLongLong());
    QCOMPARE(confirm(parts[3]), QString("error 4"));
    QCOMPARE(post(s, "/mobile/generate-slot-machine-data", form({{"cid", cid}})), QString("error 4"));
}

// Each package's chips lie inside its picture with a margin all round, the
// largest package's four stacks too.
void tst_StandinService::packagePictures_data() {
    QTest::addColumn<QString>("icon");
    QTest::newRow("5.000") << "chips1";
    QTest::newRow("15.000") << "chips2";
    QTest::newRow("50.000") << "chips3";
    QTest::newRow("150.000") << "chips4";
}
void tst_StandinService::packagePictures() {
    QFETCH(QString, icon);
    Pictures pictures;
    const QImage image = QImage::fromData(pictures.forPath("/images/ui/payment/" + icon + ".png"));
    QCOMPARE(image.size(), QSize(100, 80));
    // Starts as a null rectangle, which uniting with a first pixel turns into that pixel. It then
    // grows to the smallest rectangle around whatever is not fully transparent, so an empty
    // picture leaves it null and is caught below.
    QRect drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) drawn |= QRect(x, y, 1, 1);
    QVERIFY(!drawn.isEmpty());
    // Shrinking by 2 on each side leaves x from 2 to 97 and y from 2 to 77 for the picture of 100
    // by 80. Chips may touch those limits but not cross them.
    QVERIFY2(image.rect().adjusted(2, 2, -2, -2).contains(drawn), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                                 .arg(drawn.x())
                                                                                 .arg(drawn.y())
                                                                                 .arg(drawn.width())
                                                                                 .arg(drawn.height())));
}

void tst_StandinService::purchaseCredit_data() {
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("record"); // the purchase record, sent Base64 as the receipt
    QTest::addColumn<QString>("reply");
    // Used again in later rows with another package or user, so there the mismatch alone causes
    // the refusal.
    const QString small = R"({"productId":"chips_small","receipt":{"purchaseToken":"tok-1"}})";
    QTest::newRow("credited with the package's own points") << "chips_small"
                                                            << "demo" << small << "chips_small 5000";
    // The receipt may be a plain string, which then serves as the token itself.
    QTest::newRow("a bare token as the receipt") << "chips_large"
                                                 << "demo"
                                                 << R"({"productId":"chips_large","receipt":"tok-2"})"
                                                 << "chips_large 50000";
    // Without a purchaseToken the receipt object as a whole identifies the purchase, so it is
    // still credited once and refused the second time.
    QTest::newRow("a receipt without a token counts whole")
        << "chips_medium"
        << "demo"
        << R"({"productId":"chips_medium","receipt":{"token":"t","signature":"s+/="}})"
        << "chips_medium 15000";
    QTest::newRow("the record names another package") << "chips_medium"
                                                      << "demo" << small << "error";
    // The record names the right package, but the receipt inside it names another. Both places
    // have to agree with the package asked for.
    QTest::newRow("the store's receipt names another package")
        << "chips_small"
        << "demo"
        << R"({"productId":"chips_small","receipt":{"productId":"chips_huge","purchaseToken":"x"}})"
        << "error";
    QTest::newRow("no receipt in the record") << "chips_small"
                                              << "demo"
                                              << R"({"productId":"chips_small"})"
                                              << "error";
    QTest::newRow("not a record") << "chips_small"
                                  << "demo"
                                  << "not json"
                                  << "error";
    QTest::newRow("a package the service does not sell") << "chips_free"
                                                         << "demo"
                                                         << R"({"productId":"chips_free","receipt":"tok-3"})"
                                                         << "error";
    // The login accepts this address for the same account, but a purchase has to give the user
    // name.
    QTest::newRow("an e-mail address is no login name") << "chips_small"
                                                        << "demo@example.com" << small << "error";
}

// Sends the same purchase three times: before the payment host is on, after it, and once more. The
// first refusal must not spend the receipt, or the second attempt could not be credited.
void tst_StandinService::purchaseCredit() {
    QFETCH(QString, package);
    QFETCH(QString, user);
    QFETCH(QString, record);
    QFETCH(QString, reply);
    Standin s(options());
    QString error;
    QVERIFY(s.start(&error));
    auto credit = [&] {
        return QString::fromUtf8(
            s.web()
                ->answer(
                    "POST", "/secure/sms/givepointsandroid",
                    form({{"packageId", package}, {"userName", user}, {"receipt", Base64::Encode(record)}}))
                .body);
    };
    // The payment service lives on the payment host only.
    QCOMPARE(credit(), QString("error"));
    s.web()->setPaymentHost(true);
    QCOMPARE(credit(), reply);
    // Takes the number after the blank, so "chips_small 5000" gives 5000 and the account must
    // stand at 10000. A refused row expects no change.
    const qint64 points = reply == QLatin1String("error") ? 0 : reply.section(' ', 1).toLongLong();
    QCOMPARE(s.site()->account("demo")->points, 5000 + points);
    // Each purchase is credited once.
    QCOMPARE(credit(), QString("error"));
    QCOMPARE(s.site()->account("demo")->points, 5000 + points);
}

// Bad clients and good ones share one server. Connections that break the rules must be closed, one
// that merely sends lines without meaning must be kept, and a newcomer must still be served in
// full afterwards.
void tst_StandinService::socketSurvivesBadClients() {
    Standin s(options());
    QString error;
    QVERIFY(s.start(&error));
    const quint16 port = s.socketPort();
    const QString cid = login(s);
    // The auth line of a lobby connection for a login's cid.
    auto lobbyTicket = [&](const QString &who) {
        const QString x = post(s, "/mobile/open-room", form({{"cid", who}, {"param", "1"}}));
        return QStringLiteral("auth %1 %2\n").arg(element(x, "a"), element(x, "c")).toLatin1() +
               QByteArray(1, '\0');
    };

    Raw flood(port);
    // Without a zero byte the message never ends, so the length limit is what has to close this
    // connection.
    flood.send(QByteArray(LineConnection::MAX_MESSAGE + 10, 'x')); // never a zero byte
    Raw badAuth(port);
    badAuth.send(QByteArray("hello there\n") + QByteArray(1, '\0'));
    Raw wrongTicket(port);
    wrongTicket.send(QByteArray("auth nope nope\n") + QByteArray(1, '\0'));
    Raw noisy(port);
    noisy.send(lobbyTicket(cid));
    // The nonsense below must reach a client already admitted. Sent earlier, it could be judged as
    // part of the login, as with badAuth.
    QTRY_VERIFY_WITH_TIMEOUT(noisy.lines().value(0).startsWith("auth ok"), GENEROUS_WAIT_MS);
    noisy.send(QByteArray("!!not base64!!\n") + QByteArray(1, '\0'));
    // A lone zero byte is a message with nothing in it.
    noisy.send(QByteArray(1, '\0'));
    noisy.line(QString(5000, 'a'));
    // This is a line the service itself sends to a lobby client, as good receives it further down.
    // Coming from a client it must do no harm.
    noisy.line(QStringLiteral("creeaza 1 0 20 t 10"));
    // A known command without its text, so the service must not count on an argument being there.
    noisy.line(QStringLiteral("chat"));

    // Another player floods the room's chat.
    Site::Account &other = s.site()->createAccount(QStringLiteral("other"));
    other.password = QStringLiteral("pw");
    const QString otherCid = post(s, "/mobile/login", form({{"email", "other"}, {"password", "pw"}})).mid(4);
    Raw chatter(port);
    chatter.send(lobbyTicket(otherCid));
    QTRY_VERIFY_WITH_TIMEOUT(chatter.lines().value(0).startsWith("auth ok"), GENEROUS_WAIT_MS);
    QByteArray burst;
    // The bound is inclusive, so this makes one line more than a second allows. They are joined
    // and sent in one go, which leaves no time for the count to start afresh between them.
    for (int i = 0; i <= LineConnection::MAX_LINES_PER_SECOND; ++i)
        burst += Raw::message(QStringLiteral("chat spam"));
    chatter.send(burst);

    QTRY_VERIFY_WITH_TIMEOUT(flood.gone(), GENEROUS_WAIT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(chatter.gone(), GENEROUS_WAIT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(badAuth.gone(), GENEROUS_WAIT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(wrongTicket.gone(), GENEROUS_WAIT_MS);
    // The refusal text is sent before the connection is closed, so it must be in the buffer by
    // now.
    QVERIFY(wrongTicket.lines().contains("auth error"));

    // The one who spoke nonsense is still served, and so is a newcomer.
    QVERIFY(!noisy.gone());
    Raw good(port);
    good.send(lobbyTicket(cid));
    QTRY_VERIFY_WITH_TIMEOUT(good.lines().value(0).startsWith("auth ok"), GENEROUS_WAIT_MS);
    QVERIFY(good.lines().contains("eAici demo 5000 x ro 3 1"));
    QVERIFY(good.lines().contains("creeaza 1 0 20 t 10"));
    // The two blanks must survive: the text is passed on as it was typed, with the sender's name
    // in front, and it comes back to the sender too.
    good.line(QStringLiteral("chat hello  there"));
    QTRY_VERIFY_WITH_TIMEOUT(good.lines().contains("chat demo: hello  there"), GENEROUS_WAIT_MS);
    // The second lobby connection of the same user replaced the first.
    QTRY_VERIFY_WITH_TIMEOUT(noisy.gone(), GENEROUS_WAIT_MS);
}

QTEST_MAIN(tst_StandinService)
#include "tst_StandinService.moc"
