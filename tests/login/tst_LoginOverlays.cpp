/*
 * Drives the login overlays with synthetic taps on a graphics scene and checks what they show and
 * what they send out. lay() puts an overlay on the shared scene and gathers the data of its game
 * events in _lines, so a test taps and then compares the collected command lines. Effects that
 * leave the program end up in the fake browser, device and analytics objects, which init() empties
 * between tests. The last test builds the real entry object against an address that refuses
 * connections, and has to tear it down itself.
 */
#include "BusyHolds.h"
#include "FakeAnalytics.h"
#include "FakeBrowser.h"
#include "FakeDeviceControl.h"
#include "FakeWebService.h"
#include "TestWaits.h"
#include "game/joc/components/SceneInput.h"

#include "TabWindow.h"
#include "login/CheckConnectionWindow.h"
#include "login/CurrentVersionWindow.h"
#include "login/OverlayBackdrop.h"
#include "login/WantToLeaveGame.h"
#include "platform/Platform.h"
#include "quarlixPoker.h"
#include "util/BuildSettings.h"
#include "util/CustomButton.h"
#include "util/CustomYellowButton.h"
#include "util/HitArea.h"
#include "util/KeyValueStore.h"
#include "util/Lang.h"
#include "util/TextBox.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

namespace {
QPointF centreOf(QGraphicsItem *item) {
    return item->mapToScene(item->boundingRect().center());
}

// An address where nothing answers.
QString deadSite() {
    // Listening on port 0 lets the system choose a free port; closing the server again leaves a
    // number on which a connection is refused at once, with no timeout to sit through.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}
} // namespace

class tst_LoginOverlays : public QObject {
    Q_OBJECT

    FakeBrowser _browser;
    FakeDeviceControl _device;
    FakeAnalytics _analytics;
    QGraphicsScene *_scene = nullptr;
    QStringList _lines;

    // Connects before adding, so a line sent while the overlay enters the scene is recorded too.
    // The scene owns the overlay from here on: tests never delete it, the clear() in the next
    // init() does.
    template <class Overlay> Overlay *lay(Overlay *overlay) {
        connect(overlay, &BaseWindow::gameEvent, this, [this](const GameEvent &e) { _lines << e.data; });
        _scene->addItem(overlay);
        return overlay;
    }
    void tap(QGraphicsItem *item) { SceneInput::tap(_scene, centreOf(item)); }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        Platform::setBrowser(&_browser);
        Platform::setDeviceControl(&_device);
        Platform::setAnalytics(&_analytics);
        _scene = new QGraphicsScene(this);
    }
    // QtTest runs this after each data row and before the next init(), so the overlay is still on
    // the scene when the holds are counted.
    void cleanup() { QCOMPARE(BusyHolds::leftOver(), 0); }
    // The language is set anew because noConnectionOk() leaves Romanian behind. Clearing the scene
    // deletes the overlays of the test before.
    void init() {
        Lang::populateLang(Lang::EN_LANG);
        _lines.clear();
        _browser.opened.clear();
        _device.exits = 0;
        _analytics.calls.clear();
        _scene->clear();
    }

    void leaveTable_data() {
        QTest::addColumn<QString>("windowId");
        QTest::newRow("room list") << TabWindow::ROOM_LIST_WINDOW;
        QTest::newRow("help") << TabWindow::HELP_WINDOW;
    }
    void leaveTable() {
        QFETCH(QString, windowId);
        auto *overlay = lay(new WantToLeaveGame(windowId));
        QCOMPARE(overlay->text()->text(), QStringLiteral("Do you want to leave this table?"));
        QCOMPARE(overlay->leaveButton()->label(), QStringLiteral("Leave"));
        QCOMPARE(overlay->stayButton()->label(), QStringLiteral("Stay"));
        QCOMPARE(overlay->leaveButton()->size(), QSizeF(100, 45));
        QVERIFY(overlay->leaveButton()->x() < overlay->stayButton()->x());
        QCOMPARE(overlay->stayButton()->labelFormat().color, QColor(Qt::black));
        // Both taps are made before the lines are compared: the second one only counts because
        // "Leave" sends its line without taking the overlay away.
        tap(overlay->leaveButton());
        tap(overlay->stayButton());
        QCOMPARE(_lines, QStringList({QStringLiteral("closeGameWindow ") + windowId,
                                      QStringLiteral("hideWantToLeaveGame")}));
        // After cleanUp() the buttons may still be tapped but send nothing, so the count stays at
        // the 2 lines from before.
        overlay->cleanUp();
        tap(overlay->leaveButton());
        tap(overlay->stayButton());
        QCOMPARE(_lines.size(), 2);
    }

