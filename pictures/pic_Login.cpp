// The login screen (plain, in captcha mode, with the soft keyboard up, with
// the guest error box, with the Facebook notice) and the three overlays, at
// 1280 x 720 and 800 x 480.

#include "FakePictureHost.h"
#include "FakeWebService.h"
#include "RenderToPng.h"
#include "TestWaits.h"
#include "game/joc/components/SceneInput.h"

#include "TabWindow.h"
#include "login/CheckConnectionWindow.h"
#include "login/CurrentVersionWindow.h"
#include "login/GuestRequestError.h"
#include "login/GuestToFacebookError.h"
#include "login/LoginWindow.h"
#include "login/WantToLeaveGame.h"
#include "quarlixPoker.h"
#include "util/CustomButton.h"
#include "util/CustomYellowButton.h"
#include "util/HitArea.h"
#include "util/KeyValueStore.h"
#include "util/TextInput.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QStandardPaths>
#include <QTest>

namespace {
QByteArray captchaPicture() {
    QImage image(150, 45, QImage::Format_RGB32);
    image.fill(QColor(0xEE, 0xEE, 0xEE));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x99, 0x99, 0x99), 2));
    p.drawLine(5, 30, 145, 12);
    QFont font;
    font.setPixelSize(28);
    font.setBold(true);
    p.setFont(font);
    const QString text = QStringLiteral("x7Q2k");
    for (int i = 0; i < text.size(); ++i) {
        // save() and restore() keep the shift and turn of one letter from adding to the next.
        // Letter i starts at x = 18 + 25 * i, so the last of the five at 118, with turns of -10
        // and 12 degrees alternating.
        p.save();
        p.translate(18 + i * 25, 33);
        p.rotate(i % 2 ? 12 : -10);
        p.setPen(QColor::fromHsv(i * 60, 180, 140));
        p.drawText(0, 0, text.mid(i, 1));
        p.restore();
    }
    p.end();
    return FakePictureHost::png(image);
}

QByteArray gameIcon(const QColor &colour, const QString &letter) {
    QImage image(80, 80, QImage::Format_RGB32);
    image.fill(QColor(0xF4, 0xE8, 0xCC));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(4, 4, 72, 72), 14, 14);
    QFont font;
    font.setPixelSize(44);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(4, 4, 72, 72), Qt::AlignCenter, letter);
    p.end();
    return FakePictureHost::png(image);
}

// Draws the present state at both sizes: the root lays itself out anew for each, and the scene
// rectangle follows it. The name "plain" gives login-plain-1280x720.png and
// login-plain-800x480.png. The root goes back to 1280 x 720 at the end, so later steps start from
// the same layout.
void render(QGraphicsScene &scene, quarlixPoker &root, const QString &name) {
    for (const QSize size : {QSize(1280, 720), QSize(800, 480)}) {
        root.onStageResize(size.width(), size.height());
        scene.setSceneRect(0, 0, size.width(), size.height());
        RenderToPng::scene(&scene, QRectF(QPointF(0, 0), size),
                           QStringLiteral(POKER_PICTURES_DIR "/login-%1-%2x%3.png")
                               .arg(name)
                               .arg(size.width())
                               .arg(size.height()),
                           Qt::magenta);
    }
    root.onStageResize(1280, 720);
}

