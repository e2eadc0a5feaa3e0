/*
 * Checks a countdown bar that shrinks and changes colour over a turn and reports a timeout when
 * the turn is over. Most tests replace the clock with a number they set themselves and call tick
 * directly, so no real time passes; the last one lets the real timer and clock run. Each test sets
 * the turn length as text in GameProperties, starts the timer, moves the time on and reads the
 * length, colour and emitted events.
 */
#include "TestWaits.h"
#include "game/joc/GameProperties.h"
#include "game/joc/components/CustomTimer.h"

#include <QGraphicsScene>
#include <QSignalSpy>
#include <QtTest>

class tst_CustomTimer : public QObject {
    Q_OBJECT
private:
    // The fake time in milliseconds, read through the clock given to the timer. It is shared by
    // the tests, so makeTimer sets it back to 1000 for each new timer.
    qint64 _now = 0;
    QGraphicsScene _scene;
    // The clock and the time must be in place before startTimer, since the turn is measured from
    // the clock's value at that moment. The caller deletes the timer; if a failed check returns
    // early, the scene still owns it and deletes it.
    CustomTimer *makeTimer(const QString &turn) {
        GameProperties::_timeout = turn;
        auto *timer = new CustomTimer;
        _scene.addItem(timer);
        timer->setClock([this] { return _now; });
        _now = 1000;
        timer->startTimer();
        return timer;
    }

private slots:
    // The length is the share of the turn left: 1 - 6 / 20 = 0.7. Colours blend channel by
    // channel, so at 6 s, halfway between 4 and 8, red is (0.19 + 1) / 2 = 0.595 and green is (0.8
    // + 0.84) / 2 = 0.82.
    void colourAndLengthOverTheTurn_data() {
        QTest::addColumn<int>("elapsedMs");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("g");
        QTest::addColumn<double>("b");
        // Turn of 20 s: green to 4 s, to yellow by 8 s, yellow to 12 s, to red by 16 s.
        QTest::newRow("start") << 0 << 1.0 << 0.19 << 0.8 << 0.19;
        QTest::newRow("2 s, still green") << 2000 << 0.9 << 0.19 << 0.8 << 0.19;
        QTest::newRow("6 s, halfway to yellow") << 6000 << 0.7 << 0.595 << 0.82 << 0.095;
        QTest::newRow("8 s, yellow") << 8000 << 0.6 << 1.0 << 0.84 << 0.0;
        QTest::newRow("14 s, halfway to red") << 14000 << 0.3 << 0.965 << 0.42 << 0.0;
        QTest::newRow("16 s, red") << 16000 << 0.2 << 0.93 << 0.0 << 0.0;
        QTest::newRow("19.9 s") << 19900 << 0.005 << 0.93 << 0.0 << 0.0;
    }
    void colourAndLengthOverTheTurn() {
        QFETCH(int, elapsedMs);
        CustomTimer *timer = makeTimer(QStringLiteral("20"));
        QSignalSpy events(timer, &CustomTimer::gameEvent);
        // Ticks along the way, as the 30 ms timer would bring them.
        for (int t = 0; t <= elapsedMs; t += 500) {
            _now = 1000 + t;
            timer->tick();
        }
        _now = 1000 + elapsedMs;
        timer->tick();
        QFETCH(double, length);
        QFETCH(double, r);
        QFETCH(double, g);
        QFETCH(double, b);
        QVERIFY2(qAbs(timer->length() - length) < 1e-9, qPrintable(QString::number(timer->length())));
        QVERIFY(qAbs(timer->red() - r) < 1e-9);
        QVERIFY(qAbs(timer->green() - g) < 1e-9);
        QVERIFY(qAbs(timer->blue() - b) < 1e-9);
        QVERIFY(timer->isVisible());
        QVERIFY(events.isEmpty());
        delete timer;
    }

