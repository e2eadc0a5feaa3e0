// Pictures of the slot machine and the chip store, on the real entry object
// at the window's size (1280 x 720) and at the design size (800 x 480).
#include "FakePictureHost.h"
#include "FakePurchases.h"
#include "FakeWebService.h"
#include "PictureLoop.h"
#include "RenderToPng.h"
#include "TestWaits.h"

#include "TabWindow.h"
#include "payment/PaymentDialog.h"
#include "payment/PaymentElement.h"
#include "payment/PaymentWindow.h"
#include "platform/Platform.h"
#include "quarlixPoker.h"
#include "slot/MessageDialog.h"
#include "slot/ReelStrip.h"
#include "slot/SlotMachineButton.h"
#include "slot/SlotMachineWindow.h"
#include "util/BuildSettings.h"
#include "util/KeyValueStore.h"
#include "util/Lang.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QGraphicsScene>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace {
// Size and name make up the file name, as in slot_ready_1280x720.png, so the two sizes don't
// overwrite each other.
void save(QGraphicsScene &scene, int w, int h, const QString &name) {
    RenderToPng::scene(&scene, QRectF(0, 0, w, h),
                       QStringLiteral(POKER_PICTURES_DIR "/%1_%2x%3.png").arg(name).arg(w).arg(h), Qt::black);
}

// Runs every reel animation of the screen to a point of its run (ms), or to its end.
void runReels(SlotMachineWindow *slot, int ms) {
    // Jumps without waiting. At 1700 ms an animation of 1500 ms stands at its end, while one of
    // 2000 ms stands at 1700.
    for (int c = 0; c < 4; ++c)
        for (QAbstractAnimation *a : slot->reel(c)->findChildren<QAbstractAnimation *>())
            a->setCurrentTime(ms < 0 ? a->totalDuration() : qMin(ms, a->totalDuration()));
}

// One application object in a scene of its own, without a view, brought past the front page and
// given a user. Each set of pictures builds its own Stage, so no open window is carried over from
// one set to the next.
struct Stage {
    QGraphicsScene scene;
    quarlixPoker *root = nullptr;
    int w, h;
    Stage(int width, int height) : w(width), h(height) {
        root = new quarlixPoker;
        scene.addItem(root);
        // No view reports a size here, so the root is told directly.
        root->onStageResize(w, h);
        root->handleLine(QStringLiteral("hideFrontpage"));
        root->handleLine(QStringLiteral("userDataChanged bob 12500 3 RO bob@x"));
    }
    ~Stage() {
        // The root is taken out first and deleted here, while the scene still exists.
        scene.removeItem(root);
        delete root;
        // Objects passed to deleteLater() wait for an event loop, and no main loop runs here.
        // Sending these events now clears them before the next Stage is built.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void shot(const QString &name) {
        // Runs what is queued, such as the effect of a signal emitted just before, so that it
        // shows in the picture.
        QCoreApplication::processEvents();
        save(scene, w, h, name);
    }
};

// Follows one spin from the ready machine to the refusal. The error reply is set before the spin
// asks for confirmation. The function returns void because QTRY_VERIFY_WITH_TIMEOUT leaves it with
// a plain return when the time runs out; the Stage is still torn down then.
void slotMachine(int w, int h, FakeWebService &web) {
    web.setReply(QStringLiteral("/mobile/confirm-slot-machine-data"), QStringLiteral("error 4"));
    Stage stage(w, h);
    stage.root->handleLine(QStringLiteral("openWindow slotmachineWindow 11_3_5_450"));
    auto *slot = qobject_cast<SlotMachineWindow *>(stage.root->screen(TabWindow::SLOT_MACHINE_WINDOW));
    if (!slot) return;
    stage.shot(QStringLiteral("slot_ready"));
    emit slot->spinButton()->pressed();
    stage.shot(QStringLiteral("slot_spin_pressed"));
    // Released before clicked, the order in which a Qt button reports a real click.
    emit slot->spinButton()->released();
    emit slot->spinButton()->clicked();
    runReels(slot, 1700);
    stage.shot(QStringLiteral("slot_midspin"));
    // Moving an animation to its end also finishes it, so whatever waits for the reels to stop can
    // go on.
    runReels(slot, -1);
    stage.shot(QStringLiteral("slot_stopped"));
    // The refusal depends on the server's reply, so the box is waited for and not expected at
    // once.
    QTRY_VERIFY_WITH_TIMEOUT(slot->messageDialog()->isVisible(), GENEROUS_WAIT_MS);
    stage.shot(QStringLiteral("slot_refused"));
}
// In a raw string \n stays a backslash and an n, and is sent like that. The six packages cover
// several cases: four enabled with a price in main(), one disabled, and one enabled for which
// main() gives no price.
const char *const PACKAGES = R"(<root>
<packages><packageID>chips_small</packageID><topText>10.000\nchips</topText><bottomText>small</bottomText><enabled>true</enabled><chipIcon>chips1</chipIcon></packages>
<packages><packageID>chips_medium</packageID><topText>50.000\nchips</topText><bottomText>medium</bottomText><enabled>true</enabled><chipIcon>chips2</chipIcon></packages>
<packages><packageID>chips_large</packageID><topText>150.000\nchips</topText><bottomText>large</bottomText><enabled>true</enabled><chipIcon>chips3</chipIcon></packages>
<packages><packageID>chips_huge</packageID><topText>500.000\nchips</topText><bottomText>huge</bottomText><enabled>true</enabled><chipIcon>chips4</chipIcon></packages>
<packages><packageID>chips_vip</packageID><topText>1.000.000 chips and a VIP month</topText><bottomText>vip</bottomText><enabled>false</enabled><chipIcon>chips5</chipIcon></packages>
<packages><packageID>chips_new</packageID><topText>2.500.000\nchips</topText><bottomText>soon</bottomText><enabled>true</enabled><chipIcon>chips6</chipIcon></packages>
</root>)";