// Maps the middle of the item's own rectangle to the scene, so the tap lands wherever the layout
// has put or scaled the item.
void tap(QGraphicsScene &scene, QGraphicsItem *item) {
    SceneInput::tap(&scene, item->mapToScene(item->boundingRect().center()));
}
} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    // Test mode is on first, so paths from QStandardPaths point away from the user's own data
    // before a file is removed. reload() then drops what the store may already hold in memory, and
    // the run starts with no saved values.
    QFile::remove(KeyValueStore::instance().filePath());
    KeyValueStore::instance().reload();

    FakeWebService web;
    if (!web.start()) return 1;
    web.installAsSite();
    web.setReply(QStringLiteral("/mobile/check-current-version"), QStringLiteral("1.8"));
    web.setBytesReply(QStringLiteral("/mobile/request-captcha"), captchaPicture());
    web.setBytesReply(QStringLiteral("/promo/tabla.png"),
                      gameIcon(QColor(0x2E, 0x9D, 0x46), QStringLiteral("T")));
    web.setBytesReply(QStringLiteral("/promo/rummy.png"),
                      gameIcon(QColor(0x3B, 0x59, 0x98), QStringLiteral("R")));
    // arg() fills both %1 places with the address of the fake service, so the two icons load from
    // the replies set above.
    web.setReply(
        QStringLiteral("/mobile/other-games"),
        QStringLiteral("<games>"
                       "<text posX='0' posY='10' width='280' height='30' size='22' bold='1' "
                       "color='6684698'>More games</text>"
                       "<text posX='0' posY='45' width='280' height='40' size='14' color='3355443'>"
                       "Play backgammon and rummy with the same account</text>"
                       "<img posX='40' posY='110' link='https://site.example/tabla'>%1/promo/tabla.png</img>"
                       "<img posX='160' posY='110' link='https://site.example/rummy'>%1/promo/rummy.png</img>"
                       "<text posX='20' posY='200' width='100' height='20' size='14' bold='1' "
                       "color='0'>Tabla</text>"
                       "<text posX='140' posY='200' width='120' height='20' size='14' bold='1' "
                       "color='0'>Rummy</text>"
                       "</games>")
            .arg(web.url()));

    // The scene is declared before the root, so the root is destroyed first and takes itself out
    // of the scene. In the other order the scene would delete an object that lives on the stack.
    QGraphicsScene scene;
    quarlixPoker root;
    scene.addItem(&root);
    root.onStageResize(1280, 720);
    root.handleLine(QStringLiteral("hideFrontpage"));
    auto *login = qobject_cast<LoginWindow *>(root.screen(TabWindow::LOGIN_WINDOW));
    if (!login) return 1;
    // Waits until both promotion pictures have a size, as they arrive after the screen is up; the
    // count is checked first so that at(0) and at(1) exist.
    const bool promoted = QTest::qWaitFor(
        [login] {
            const auto &pictures = login->promotionPictures();
            return pictures.size() == 2 && !pictures.at(0)->size().isEmpty() &&
                   !pictures.at(1)->size().isEmpty();
        },
        GENEROUS_WAIT_MS);
    if (!promoted) return 1;

    render(scene, root, QStringLiteral("plain"));

    login->userNameInput()->setText(QStringLiteral("ana.pop"));
    login->passwordInput()->setText(QStringLiteral("secret"));
    // The refusal is set before the tap. It makes the screen ask for a captcha, and the wait ends
    // when that picture has arrived.
    web.setReply(QStringLiteral("/mobile/login"), QStringLiteral("error=2"));
    tap(scene, login->loginButton());
    if (!QTest::qWaitFor([login] { return !login->captchaPicture()->pixmap().isNull(); }, GENEROUS_WAIT_MS))
        return 1;
    login->captchaInput()->setText(QStringLiteral("x7Q"));
    render(scene, root, QStringLiteral("captcha"));

    // The soft keyboard's arrival is reported by hand; the second call must follow the picture, or
    // the later ones would keep the keyboard's layout.
    login->onSoftKeyboardActivate(login->passwordInput(), 190);
    render(scene, root, QStringLiteral("keyboard"));
    login->onSoftKeyboardDeactivate();

    web.setReply(QStringLiteral("/mobile/request-guest"), QStringLiteral("error 3"));
    tap(scene, login->guestButton());
    if (!QTest::qWaitFor([login] { return login->guestError()->isVisible(); }, GENEROUS_WAIT_MS)) return 1;
    render(scene, root, QStringLiteral("guest-error"));
    login->guestError()->setVisible(false);

    // The desktop has no Facebook: the button says so.
    tap(scene, login->facebookButton());
    // No wait here: the notice has to be up by the time tap() returns. The pointer is tested
    // first, since the box may not exist.
    if (!login->facebookError() || !login->facebookError()->isVisible()) return 1;
    render(scene, root, QStringLiteral("facebook-not-supported"));
    login->facebookError()->setVisible(false);

    // The overlays as the root lays them: over the whole surface, on top.
    auto overlay = [&](BaseWindow *window, const QString &name) {
        window->setPos(0, 0);
        window->setParentItem(root.surface());
        render(scene, root, name);
        // Without its parent the window is still a top-level item of the scene; removeItem() hands
        // it back to the caller, which then deletes it.
        window->setParentItem(nullptr);
        scene.removeItem(window);
        delete window;
    };
    overlay(new WantToLeaveGame(TabWindow::ROOM_LIST_WINDOW), QStringLiteral("overlay-leave-table"));
    overlay(new CurrentVersionWindow, QStringLiteral("overlay-update-required"));
    // This overlay comes from the root, so it is shown where it is and not deleted.
    BaseWindow *noConnection = root.noConnectionOverlay();
    noConnection->setVisible(true);
    render(scene, root, QStringLiteral("overlay-no-connection"));
    return 0;
}
