/*
 * Drives the error screen inside a real scene and view, checking its texts, its Close button and
 * the event that Close sends. Stage builds the scene, view and window and records each event as
 * "type|data", so that a test can compare whole lists. The countdown test replaces the window's
 * clock and calls the tick itself, which makes every label exact without waiting. Several tests
 * also save a picture of the scene.
 */
#include "util/CustomButton.h"
#include "game/ErrorWindow.h"
#include "support/RenderToPng.h"
#include "util/Lang.h"

#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {
QString lang(const char *key) {
    return Lang::getLang(QString::fromLatin1(key));
}

// QVERIFY here returns from this helper only: a failed save is recorded as a failure of the
// running test, but the caller goes on.
void savePng(QGraphicsScene &scene, const QString &name) {
    QImage image(800, 480, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 800, 480), QRectF(0, 0, 800, 480));
    // The painter has to let go of the image before it is saved.
    painter.end();
    QVERIFY(RenderToPng::save(image, RenderToPng::outputPath(name)));
}

// The screen in a scene and a view, as the table shows it.
struct Stage {
    // Declared before the view so that it is destroyed after it. The scene deletes the items it
    // holds, which includes the window once that has been added.
    QGraphicsScene scene{0, 0, 800, 480};
    QGraphicsView view{&scene};
    ErrorWindow *window = new ErrorWindow;
    QStringList events;
    // With place set to false the window stays outside the scene, and the test adds it later with
    // addItem().
    explicit Stage(bool place = true) {
        view.setFixedSize(800, 480);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setFrameShape(QFrame::NoFrame);
        QObject::connect(window, &ErrorWindow::gameEvent,
                         [this](const GameEvent &e) { events.append(e.type + QLatin1Char('|') + e.data); });
        if (place) scene.addItem(window);
    }
    ~Stage() {
        // A window that never reached a scene has no other owner. The check works because members
        // are destroyed only after this body has run.
        if (!window->scene()) delete window;
    }
    void clickClose() {
        view.show();
        // The middle of the Close button: it sits at (300, 310) and measures 200 by 80, which
        // gives (400, 350).
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(QPointF(400, 350)));
    }
};
} // namespace

class tst_ErrorWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs before the data functions too, whose rows already call lang().
    void initTestCase() { Lang::populateLang(Lang::EN_LANG); }
    void defaultForm();
    void messageByKey_data();
    void messageByKey();
    void messageBeforeBuild();
    void outOfPointsCountdown();
    void closeLeavesTheTable();
    void takesTheTapsBeneath();
};

void tst_ErrorWindow::defaultForm() {
    Stage stage;
    QCOMPARE(stage.window->titleText(), lang("connection_error"));
    QVERIFY(stage.window->titleVisible());
    QCOMPARE(stage.window->bodyText(), lang("standart_message28"));
    QCOMPARE(stage.window->bodyY(), 105.0);
    QCOMPARE(stage.window->closeLabel(), lang("close"));
    QVERIFY(stage.window->closeButton()->isEnabled());
    QCOMPARE(stage.window->closeButton()->pos(), QPointF(300, 310));
    QCOMPARE(stage.window->closeButton()->boundingRect().size(), QSizeF(200, 80));
    savePng(stage.scene, QStringLiteral("error_default.png"));
}

void tst_ErrorWindow::messageByKey_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("body");
    QTest::newRow("known key") << "standart_message02" << lang("standart_message02");
    // A key without a translation is shown as it stands, so the server may also send plain text.
    QTest::newRow("unknown key shows itself") << "no_such_key"
                                              << "no_such_key";
    // Read as HTML this would come back as "x&", so the row proves that the body is set as plain
    // text.
    QTest::newRow("markup stays text") << "<b>x</b>&amp;"
                                       << "<b>x</b>&amp;";
}

void tst_ErrorWindow::messageByKey() {
    QFETCH(QString, key);
    QFETCH(QString, body);
    Stage stage;
    stage.window->setErrorMessage(key);
    QCOMPARE(stage.window->bodyText(), body);
    // Looks through the items really in the scene, since bodyText() alone would not prove that the
    // text is on display.
    const auto texts = stage.scene.items();
    bool shown = false;
    for (QGraphicsItem *item : texts)
        if (auto *text = dynamic_cast<QGraphicsTextItem *>(item))
            shown = shown || text->toPlainText() == body;
    QVERIFY(shown);
    QVERIFY(stage.window->titleVisible());
    QVERIFY(stage.window->closeEnabled());
    if (key == QLatin1String("standart_message02")) savePng(stage.scene, QStringLiteral("error_key.png"));
}