// The purchases object is shared by both sizes and lives in main(); the Stage is new each time.
void chipStore(int w, int h, FakeWebService &web, FakePurchases &purchases) {
    Stage stage(w, h);
    web.setReply(QStringLiteral("/secure/sms/packagesiosnew"), QString::fromUtf8(PACKAGES));
    web.setReply(QStringLiteral("/secure/sms/givepointsandroid"), QStringLiteral("chips_medium 50000"));
    stage.root->handleLine(QStringLiteral("openPaymentWindow"));
    auto *store = qobject_cast<PaymentWindow *>(stage.root->paymentWindow());
    if (!store) return;
    // While this timer is active the store still waits for the product details, which is the
    // moment for the loading picture.
    QTRY_VERIFY_WITH_TIMEOUT(store->productInfoTimer()->isActive(), GENEROUS_WAIT_MS);
    stage.shot(QStringLiteral("store_loading"));
    // Restarted with no delay, the timer fires on the next pass of the event loop instead of after
    // its normal time.
    store->productInfoTimer()->start(0);
    QTRY_VERIFY_WITH_TIMEOUT(store->paymentElements().first()->isEnabled(), GENEROUS_WAIT_MS);
    QTest::qWait(200); // the chip pictures
    stage.shot(QStringLiteral("store_packages"));

    // The dialog comes only after a wait, whereas the error and cancelled pictures below are taken
    // right after their calls, with just the events that shot() runs.
    purchases.succeed(QStringLiteral("chips_medium"), QJsonValue(QStringLiteral("token-1")));
    QTRY_VERIFY_WITH_TIMEOUT(store->paymentDialog(), GENEROUS_WAIT_MS);
    stage.shot(QStringLiteral("store_success"));
    purchases.fail();
    stage.shot(QStringLiteral("store_error"));
    purchases.disable();
    stage.shot(QStringLiteral("store_cancelled"));
    // Clears what is left over, so the run at the second size starts with an empty list.
    purchases.pending.clear();
}

// The payment host does not answer: the error box over the empty store.
void chipStoreUnreachable(int w, int h) {
    // A copy, put back at the end whether or not the error box appeared; otherwise the next size
    // would open its store with the dead address.
    const BuildSettings kept = BuildSettings::current();
    BuildSettings s = kept;
    s.paymentUrl = QStringLiteral("https://127.0.0.1:1");
    // Set before the Stage is built, so the application never sees the working address.
    BuildSettings::setForTest(s);
    Stage stage(w, h);
    stage.root->handleLine(QStringLiteral("openPaymentWindow"));
    auto *store = qobject_cast<PaymentWindow *>(stage.root->paymentWindow());
    if (store && waitFor([store] { return store->paymentDialog() != nullptr; })) {
        settle(200);
        stage.shot(QStringLiteral("store_unreachable"));
    }
    BuildSettings::setForTest(kept);
}
} // namespace

int main(int argc, char **argv) {
    // QApplication reads this variable in its constructor, so it must be set earlier.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    // Stored before the first quarlixPoker is created, and after test mode has moved the standard
    // paths.
    KeyValueStore::instance().setValue(QStringLiteral("language"), Lang::EN_LANG);
    FakeWebService web;
    web.start();
    web.installAsSite();
    FakePictureHost pictures;
    pictures.start();
    pictures.installAsStaticHost();
    const QList<QColor> colours{Qt::blue,   Qt::red, Qt::darkGreen, Qt::black, QColor(0xC0, 0x90, 0x10),
                                Qt::magenta};
    // The pictures grow from 60 x 60 for chips1 to 110 x 90 for chips6, so the icons differ in
    // shape as well as size.
    for (int i = 0; i < colours.size(); ++i)
        pictures.setPicture(QStringLiteral("/images/ui/payment/chips%1.png").arg(i + 1),
                            FakePictureHost::pngOf(60 + 10 * i, 60 + 6 * i, colours.at(i)));
    FakePurchases purchases;
    purchases.prices = {{"chips_small", "0,99 EUR"},
                        {"chips_medium", "4,99 EUR"},
                        {"chips_large", "9,99 EUR"},
                        {"chips_huge", "24,99 EUR"}};
    // The platform gets a pointer to a local object, so it is reset to null before main() returns.
    Platform::setPurchases(&purchases);
    for (const auto &[w, h] : {std::pair{1280, 720}, std::pair{800, 480}}) {
        slotMachine(w, h, web);
        chipStore(w, h, web, purchases);
        chipStoreUnreachable(w, h);
    }
    Platform::setPurchases(nullptr);
    return 0;
}
