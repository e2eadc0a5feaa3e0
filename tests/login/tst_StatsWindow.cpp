/*
 * Opens a StatsWindow in a scene, lets it fetch the profile from a fake web service and compares
 * the two text columns it fills with the words of the reply. An ArtPiece takes the place of the
 * global busy animation, and waiting for it to hide is how the tests know that the request has
 * ended. Each test gets a new scene, which owns the panel and takes it along when it is deleted.
 */
#include "BusyHolds.h"
#include "FakeWebService.h"
#include "TestWaits.h"

#include "login/StatsWindow.h"
#include "quarlixPoker.h"
#include "util/ArtPiece.h"
#include "util/AssetClasses.h"
#include "util/CustomButton.h"
#include "util/Lang.h"
#include "util/TextBox.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QtTest>
#include <memory>

namespace {
const QString PROFILE = QStringLiteral("/mobile/get-profile-info");
}

class tst_StatsWindow : public QObject {
    Q_OBJECT
    FakeWebService _web;
    std::unique_ptr<ArtPiece> _busy;
    QGraphicsScene *_scene = nullptr;

    // Without a list the emitted lines are not recorded. The panel belongs to the scene from here
    // on, so callers do not delete it unless that is what they test.
    StatsWindow *open(QStringList *lines = nullptr) {
        auto *panel = new StatsWindow;
        if (lines)
            connect(panel, &BaseWindow::gameEvent, this,
                    [lines](const GameEvent &e) { lines->append(e.data); });
        _scene->addItem(panel);
        return panel;
    }
    static QStringList column(StatsWindow *panel) {
        QStringList values;
        for (int row = 0; row < StatsWindow::ROWS; ++row)
            values << panel->valueText(row)->text();
        return values;
    }
    // The right column from the top row down: "<row>:label=count" of each shown row.
    static QStringList levels(StatsWindow *panel) {
        // The map sorts by the y position, so the result follows the rows on screen from the top
        // and not the order of the level numbers.
        QMap<qreal, QString> rows;
        for (int level = 1; level <= StatsWindow::ROWS; ++level) {
            TextBox *label = panel->levelLabel(level);
            TextBox *count = panel->levelCount(level);
            // A count off its label's row shows as "?".
            if (label->isVisible())
                rows.insert(label->y(), QString::number(int(label->y() / StatsWindow::ROW_HEIGHT)) + ":" +
                                            label->text() + (count->y() == label->y() ? "=" : "?") +
                                            count->text());
        }
        return rows.values();
    }

private slots:
    void initTestCase() {
        QVERIFY(_web.start());
        _web.installAsSite();
        _busy.reset(AssetClasses::create("Gear_Stage"));
        // The global is a plain pointer to an object that _busy owns, so cleanupTestCase() clears
        // it before _busy is destroyed.
        quarlixPoker::loadAnimation = _busy.get();
    }
    void cleanupTestCase() { quarlixPoker::loadAnimation = nullptr; }
    void init() {
        _scene = new QGraphicsScene;
        _web.clearRequests();
        _web.setStatus(PROFILE, 200);
        Lang::populateLang(Lang::EN_LANG);
        quarlixPoker::userName = "ana@example.org";
        _busy->setVisible(false);
    }
    void cleanup() {
        // Deletes the panel with the scene. Deferred deletions are then carried out before the
        // busy holds are counted.
        delete _scene;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(BusyHolds::leftOver(), 0);
    }

