// The lobby of a room with six tables, the players online, the chat with its
// status lines (in Romanian too, with the unread count), both dialogs and the
// carousel in the middle of a drag, drawn through the entry object and the
// window at 1280 x 720 and 800 x 480.
#include "FakePictureHost.h"
#include "FakeSocketServer.h"
#include "FakeWebService.h"
#include "LobbyScript.h"
#include "PictureLoop.h"

#include "HeaderWindow.h"
#include "TabWindow.h"
#include "lobby/LobbyWindow.h"
#include "lobby/partide/DisplayManager.h"
#include "lobby/partide/TableManager.h"
#include "lobby/partide/WindowManager.h"
#include "lobby/partide/components/InviteWindow.h"
#include "lobby/partide/components/PokerWindow.h"
#include "quarlixPoker.h"
#include "util/BuildSettings.h"
#include "util/GameView.h"
#include "util/Lang.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QStandardPaths>
#include <cstdio>
#include <functional>

namespace {
// Sends the lines and then a ping. The client gets them in order over one connection, so a pong
// more than before means the lines ahead of the ping have been read as well. Counting is needed as
// receivedLines() still holds the pongs of earlier calls.
void serve(FakeSocketServer &server, const QStringList &lines) {
    for (const QString &l : lines)
        server.sendLine(l);
    server.sendLine(QStringLiteral("ping"));
    const auto pongs = [&server] { return server.receivedLines().count(QStringLiteral("pong")); };
    const qsizetype before = pongs();
    waitFor([&] { return pongs() > before; });
}

// A picture drawn here, as PNG bytes: a face for the players, a flag of two bands.
QByteArray png(const QString &kind) {
    QImage image(kind == QLatin1String("face") ? QSize(60, 60) : QSize(16, 11), QImage::Format_ARGB32);
    QPainter p(&image);
    if (kind == QLatin1String("face")) {
        image.fill(QColor(0x3B, 0x6E, 0xA5));
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0xF1, 0xC2, 0x7D));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(18, 8, 24, 26));
        p.drawEllipse(QRectF(8, 36, 44, 40));
    } else {
        // The hue comes from the file name, so the same name gives the same flag; the lower band
        // lies 150 degrees further round, e.g. 300 becomes 450 % 360 = 90.
        const int h = qHash(kind) % 360;
        p.fillRect(0, 0, 16, 6, QColor::fromHsv(h, 180, 220));
        p.fillRect(0, 6, 16, 5, QColor::fromHsv((h + 150) % 360, 180, 200));
    }
    p.end();
    return FakePictureHost::png(image);
}

// Pending events run first so that layout and repaints queued by the last step are in the grab.
void save(GameView &view, const QString &name) {
    QCoreApplication::processEvents();
    const QString path = QDir(QStringLiteral(POKER_PICTURES_DIR)).filePath(name);
    view.grab().save(path);
    std::printf("%s\n", qPrintable(path));
}
} // namespace