    // The backdrop takes every press: what lies beneath gets none, with any button.
    void backdropTakesEveryPress() {
        auto *beneath = new HitArea(800, 480);
        _scene->addItem(beneath);
        QSignalSpy pressed(beneath, &HitArea::pressed);
        lay(new CheckConnectionWindow);
        // items() lists the topmost item first, so first() is what a press at this point meets
        // before anything else.
        const QList<QGraphicsItem *> under = _scene->items(QPointF(30, 30));
        QVERIFY(!under.isEmpty());
        QVERIFY(dynamic_cast<OverlayBackdrop *>(under.first()));
        QCOMPARE(dynamic_cast<OverlayBackdrop *>(under.first())->dimming(), 0.8);
        SceneInput::tap(_scene, QPointF(30, 30));
        for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
            press.setScenePos(QPointF(30, 30));
            press.setButton(button);
            press.setButtons(button);
            // Cleared by hand so that an accepted event afterwards can only come from an item that
            // took the press.
            press.setAccepted(false);
            QCoreApplication::sendEvent(_scene, &press);
            QVERIFY(press.isAccepted());
        }
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(_lines, QStringList());
    }

    void noConnectionOk() {
        auto *overlay = lay(new CheckConnectionWindow);
        QCOMPARE(overlay->text()->text(), QStringLiteral("Please check your internet connection!"));
        QCOMPARE(overlay->okButton()->label(), QStringLiteral("ok"));
        QCOMPARE(overlay->okButton()->size(), QSizeF(150, 30));
        // Texts stay in the language of the first show.
        Lang::populateLang(Lang::RO_LANG);
        overlay->updateLang();
        QCOMPARE(overlay->text()->text(), QStringLiteral("Please check your internet connection!"));
        tap(overlay->okButton());
        QVERIFY(!overlay->isVisible());
        QCOMPARE(_lines, QStringList{QStringLiteral("checkConnection")});
    }

    void updateRequired() {
        BuildSettings s = BuildSettings::current();
        s.appUrl = QStringLiteral("https://store.example/app/quarlix");
        BuildSettings::setForTest(s);
        auto *overlay = lay(new CurrentVersionWindow);
        QCOMPARE(overlay->text()->text(),
                 QStringLiteral("You are using an outdated version. Please update this application."));
        QCOMPARE(overlay->navigateButton()->label(), QStringLiteral("Navigate to the app"));
        QCOMPARE(overlay->closeButton()->label(), QStringLiteral("Close the app"));
        QVERIFY(overlay->navigateButton()->x() < overlay->closeButton()->x());
        tap(overlay->navigateButton());
        QCOMPARE(_browser.opened, QStringList{QStringLiteral("https://store.example/app/quarlix")});
        // Navigating does not dismiss the overlay; the outdated program stays blocked until it is
        // closed.
        QVERIFY(overlay->isVisible());
        tap(overlay->closeButton());
        QCOMPARE(_device.exits, 1);
        QVERIFY(!_analytics.calls.contains(QStringLiteral("end")));
        QCOMPARE(_lines, QStringList());
    }

    // Start-up with no site: the real overlay shows; "ok" probes again and the
    // failed probe shows it once more.
    void noSiteAtStart() {
        // File first, then reload: the store must hold no login from an earlier run when the root
        // starts.
        QFile::remove(KeyValueStore::instance().filePath());
        KeyValueStore::instance().reload();
        BuildSettings s = BuildSettings::defaults();
        s.siteUrl = deadSite();
        // Has to be in place before the root is made, since its start-up probe goes to this
        // address.
        BuildSettings::setForTest(s);
        auto *root = new quarlixPoker;
        _scene->addItem(root);
        root->onStageResize(1280, 720);
        auto *overlay = qobject_cast<CheckConnectionWindow *>(root->noConnectionOverlay());
        QVERIFY(overlay);
        QTRY_VERIFY_WITH_TIMEOUT(overlay->isVisible(), GENEROUS_WAIT_MS);
        // Child items come in stacking order, so the last one is drawn above its siblings.
        QCOMPARE(root->surface()->childItems().last(), overlay);
        QCOMPARE(overlay->pos(), QPointF(0, 0));
        tap(overlay->okButton());
        // The overlay hides within the tap itself; the wait below then sees it return once the new
        // probe has failed.
        QVERIFY(!overlay->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(overlay->isVisible(), GENEROUS_WAIT_MS);
        _scene->removeItem(root);
        delete root;
        // Delivers pending deleteLater() calls now, so that what they free is gone before
        // cleanup() counts the holds.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    tst_LoginOverlays test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_LoginOverlays.moc"