void tst_ErrorWindow::messageBeforeBuild() {
    // The table may choose the text before the screen is first shown.
    Stage stage(false);
    // The choice must outlive the building of the screen, which may not put the default message
    // back.
    stage.window->setErrorMessage(QStringLiteral("standart_message07"));
    stage.scene.addItem(stage.window);
    QCOMPARE(stage.window->bodyText(), lang("standart_message07"));
    QCOMPARE(stage.window->titleText(), lang("connection_error"));
}

void tst_ErrorWindow::outOfPointsCountdown() {
    Stage stage;
    qint64 now = 100000;
    // The lambda reads now by reference, so each assignment below moves the window's time without
    // any waiting.
    stage.window->setClock([&now] { return now; });
    stage.window->setErrorMessage(ErrorWindow::OUT_OF_POINTS);
    QVERIFY(!stage.window->titleVisible());
    QCOMPARE(stage.window->bodyText(), lang("buy_points"));
    // Without a title the body stands at 100, against 105 in the default form.
    QCOMPARE(stage.window->bodyY(), 100.0);
    QCOMPARE(stage.window->closeLabel(), lang("close") + " 5");
    QVERIFY(!stage.window->closeButton()->isEnabled());
    QVERIFY(stage.window->countdownRunning());

    // The number is the time left out of 5000 ms, rounded up to whole seconds: at 999 ms there are
    // 4001 left, which shows 5, and at 2500 ms there are 2500 left, which shows 3. The jump from
    // 1000 to 2500 with a single tick shows that the clock counts, not the number of ticks.
    const QList<std::pair<qint64, QString>> steps = {{0, " 5"},    {999, " 5"},  {1000, " 4"}, {2500, " 3"},
                                                     {3000, " 2"}, {4000, " 1"}, {4999, " 1"}};
    for (const auto &[elapsed, suffix] : steps) {
        now = 100000 + elapsed;
        stage.window->onCountdownTick();
        QCOMPARE(stage.window->closeLabel(), lang("close") + suffix);
        QVERIFY(!stage.window->closeButton()->isEnabled());
        if (elapsed == 2500) savePng(stage.scene, QStringLiteral("error_out_of_points.png"));
    }
    stage.clickClose(); // still disabled: no event
    QCOMPARE(stage.events, QStringList());

    // Exactly 5000 ms after the start, the first moment at which Close works again and loses its
    // number.
    now = 105000;
    stage.window->onCountdownTick();
    QCOMPARE(stage.window->closeLabel(), lang("close"));
    QVERIFY(stage.window->closeButton()->isEnabled());
    QVERIFY(!stage.window->countdownRunning());
    QVERIFY(!stage.window->titleVisible());
    savePng(stage.scene, QStringLiteral("error_out_of_points_done.png"));
    stage.clickClose();
    QCOMPARE(stage.events, QStringList{"gameData|closeWindow gameWindow"});
}

void tst_ErrorWindow::closeLeavesTheTable() {
    Stage stage;
    stage.clickClose();
    QCOMPARE(stage.events, QStringList{"gameData|closeWindow gameWindow"});
    stage.window->cleanUp();
    // After cleanUp() a click on the same spot must send nothing, so the count stays at one.
    stage.clickClose();
    QCOMPARE(stage.events.size(), 1);
}

// Shown over the table, the screen takes every tap but its own Close.
void tst_ErrorWindow::takesTheTapsBeneath() {
    Stage stage(false);
    auto *under = new CustomButton;
    under->setSize(200, 80);
    under->setPos(50, 380);
    stage.scene.addItem(under);
    int clicks = 0;
    QObject::connect(under, &CustomButton::clicked, [&] { ++clicks; });
    stage.view.show();
    // The middle of the lower button, and well outside Close, which spans x from 300 to 500. A tap
    // here can therefore be stopped only by the screen itself.
    const QPoint at = stage.view.mapFromScene(QPointF(150, 420));
    QTest::mouseClick(stage.view.viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(clicks, 1); // the button is reachable on its own

    stage.scene.addItem(stage.window);
    // Puts the screen above items left at the default level of 0.
    stage.window->setZValue(1);
    QTest::mouseClick(stage.view.viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(clicks, 1);
    stage.clickClose();
    QCOMPARE(stage.events, QStringList{"gameData|closeWindow gameWindow"});
}

QTEST_MAIN(tst_ErrorWindow)
#include "tst_ErrorWindow.moc"