    void timesOutOnceWhenTheTurnIsOver() {
        CustomTimer *timer = makeTimer(QStringLiteral("20"));
        QSignalSpy events(timer, &CustomTimer::gameEvent);
        _now = 1000 + 19990;
        timer->tick();
        QVERIFY(events.isEmpty());
        _now = 1000 + 20010;
        timer->tick();
        // A second tick past the end must not report again, because the first one has already
        // stopped and hidden the timer.
        timer->tick();
        QCOMPARE(events.size(), 1);
        const auto e = events.at(0).at(0).value<GameEvent>();
        QCOMPARE(e.type, GameEvent::Game_Data);
        QCOMPARE(e.data, QStringLiteral("timeout"));
        QVERIFY(!timer->isVisible());
        QVERIFY(!timer->isRunning());
        delete timer;
    }

    // The turn ends at exactly its length: 15000 ms is already over for 15 s. Text that gives
    // zero, a negative number or no number at all makes a turn that is over at the first tick.
    void turnTimeIsTheLeadingInteger_data() {
        QTest::addColumn<QString>("turn");
        QTest::addColumn<int>("elapsedMs");
        QTest::addColumn<bool>("timedOut");
        QTest::newRow("15.9 counts as 15: 14.9 s") << "15.9" << 14900 << false;
        QTest::newRow("15.9 counts as 15: 15 s") << "15.9" << 15000 << true;
        QTest::newRow("0 at the first tick") << "0" << 30 << true;
        QTest::newRow("negative at the first tick") << "-5" << 30 << true;
        QTest::newRow("no number at the first tick") << "abc" << 30 << true;
        QTest::newRow("empty at the first tick") << "" << 30 << true;
    }
    void turnTimeIsTheLeadingInteger() {
        QFETCH(QString, turn);
        QFETCH(int, elapsedMs);
        QFETCH(bool, timedOut);
        CustomTimer *timer = makeTimer(turn);
        QSignalSpy events(timer, &CustomTimer::gameEvent);
        _now = 1000 + elapsedMs;
        timer->tick();
        QCOMPARE(events.size(), timedOut ? 1 : 0);
        // A turn of 0 s must not divide by zero, and one of -5 s must not give 1 + 30 / 5000 =
        // 1.006. The length stays between 0 and 1 even for such turns.
        QVERIFY(timer->length() >= 0 && timer->length() <= 1);
        QVERIFY(!qIsNaN(timer->length()) && !qIsNaN(timer->red()));
        delete timer;
    }

    void restartGoesBackToFullGreenWithoutTimeout() {
        CustomTimer *timer = makeTimer(QStringLiteral("10"));
        QSignalSpy events(timer, &CustomTimer::gameEvent);
        _now = 1000 + 7000;
        timer->tick();
        // 7 s of 10 is 0.7 of the turn, halfway from yellow to red, where red is 0.965.
        QVERIFY(timer->red() > 0.9);
        timer->startTimer();
        // Checked before any new tick, so startTimer itself has to reset the length and colour.
        QCOMPARE(timer->length(), 1.0);
        QCOMPARE(timer->color(), QColor::fromRgbF(0.19, 0.8, 0.19));
        // 12 s after the first start but 5 s after the second. With the old start time still in
        // use, the 10 s turn would be over.
        _now += 5000;
        timer->tick();
        QVERIFY(events.isEmpty());
        QCOMPARE(timer->length(), 0.5);
        delete timer;
    }

    // A tick that comes after the stop must do nothing, even a minute later, when the turn would
    // long be over.
    void noTickAfterStop() {
        CustomTimer *timer = makeTimer(QStringLiteral("10"));
        QSignalSpy events(timer, &CustomTimer::gameEvent);
        timer->stopTimer();
        QVERIFY(!timer->isVisible());
        _now += 60000;
        timer->tick();
        QVERIFY(events.isEmpty());
        delete timer;
    }

    void realTimerTimesOut() {
        // The 30 ms timer itself, with the real clock: a turn of 0 s ends at the first tick.
        GameProperties::_timeout = QStringLiteral("0");
        // This timer is in no scene and has no fake clock; the waiting macro below runs the event
        // loop that lets its ticks arrive.
        CustomTimer timer;
        QSignalSpy events(&timer, &CustomTimer::gameEvent);
        timer.startTimer();
        QTRY_COMPARE_WITH_TIMEOUT(events.size(), 1, GENEROUS_WAIT_MS);
        QVERIFY(!timer.isVisible());
    }
};

QTEST_MAIN(tst_CustomTimer)
#include "tst_CustomTimer.moc"
