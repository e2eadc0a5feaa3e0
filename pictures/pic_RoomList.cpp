// The room list with several rooms and the statistics panel, through the entry
// object and the window, at 1280 x 720 and 800 x 480.
#include "FakeWebService.h"
#include "PictureLoop.h"

#include "TabWindow.h"
#include "login/RoomElement.h"
#include "login/RoomWindow.h"
#include "login/StatsWindow.h"
#include "quarlixPoker.h"
#include "util/GameView.h"
#include "util/HitArea.h"
#include "util/Lang.h"
#include "util/TextBox.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QRadialGradient>
#include <QStandardPaths>
#include <functional>

namespace {
// The five rooms have to agree with main(), which waits for five tiles and keeps five colours.
// They include a room with nobody online and one with a three-digit count. The user's own fields
// follow the rooms in the same reply.
const char *RoomsReply =
    "<r>"
    "<room><roomId>1</roomId><name>Beginners</name><level>1</level><playersOnline>42</playersOnline></room>"
    "<room><roomId>2</roomId><name>Classic</name><level>2</level><playersOnline>100</playersOnline></room>"
    "<room><roomId>3</roomId><name>High rollers</name><level>5</level><playersOnline>7</playersOnline></room>"
    "<room><roomId>4</roomId><name>Night owls</name><level>3</level><playersOnline>88</playersOnline></room>"
    "<room><roomId>5</roomId><name>Masters</name><level>7</level><playersOnline>0</playersOnline></room>"
    "<userName>ana</userName><rating>15200</rating><level>3</level><country>1</country>"
    "<email>ana@example.org</email><usersOnline>237</usersOnline><chatBanned>0</chatBanned></r>";

// A stand-in room picture: a chip in the room's colour.
QPixmap chip(const QColor &colour) {
    QPixmap pixmap(56, 56);
    // A new pixmap has undefined content, so without this the corners around the chip would show
    // garbage.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The centre lies 4 pixels above the middle of the chip (28, 28), so the light seems to fall
    // from above.
    QRadialGradient g(28, 24, 30);
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(1, colour.darker(130));
    p.setBrush(g);
    p.setPen(QPen(Qt::white, 3, Qt::DashLine));
    // The pen is 3 wide and reaches 1.5 pixels beyond the outline, so the ring spans 1.5 to 54.5
    // and fits into the 56 pixels.
    p.drawEllipse(QRectF(3, 3, 50, 50));
    return pixmap;
}

bool save(GameView &view, const QString &name) {
    // Lets queued layout and repaint events run first, so the picture shows the state after the
    // last command or resize.
    QCoreApplication::processEvents();
    const QString path = QDir(QStringLiteral(POKER_PICTURES_DIR)).filePath(name);
    return view.grab().save(path, "PNG");
}
} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QDir().mkpath(QStringLiteral(POKER_PICTURES_DIR));

    FakeWebService web;
    if (!web.start()) return 1;
    web.installAsSite();
    // The replies are in place before quarlixPoker is created, so even a request sent at its start
    // finds its answer.
    web.setReply("/mobile/check-current-version", "1.8");
    web.setReply("/mobile/rooms", RoomsReply);
    web.setReply("/mobile/get-profile-info", "ana 15200 3 40 12 1 12-03-2013 Romania 500 300 120 50 20 8");

    auto *root = new quarlixPoker;
    GameView view(root);
    view.resize(1280, 720);
    view.show();
    root->handleLine("hideFrontpage");
    root->handleLine("openWindow roomListWindow c1 ana");
    // Gives null when the screen is missing or of another type; the program then ends with 1.
    auto *rooms = qobject_cast<RoomWindow *>(root->screen(TabWindow::ROOM_LIST_WINDOW));
    if (!rooms || !waitFor([rooms] { return rooms->tiles().size() == 5; })) return 1;
    const QList<QColor> colours{QColor(0xC0392B), QColor(0x2980B9), QColor(0x27AE60), QColor(0x8E44AD),
                                QColor(0xD68910)};
    // at() needs a valid index, so there must be at least as many colours as tiles.
    for (int i = 0; i < rooms->tiles().size(); ++i)
        rooms->tiles().at(i)->showPicture(chip(colours.at(i)));

    // The news panel names its tab; the panel itself comes with the news views.
    rooms->relayFeedLine("feedWindowTitle Weekly news");

    bool ok = save(view, "roomlist_1280x720.png");
    // The same view is resized with its rooms kept, so this picture shows the running screen after
    // a resize and not a fresh start.
    view.resize(800, 480);
    ok = save(view, "roomlist_800x480.png") && ok;
    // The longest label, in Romanian.
    Lang::populateLang(Lang::RO_LANG);
    // The texts are switched first and the screens told afterwards, so what they read on this line
    // is already Romanian. The same pair of steps below brings English back for the statistics.
    root->handleLine("newLang");
    ok = save(view, "roomlist_ro_800x480.png") && ok;
    Lang::populateLang(Lang::EN_LANG);
    root->handleLine("newLang");

    // Emits the signal directly, in place of a mouse click on the level box.
    emit rooms->levelBox()->clicked();
    // The panel may not exist yet, hence the null test first. A filled first value shows that the
    // profile data has arrived.
    if (!waitFor([rooms] {
            return rooms->statsWindow() && !rooms->statsWindow()->valueText(0)->text().isEmpty();
        }))
        return 1;
    ok = save(view, "stats_800x480.png") && ok;
    view.resize(1280, 720);
    ok = save(view, "stats_1280x720.png") && ok;
    return ok ? 0 : 1;
}
