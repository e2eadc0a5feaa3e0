// Pictures of the slot machine and the chip store, on the real entry object
// at the window's size (1280 x 720) and at the design size (800 x 480).
#include "FakePurchases.h"
#include "FakeWebService.h"

#include "TabWindow.h"
#include "payment/PaymentWindow.h"
#include "platform/Platform.h"
#include "quarlixPoker.h"
#include "slot/ReelStrip.h"
#include "slot/SlotMachineButton.h"
#include "slot/SlotMachineWindow.h"
#include "util/KeyValueStore.h"
#include "util/Lang.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QDir>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTest>

namespace {
void save(QGraphicsScene &scene, int w, int h, const QString &name) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    scene.render(&painter, QRectF(0, 0, w, h), QRectF(0, 0, w, h));
    painter.end();
    const QString dir = QStringLiteral(POKER_PICTURES_DIR);
    QDir().mkpath(dir);
    image.save(dir + QStringLiteral("/%1_%2x%3.png").arg(name).arg(w).arg(h));
}

// Runs every reel animation of the screen to a point of its run (ms), or to its end.
void runReels(SlotMachineWindow *slot, int ms) {
    for (int c = 0; c < 4; ++c)
        for (QAbstractAnimation *a : slot->reel(c)->findChildren<QAbstractAnimation *>())
            a->setCurrentTime(ms < 0 ? a->totalDuration() : qMin(ms, a->totalDuration()));
}

struct Stage {
    QGraphicsScene scene;
    quarlixPoker *root = nullptr;
    int w, h;
    Stage(int width, int height) : w(width), h(height) {
        root = new quarlixPoker;
        scene.addItem(root);
        root->onStageResize(w, h);
        root->handleLine(QStringLiteral("hideFrontpage"));
        root->handleLine(QStringLiteral("userDataChanged bob 12500 3 RO bob@x"));
    }
    ~Stage() {
        scene.removeItem(root);
        delete root;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void shot(const QString &name) {
        QCoreApplication::processEvents();
        save(scene, w, h, name);
    }
};

void slotMachine(int w, int h) {
    Stage stage(w, h);
    stage.root->handleLine(QStringLiteral("openWindow slotmachineWindow 11_3_5_450"));
    auto *slot = qobject_cast<SlotMachineWindow *>(stage.root->screen(TabWindow::SLOT_MACHINE_WINDOW));
    if (!slot) return;
    stage.shot(QStringLiteral("slot_ready"));
    emit slot->spinButton()->pressed();
    stage.shot(QStringLiteral("slot_spin_pressed"));
    emit slot->spinButton()->released();
    emit slot->spinButton()->clicked();
    runReels(slot, 1700);
    stage.shot(QStringLiteral("slot_midspin"));
    runReels(slot, -1);
    stage.shot(QStringLiteral("slot_stopped"));
}
} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    KeyValueStore::instance().setValue(QStringLiteral("language"), Lang::EN_LANG);
    FakeWebService web;
    web.start();
    web.installAsSite();
    for (const auto &[w, h] : {std::pair{1280, 720}, std::pair{800, 480}})
        slotMachine(w, h);
    return 0;
}
