// The shell's pieces at the window's scale (1.5): the header of a user and of
// a guest, the tab menu open, with its strip and half-way down, and the
// splash half-way and at its end.
#include "RenderToPng.h"

#include "FrontpageWindow.h"
#include "HeaderWindow.h"
#include "TabWindow.h"
#include "util/Fonts.h"
#include "util/FrameTicker.h"
#include "util/Lang.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QDir>
#include <QGraphicsScene>
#include <QRandomGenerator>

namespace {
const QString dir = QStringLiteral(POKER_PICTURES_DIR);
constexpr qreal Scale = 1.5;

void save(QGraphicsScene &scene, const QRectF &source, const QColor &background, const QString &file) {
    RenderToPng::scene(&scene, source, dir + QLatin1Char('/') + file, background, Scale);
}

// The user and the guest take the same path and differ only in the name and points. The scene owns
// the header and deletes it on return.
void header(const QString &name, const QString &points, const QString &file) {
    QGraphicsScene scene(0, 0, 800, 480);
    auto *h = new HeaderWindow;
    scene.addItem(h);
    h->setUserData(name, points, QStringLiteral("3"), QStringLiteral("RO"), QString());
    save(scene, QRectF(0, 0, 800, 50), Qt::black, file);
}

// A negative atMs means the end of the animation, whatever its length.
void tabMenu(const QString &file, bool strip, int atMs) {
    QGraphicsScene scene(0, 0, 800, 480);
    auto *menu = new TabWindow;
    for (const QString &id :
         {TabWindow::HELP_WINDOW, TabWindow::OTHERGAMES_WINDOW, TabWindow::SETTINGS_WINDOW,
          TabWindow::ROOM_LIST_WINDOW, TabWindow::ROOM_WINDOW})
        menu->addTab(id);
    // The menu starts at y = 50, right below the strip that header() draws.
    menu->setPos(649, 50);
    scene.addItem(menu);
    menu->animate();
    // Paused so that only setCurrentTime() places the menu and the clock can't move it on.
    menu->animation()->pause();
    menu->animation()->setCurrentTime(atMs < 0 ? menu->animation()->totalDuration() : atMs);
    if (strip) menu->showLines();
    // The right end of the surface, where the menu drops from the header.
    save(scene, QRectF(550, 0, 250, 260), QColor(0x2a4a6a), file);
}

void splash(int atMs, const QString &file) {
    // A fixed seed gives the same random numbers on each run, so two pictures of the same moment
    // can be compared.
    QRandomGenerator random(11);
    QGraphicsScene scene(0, 0, 800, 480);
    auto *s = new FrontpageWindow(nullptr, &random);
    scene.addItem(s);
    s->timeline()->pause();
    s->timeline()->setCurrentTime(atMs);
    // No event loop runs in this program, so the shared ticker is moved on by hand once before the
    // drawing.
    FrameTicker::instance().tick();
    save(scene, QRectF(0, 0, 800, 480), Qt::black, file);
    // A removed item belongs to the caller again, so it has to be deleted here.
    scene.removeItem(s);
    delete s;
}
} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QDir().mkpath(dir);
    // Fonts and texts are set up before the first item is built.
    Fonts::registerFonts();
    Lang::populateLang(Lang::EN_LANG);
    header(QStringLiteral("bob"), QStringLiteral("1200"), QStringLiteral("header-user.png"));
    header(QStringLiteral("guest_48213"), QStringLiteral("5000"), QStringLiteral("header-guest.png"));
    tabMenu(QStringLiteral("tabmenu-open.png"), false, -1);
    tabMenu(QStringLiteral("tabmenu-with-strip.png"), true, -1);
    tabMenu(QStringLiteral("tabmenu-sliding.png"), false, 1000);
    // 3775 ms is half of the 7550 ms used for the last picture.
    splash(3775, QStringLiteral("splash-half.png"));
    splash(7550, QStringLiteral("splash-100.png"));
    return 0;
}