    void fieldsFromReply_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("levels");
        // In "10 12" the second number is larger, so the fourth value is the sum, 22; the row with
        // "12 12" keeps 12. The date 01-01-1970 is shown as "+5 years". The three counts belong to
        // levels 1 to 3, and the highest level takes the top row.
        QTest::newRow("won above played, unknown date, three counts")
            << "en"
            << "ana 1500 4 10 12 3 01-01-1970 Romania 5 6 7"
            << QStringList{"ana", "1500", "4/7", "22", "12", "3", "+5 years", "Romania"}
            << QStringList{"0:Level 3:=7", "1:Level 2:=6", "2:Level 1:=5"};
        QTest::newRow("unknown date in Romanian")
            << "ro"
            << "ana 1500 4 10 12 3 01-01-1970 Romania"
            << QStringList{"ana", "1500", "4/7", "22", "12", "3", "+5 ani", "Romania"} << QStringList{};
        // There are eight level rows, so the ninth count is ignored. The line feed at the end must
        // not become part of a value.
        QTest::newRow("played equals won, eight counts and one more")
            << "en"
            << "bob 20 1 12 12 0 12-03-2013 Italy 1 2 3 4 5 6 7 8 9\n"
            << QStringList{"bob", "20", "1/7", "12", "12", "0", "12-03-2013", "Italy"}
            << QStringList{"0:Level 8:=8", "1:Level 7:=7", "2:Level 6:=6", "3:Level 5:=5",
                           "4:Level 4:=4", "5:Level 3:=3", "6:Level 2:=2", "7:Level 1:=1"};
        // The words are used by position without a check for an error text, so "error" lands in
        // the name row and the other rows stay empty.
        QTest::newRow("a short reply fills what it has")
            << "en"
            << "error" << QStringList{"error", "", "", "", "", "", "", ""} << QStringList{};
    }
    void fieldsFromReply() {
        QFETCH(QString, language);
        QFETCH(QString, reply);
        QFETCH(QStringList, values);
        QFETCH(QStringList, levels);
        Lang::populateLang(language);
        _web.setReply(PROFILE, reply);
        StatsWindow *panel = open();
        // The busy animation must already be visible when open() returns, otherwise the wait below
        // would end before the reply.
        QVERIFY(_busy->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!_busy->isVisible(), GENEROUS_WAIT_MS);
        QCOMPARE(column(panel), values);
        // The fetched column hides the method of the same name, hence the explicit this.
        QCOMPARE(this->levels(panel), levels);

        const auto requests = _web.requestsTo(PROFILE);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().fields,
                 (QList<QPair<QString, QString>>{{"userName", "ana@example.org"}, {"gameName", "poker"}}));
        // The first, third, fifth and seventh rows lie on grey stripes that stay put.
        const QPointF row3 = panel->mapToScene(QPointF(5, 2 * StatsWindow::ROW_HEIGHT + 2));
        // Each sample point lies 5 to the right and 2 below the corner of its row, clear of the
        // edge. Row 4 has no stripe, so the white the image was filled with shows through.
        const QPointF row4 = panel->mapToScene(QPointF(5, 3 * StatsWindow::ROW_HEIGHT + 2));
        QImage image(800, 480, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Source and target rectangles are equal, so a scene position is also the pixel position
        // in the image.
        _scene->render(&painter, QRectF(0, 0, 800, 480), QRectF(0, 0, 800, 480));
        painter.end();
        QCOMPARE(QColor(image.pixel(row3.toPoint())), QColor(0xCC, 0xCC, 0xCC));
        QCOMPARE(QColor(image.pixel(row4.toPoint())), QColor(Qt::white));
    }

    void backClosesOnce() {
        QStringList lines;
        StatsWindow *panel = open(&lines);
        QGraphicsView view(_scene);
        view.setSceneRect(0, 0, 800, 480);
        view.resize(800, 480);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view, GENEROUS_WAIT_MS));
        const QPoint back = view.mapFromScene(panel->backButton()->mapToScene(QPointF(50, 15)));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, back);
        // The first click disables the button, so the second must not produce another line. Real
        // mouse events through a view are used, so that the button's disabled state is respected
        // as it is for a user.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, back);
        QCOMPARE(lines, QStringList{"closeStatsWindow"});
        QVERIFY(!panel->backButton()->isEnabled());
    }

    void failureAsksForConnectionCheck() {
        _web.setStatus(PROFILE, 500);
        QStringList lines;
        StatsWindow *panel = open(&lines);
        QTRY_COMPARE_WITH_TIMEOUT(lines, QStringList{"checkConnection"}, GENEROUS_WAIT_MS);
        // The request's end releases the busy indicator; the values stay empty.
        QVERIFY(!_busy->isVisible());
        QCOMPARE(panel->valueText(0)->text(), QString());
    }

    void lateReplyAfterTheDropStillHidesBusy() {
        _web.setReply(PROFILE, "ana 1500 4 10 12 3 01-01-1970 Romania 5");
        QPointer<StatsWindow> panel = open();
        QVERIFY(_busy->isVisible());
        // The panel is deleted with its request under way. Hiding the animation must therefore not
        // depend on the panel.
        delete panel.data();
        QTRY_VERIFY_WITH_TIMEOUT(!_busy->isVisible(), GENEROUS_WAIT_MS);
        QCOMPARE(_web.requestsTo(PROFILE).size(), 1);
    }
};

QTEST_MAIN(tst_StatsWindow)
#include "tst_StatsWindow.moc"
