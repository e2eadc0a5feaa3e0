// quarlix-standin: a local stand-in of the site and the socket server, for
// development and tests. It listens on 127.0.0.1 only.
#include "Standin.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv) {
    // Pictures are drawn off screen; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The constructor reads QT_QPA_PLATFORM, so the variable has to be set before this line. A
    // value the caller has set is kept.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quarlix-standin"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Local stand-in of the games site and its socket server."));
    parser.addHelpOption();
    const QCommandLineOption site({QStringLiteral("site-port")}, QStringLiteral("Web service port."),
                                  QStringLiteral("port"), QStringLiteral("8780"));
    const QCommandLineOption payment({QStringLiteral("payment-port")},
                                     QStringLiteral("Payment service (https) port."), QStringLiteral("port"),
                                     QStringLiteral("8781"));
    const QCommandLineOption statics({QStringLiteral("static-port")}, QStringLiteral("Static pictures port."),
                                     QStringLiteral("port"), QStringLiteral("8782"));
    const QCommandLineOption help({QStringLiteral("help-port")}, QStringLiteral("Help files port."),
                                  QStringLiteral("port"), QStringLiteral("8783"));
    const QCommandLineOption socket({QStringLiteral("socket-port")}, QStringLiteral("Socket server port."),
                                    QStringLiteral("port"), QStringLiteral("4447"));
    const QCommandLineOption key({QStringLiteral("handshake-key")},
                                 QStringLiteral("Guest handshake key (as the client's build)."),
                                 QStringLiteral("key"));
    const QCommandLineOption symbols({QStringLiteral("handshake-symbols")},
                                     QStringLiteral("Guest handshake symbol table (66 symbols)."),
                                     QStringLiteral("table"));
    const QCommandLineOption caOut({QStringLiteral("ca-out")},
                                   QStringLiteral("Write the payment service's certificate (PEM) here."),
                                   QStringLiteral("file"));
    const QCommandLineOption noGift({QStringLiteral("no-gift")},
                                    QStringLiteral("Withhold the day's gift (offered by default)."));
    const QCommandLineOption botDelay({QStringLiteral("bot-delay")},
                                      QStringLiteral("A bot's thinking time in ms."), QStringLiteral("ms"),
                                      QStringLiteral("1200"));
    const QCommandLineOption invite(
        {QStringLiteral("invite-delay")},
        QStringLiteral("Seconds in a lobby before a bot invites the user (0: never)."), QStringLiteral("s"),
        QStringLiteral("40"));
    const QCommandLineOption seed({QStringLiteral("seed")},
                                  QStringLiteral("Seed of the cards and the bots (0: random)."),
                                  QStringLiteral("n"), QStringLiteral("0"));
    parser.addOptions(
        {site, payment, statics, help, socket, key, symbols, caOut, noGift, botDelay, invite, seed});
    // For --help or an unknown option this call prints its text and ends the program, so the lines
    // below run only with options that parsed.
    parser.process(app);

    Standin::Options o;
    bool ok = true;
    // Text that is not a number, or a negative one, leaves good false; 70000 parses but is above
    // 65535. Either clears the shared ok, and reading goes on, so one test after the last port
    // covers all five. The narrowing cast is harmless, as a value too large never gets past that
    // test. 0 is accepted.
    auto port = [&](const QCommandLineOption &option) {
        bool good = false;
        const uint v = parser.value(option).toUInt(&good);
        if (!good || v > 65535) ok = false;
        return quint16(v);
    };
    o.sitePort = port(site);
    o.paymentPort = port(payment);
    o.staticPort = port(statics);
    o.helpPort = port(help);
    o.socketPort = port(socket);
    o.handshakeKey = parser.value(key);
    o.handshakeSymbols = parser.value(symbols);
    o.caOut = parser.value(caOut);
    o.site.giftOn = !parser.isSet(noGift);
    // toInt gives 0 for text that is not a number, so "abc" and 20 both end as 50, while the
    // default 1200 stays as it is.
    o.site.timing.botDelayMs = std::max(50, parser.value(botDelay).toInt());
    // The option counts in seconds and the site in milliseconds: 40 becomes 40000. A negative
    // number or unreadable text becomes 0.
    o.site.inviteDelayMs = std::max(0, parser.value(invite).toInt()) * 1000;
    o.site.seed = parser.value(seed).toUInt();
    if (!ok) {
        std::fprintf(stderr, "quarlix-standin: a port must be a number from 0 to 65535\n");
        return 2;
    }

    // Built after app, so it is destroyed before it, and it stays alive for the whole event loop
    // below.
    Standin standin(o);
    QString error;
    if (!standin.start(&error)) {
        std::fprintf(stderr, "quarlix-standin: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("quarlix-standin ready: site %u, payment %u (https), static %u, help %u, socket %u%s\n",
                standin.sitePort(), standin.paymentPort(), standin.staticPort(), standin.helpPort(),
                standin.socketPort(),
                standin.guestLoginReady() ? "" : " (no handshake key: guest login refused)");
    // Output to a pipe or a file is held in a buffer. Without the flush, a program waiting for the
    // ready line might not see it while the event loop runs.
    std::fflush(stdout);
    return app.exec();
}