int main(int argc, char **argv) {
    // Has to be set before QApplication is built, which picks the platform in its constructor; a
    // value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QDir().mkpath(QStringLiteral(POKER_PICTURES_DIR));
    Lang::populateLang(Lang::EN_LANG);

    FakeWebService web;
    web.start();
    FakeSocketServer server;
    FakePictureHost images;
    images.start();
    // The flags of the countries the room's players come from.
    for (const char *country : {"ro", "us", "de", "fr", "it"}) {
        const QString file = QLatin1String(country) + QStringLiteral(".png");
        images.setPicture(QStringLiteral("/images/ui/flags/") + file, png(file));
    }
    images.setPicture(QStringLiteral("/pic/face.png"), png(QStringLiteral("face")));
    const QString imageHost = images.url();
    web.setReply(QStringLiteral("/mobile/get-user-picture"), imageHost + QStringLiteral("/pic/face.png"));
    // The fakes are up by now, since their addresses and port are read here, and the settings must
    // be in place before the client below is created and connects.
    BuildSettings s = BuildSettings::defaults();
    s.siteUrl = web.url();
    s.staticUrl = imageHost;
    s.socketHost = QStringLiteral("127.0.0.1");
    s.socketPort = server.port();
    s.staffNames = {QStringLiteral("staff_one")};
    BuildSettings::setForTest(s);
    HeaderWindow::_userRating = QStringLiteral("1500");

    auto *root = new quarlixPoker;
    GameView view(root);
    view.resize(1280, 720);
    view.show();
    root->handleLine(QStringLiteral("hideFrontpage"));
    root->handleLine(QStringLiteral("openLobby LA LC 0"));
    auto *lobby = static_cast<LobbyWindow *>(root->screen(TabWindow::ROOM_WINDOW));
    // The accept line is sent once the client's own login line has arrived; without a lobby or a
    // login in time the program ends with 1.
    if (!lobby || !waitFor([&] { return !server.authLine().isEmpty(); })) return 1;
    server.sendLine(LobbyScript::authOk());
    QStringList more;
    // Eight more players whose numbers vary: player 3 gets 900, 4 and 0, player 7 gets 2100, 1 and
    // 1.
    for (int i = 0; i < 8; ++i)
        more << QStringLiteral("eAici player%1 %2 x ro %3 %4").arg(i).arg(300 * i).arg(1 + i % 7).arg(i % 3);
    serve(server, LobbyScript::players() + more + LobbyScript::sixTables() + LobbyScript::chat());
    // The pong covers the socket alone; pictures come over HTTP from another server and need time
    // of their own.
    settle(600); // the pictures arrive
    partide::DisplayManager *d = lobby->displayManager();

    save(view, QStringLiteral("lobby_1280x720.png"));
    d->toggleChat();
    save(view, QStringLiteral("lobby_chat_1280x720.png"));
    d->toggleChat();
    d->windowManager()->showWindow();
    save(view, QStringLiteral("lobby_create_1280x720.png"));
    d->windowManager()->pokerWindow()->hide();
    serve(server, {QStringLiteral("invita 14 bob")});
    save(view, QStringLiteral("lobby_invite_1280x720.png"));
    d->windowManager()->inviteWindow()->onNo();
    partide::TableManager *carousel = d->tableManager();
    // Pressed at 400 and moved to 370 with no release, so the carousel stays in the drag through
    // both sizes until release() below.
    carousel->pressAt(400);
    carousel->moveTo(370);
    save(view, QStringLiteral("lobby_drag_1280x720.png"));
    view.resize(800, 480);
    save(view, QStringLiteral("lobby_drag_800x480.png"));
    carousel->release();
    save(view, QStringLiteral("lobby_800x480.png"));
    d->toggleChat();
    save(view, QStringLiteral("lobby_chat_800x480.png"));
    d->toggleChat();
    d->windowManager()->showWindow();
    save(view, QStringLiteral("lobby_create_800x480.png"));
    d->windowManager()->pokerWindow()->hide();
    serve(server, {QStringLiteral("invita 12 Carol")});
    save(view, QStringLiteral("lobby_invite_800x480.png"));
    // In Romanian: a two-digit unread count, then the chat with lines that
    // wrap by the scroll bar and its send label.
    d->windowManager()->inviteWindow()->onNo();
    Lang::populateLang(Lang::RO_LANG);
    // populateLang() changes the texts, and this line tells the client to show them; in the other
    // order it would take over the old ones.
    root->handleLine(QStringLiteral("newLang"));
    QStringList longLines;
    // The ten lines come while the chat is closed, which takes the unread count to two digits.
    // Their length cycles through one, two and three copies of the phrase.
    for (int i = 0; i < 10; ++i)
        longLines << QStringLiteral("chat Carol: ") +
                         QStringLiteral("WWWW cuvinte lungi pana la bara de derulare ").repeated(1 + i % 3);
    serve(server, longLines);
    save(view, QStringLiteral("lobby_ro_800x480.png"));
    d->toggleChat();
    save(view, QStringLiteral("lobby_chat_ro_800x480.png"));
    view.resize(1280, 720);
    save(view, QStringLiteral("lobby_chat_ro_1280x720.png"));
    d->toggleChat();
    view.resize(800, 480);
    Lang::populateLang(Lang::EN_LANG);
    root->handleLine(QStringLiteral("newLang"));
    // The failure screen over the lobby.
    serve(server, {QStringLiteral("invita 12 Carol")});
    // sendLine() here and not serve(): the connection ends on this line, so no pong could be
    // waited for. The picture is taken once the client has gone.
    server.sendLine(QStringLiteral("deconecteaza standart_message07"));
    waitFor([&] { return !server.hasClient(); });
    save(view, QStringLiteral("lobby_error_800x480.png"));
    return 0;
}
