/*
 * Puts a SitDownManager into a scene, tells it who sits down and gets up, and checks which seat
 * buttons show and what a tap sends. Each test makes its own manager and gives it to a scene on
 * the stack, which deletes it at the end, so no state passes between tests. Taps go in through the
 * scene and come out as gameEvent signals, caught by a spy.
 */
#include "SceneInput.h"
#include "game/joc/components/SitDownManager.h"

#include <QGraphicsScene>
#include <QSignalSpy>
#include <QtTest>

class tst_SitDownManager : public QObject {
    Q_OBJECT
private:
    static QList<int> visibleSeats(const SitDownManager &m) {
        QList<int> seats;
        for (int s = 0; s < SitDownManager::Seats; ++s)
            if (m.isButtonVisible(s)) seats << s;
        return seats;
    }

private slots:
    void spectatorSeesTheFreeSeats() {
        QGraphicsScene scene;
        auto *m = new SitDownManager;
        scene.addItem(m);
        QVERIFY(visibleSeats(*m).isEmpty());
        m->playerSitDown(1, true);
        m->playerSitDown(4, true);
        m->showSeats();
        QCOMPARE(visibleSeats(*m), (QList<int>{0, 2, 3, 5}));
        // A change after showSeats() takes effect at once: seat 0 leaves the list here, and seat 4
        // returns to it below.
        m->playerSitDown(0, true);
        QCOMPARE(visibleSeats(*m), (QList<int>{2, 3, 5}));
        m->playerGotUp(4, true);
        QCOMPARE(visibleSeats(*m), (QList<int>{2, 3, 4, 5}));
    }

    void seatsFollowedWhileThePlayerPlays() {
        QGraphicsScene scene;
        auto *m = new SitDownManager;
        scene.addItem(m);
        m->playerSitDown(2, false);
        m->playerSitDown(3, false);
        m->hideSeats();
        // Seat 2 becomes free while the buttons are hidden. None may appear yet, but the change
        // must be kept, so that showSeats() leaves out just seat 3.
        m->playerGotUp(2, false);
        QVERIFY(visibleSeats(*m).isEmpty());
        m->showSeats();
        QCOMPARE(visibleSeats(*m), (QList<int>{0, 1, 2, 4, 5}));
    }

    void tapsAskForTheSeat_data() {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QString>("line");
        QTest::newRow("seat 0, 50 px left of its button") << QPointF(486, 340) << "iaLoc 0";
        QTest::newRow("seat 0 on the button") << QPointF(545, 360) << "iaLoc 0";
        QTest::newRow("seat 1") << QPointF(315, 375) << "iaLoc 1";
        QTest::newRow("seat 2") << QPointF(61, 181) << "iaLoc 2";
        QTest::newRow("seat 3") << QPointF(200, 60) << "iaLoc 3";
        QTest::newRow("seat 4") << QPointF(571, 21) << "iaLoc 4";
        QTest::newRow("seat 5") << QPointF(735, 245) << "iaLoc 5";
        // An empty line stands for a tap that must send nothing.
        QTest::newRow("outside every area") << QPointF(400, 240) << "";
        // With the first row this pins the left edge of seat 0's area between x = 484 and x = 486.
        QTest::newRow("just outside seat 0") << QPointF(484, 340) << "";
    }
    void tapsAskForTheSeat() {
        QFETCH(QPointF, at);
        QFETCH(QString, line);
        QGraphicsScene scene;
        auto *m = new SitDownManager;
        scene.addItem(m);
        m->showSeats();
        QSignalSpy events(m, &SitDownManager::gameEvent);
        SceneInput::tap(&scene, at);
        if (line.isEmpty()) {
            QVERIFY(events.isEmpty());
            return;
        }
        QCOMPARE(events.size(), 1);
        const auto e = events.at(0).at(0).value<GameEvent>();
        QCOMPARE(e.type, GameEvent::Send_Data);
        QCOMPARE(e.data, line);
        // The button stays until the server's answer.
        QVERIFY(m->isButtonVisible(line.right(1).toInt()));
    }

    void hiddenSeatTakesNoTap() {
        QGraphicsScene scene;
        auto *m = new SitDownManager;
        scene.addItem(m);
        m->playerSitDown(0, true);
        m->showSeats();
        QSignalSpy events(m, &SitDownManager::gameEvent);
        SceneInput::tap(&scene, QPointF(486, 340));
        QVERIFY(events.isEmpty());
        // After cleanUp() even a seat that becomes free must not take taps again.
        m->cleanUp();
        m->playerGotUp(0, true);
        SceneInput::tap(&scene, QPointF(486, 340));
        QVERIFY(events.isEmpty());
    }
};

QTEST_MAIN(tst_SitDownManager)
#include "tst_SitDownManager.moc"
