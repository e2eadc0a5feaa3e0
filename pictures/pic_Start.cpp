// The start of the application on small screens. Under a real display
// (xvfb-run -a -s "-screen 0 1024x768x24" build/pictures/pic_Start) the
// window is opened as the application opens it and the whole screen is
// grabbed; offscreen, the window is drawn at the size it would take on a
// 1024 x 768 and an 800 x 480 screen, inside an assumed frame.
#include "FakeWebService.h"
#include "PictureLoop.h"
#include "quarlixPoker.h"
#include "util/GameView.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>

namespace {
const QString dir = QStringLiteral(POKER_PICTURES_DIR);

void onRealScreen() {
    auto *root = new quarlixPoker;
    GameView view(root);
    view.fitToScreen();
    view.show();
    settle(300);
    view.fitToScreen();
    settle(8000);
    QScreen *screen = view.screen();
    const QSize s = screen->size();
    screen->grabWindow(0).save(dir +
                               QStringLiteral("/start-screen-%1x%2.png").arg(s.width()).arg(s.height()));
}

void drawn(const QSize &screenSize) {
    const QMargins frame(8, 32, 8, 8);
    const QSize client = GameView::fittingSize(screenSize, frame);
    auto *root = new quarlixPoker;
    GameView view(root);
    view.resize(client);
    view.show();
    settle(8000);
    QImage screen(screenSize, QImage::Format_RGB32);
    screen.fill(QColor(0x3A, 0x5A, 0x80));
    QPainter p(&screen);
    const QSize outer = client.grownBy(frame);
    const QPoint at((screenSize.width() - outer.width()) / 2, (screenSize.height() - outer.height()) / 2);
    p.fillRect(QRect(at, outer), QColor(0xD0, 0xD0, 0xD0));
    p.drawPixmap(at + QPoint(frame.left(), frame.top()), view.grab());
    p.end();
    screen.save(dir + QStringLiteral("/start-%1x%2.png").arg(screenSize.width()).arg(screenSize.height()));
}
} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QDir().mkpath(dir);
    // A site that answers the version check, so the start shows the login screen.
    FakeWebService site;
    if (!site.start()) return 1;
    site.installAsSite();
    site.setReply(QStringLiteral("/mobile/check-current-version"), QStringLiteral("1.8"));
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        onRealScreen();
    } else {
        drawn(QSize(1024, 768));
        drawn(QSize(800, 480));
    }
    return 0;
}
