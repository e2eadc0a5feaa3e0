/*
 * Checks a slider whose thumb travels 250 pixels and whose value follows from the thumb's
 * position. Two data-driven tests call the static conversions valueAt and positionFor directly;
 * the others drive a live slider with taps and drags sent into the scene, then read back its
 * position, value and label. The slider is rebuilt for each test and each data row, while the
 * scene is shared. enableDragger comes before any input, because it sets the range and puts the
 * thumb back at the left end.
 */
#include "SceneInput.h"
#include "game/joc/components/CustomDragger.h"
#include "util/Lang.h"

#include <QGraphicsScene>
#include <QtTest>

// The slider sits at the scene's origin: "_" at x 0-30, the track from x 30, "+" from x 330.
class tst_CustomDragger : public QObject {
    Q_OBJECT
private:
    QGraphicsScene _scene;
    // Made in init and deleted in cleanup. Deleting a graphics item also takes it out of its
    // scene, so the next slider starts alone at the origin.
    CustomDragger *_dragger = nullptr;
    void tapPlus() { SceneInput::tap(&_scene, QPointF(345, 40)); }
    void tapMinus() { SceneInput::tap(&_scene, QPointF(15, 40)); }
    // The result moves with the thumb, so a test takes it once before the press and reuses that
    // scene point for the whole drag.
    QPointF thumbCentre() const {
        return QPointF(CustomDragger::TrackX + _dragger->thumbPosition() + 25, 39);
    }
    // The text part is looked up instead of written out, so the label checks do not depend on its
    // wording.
    static QString shown(int v) {
        return QString::number(v) + QLatin1Char(' ') +
               Lang::getLang(QStringLiteral("framework_games_rating_button_text"));
    }

private slots:
    void init() {
        _dragger = new CustomDragger;
        _scene.addItem(_dragger);
    }
    void cleanup() { delete _dragger; }

    // With 1500/100 the range is spread evenly: 1400 / 250 is 5.6 per pixel, so one pixel gives
    // 105.6, expected as 106. With the larger maximums the value climbs in bands counted from the
    // minimum: 10 pixels of 1, 18 pixels of 5, 40 pixels of 10, then a straight tail that reaches
    // the maximum at pixel 250.
    void valueFromPosition_data() {
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("min");
        QTest::addColumn<double>("p");
        QTest::addColumn<int>("value");
        QTest::newRow("1500/100 left end") << 1500 << 100 << 0.0 << 100;
        QTest::newRow("1500/100 one pixel") << 1500 << 100 << 1.0 << 106;
        QTest::newRow("1500/100 half pixel") << 1500 << 100 << 0.5 << 103;
        QTest::newRow("1500/100 right end") << 1500 << 100 << 250.0 << 1500;
        // This row and the 2001 row hold the border between the two scales. At pixel 1 the even
        // scale gives 1 + 1999 / 250 = 8.996, so 9, while a maximum just one higher gives 2.
        QTest::newRow("2000/1 is linear") << 2000 << 1 << 1.0 << 9;
        QTest::newRow("2000/1 right end") << 2000 << 1 << 250.0 << 2000;
        QTest::newRow("2001/1 fine band") << 2001 << 1 << 1.0 << 2;
        QTest::newRow("2001/1 fraction rounds up") << 2001 << 1 << 9.5 << 11;
        QTest::newRow("10000/1 p0") << 10000 << 1 << 0.0 << 1;
        QTest::newRow("10000/1 p1") << 10000 << 1 << 1.0 << 2;
        QTest::newRow("10000/1 p10, steps of 5") << 10000 << 1 << 10.0 << 11;
        // Ten pixels lead from 1 to 11, and 17 more at 5 each add 85, which makes 96.
        QTest::newRow("10000/1 p27") << 10000 << 1 << 27.0 << 96;
        QTest::newRow("10000/1 p28, steps of 10") << 10000 << 1 << 28.0 << 101;
        QTest::newRow("10000/1 p68") << 10000 << 1 << 68.0 << 501;
        // A straight line from 501 at pixel 68 to 10000 at pixel 250 rises 9499 / 182 = 52.2 per
        // pixel. That makes 553.2 here, and the next whole number up is expected.
        QTest::newRow("10000/1 p69, the tail") << 10000 << 1 << 69.0 << 554;
        QTest::newRow("10000/1 right end") << 10000 << 1 << 250.0 << 10000;
        // The end must be the exact maximum, with no unit lost or gained by rounding in floating
        // point.
        QTest::newRow("large maximum right end") << 100000000 << 10 << 250.0 << 100000000;
        // The bands alone would give 1900 + 10 + 90 + 400 = 2400 here, beyond the range, so the
        // result is capped at 2100. At pixel 30 they give 1900 + 10 + 90 + 20 = 2020, which needs
        // no cap.
        QTest::newRow("narrow range held to max") << 2100 << 1900 << 68.0 << 2100;
        QTest::newRow("narrow range below max") << 2100 << 1900 << 30.0 << 2020;
        QTest::newRow("narrow range right end") << 2100 << 1900 << 250.0 << 2100;
    }
    void valueFromPosition() {
        QFETCH(int, max);
        QFETCH(int, min);
        QFETCH(double, p);
        QFETCH(int, value);
        QCOMPARE(CustomDragger::valueAt(p, max, min), value);
    }

    // The way back from a value to a pixel, with the same bands: 56 is 45 above 11, which is 9
    // steps of 5, so pixel 10 + 9 = 19.
    void positionFromValue_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("min");
        QTest::addColumn<double>("p");
        QTest::newRow("at the minimum") << 100 << 1500 << 100 << 0.0;
        QTest::newRow("linear right end") << 1500 << 1500 << 1 << 250.0;
        // The plain proportion 749 * 250 / 1499 is about 124.92; the expected position is the
        // whole pixel 125.
        QTest::newRow("linear middle") << 750 << 1500 << 1 << 125.0;
        QTest::newRow("bands: 11") << 11 << 10000 << 1 << 10.0;
        QTest::newRow("bands: 56") << 56 << 10000 << 1 << 19.0;
        QTest::newRow("bands: 101") << 101 << 10000 << 1 << 28.0;
        QTest::newRow("bands: 501") << 501 << 10000 << 1 << 68.0;
        QTest::newRow("bands: maximum") << 10000 << 10000 << 1 << 250.0;
        QTest::newRow("beyond the maximum is clamped") << 5000 << 1500 << 1 << 250.0;
        QTest::newRow("below the minimum") << 0 << 1500 << 5 << 0.0;
        // Here max - min is 0, and in the next row -1. Both must give the left end instead of a
        // division by zero or a position off the track.
        QTest::newRow("zero denominator (max 1)") << 5 << 1 << 1 << 0.0;
        QTest::newRow("negative denominator (max 0)") << 5 << 0 << 1 << 0.0;
    }
    void positionFromValue() {
        QFETCH(int, value);
        QFETCH(int, max);
        QFETCH(int, min);
        QFETCH(double, p);
        QCOMPARE(CustomDragger::positionFor(value, max, min), p);
    }

    // A maximum at or below the minimum leaves nothing to choose. The slider then offers the
    // maximum as its one value, even where that is the smaller number, as with 200 and 300.
    void fixedCases_data() {
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("min");
        QTest::newRow("1, 1") << 1 << 1;
        QTest::newRow("0, 5") << 0 << 5;
        QTest::newRow("300, 300") << 300 << 300;
        QTest::newRow("max below min") << 200 << 300;
    }
    void fixedCases() {
        QFETCH(int, max);
        QFETCH(int, min);
        _dragger->enableDragger(max, min);
        QCOMPARE(_dragger->mode(), CustomDragger::Fixed);
        QCOMPARE(_dragger->dragValue(), max);
        QCOMPARE(_dragger->valueText(), shown(max));
        QVERIFY(!_dragger->isThumbEnabled());
        // Taps on "+" must neither move the thumb nor change the value while the slider is fixed.
        tapPlus();
        tapPlus();
        QCOMPARE(_dragger->thumbPosition(), 0.0);
        QCOMPARE(_dragger->dragValue(), max);
        // The action bar's reset after a fixed turn: no division by zero.
        _dragger->setDragValue(1);
        QCOMPARE(_dragger->thumbPosition(), 0.0);
        // Expected in all four rows, whatever minimum the row passed in.
        QCOMPARE(_dragger->minimValue(), 1);
    }

    void plusAndMinusMoveOnePixel() {
        _dragger->enableDragger(1500, 100);
        QCOMPARE(_dragger->valueText(), shown(100));
        QVERIFY(_dragger->isThumbEnabled());
        // Enabled twice: still exactly one pixel per tap.
        _dragger->enableDragger(1500, 100);
        tapPlus();
        QCOMPARE(_dragger->thumbPosition(), 1.0);
        QCOMPARE(_dragger->dragValue(), 106);
        QCOMPARE(_dragger->valueText(), shown(106));
        // Two taps from pixel 1: the first reaches 0, the second must stop there instead of going
        // negative.
        tapMinus();
        tapMinus();
        QCOMPARE(_dragger->thumbPosition(), 0.0);
        QCOMPARE(_dragger->dragValue(), 100);
    }

    // Ten taps in the fine band lead from 1 to 11. A new range must drop that position, or the
    // second slider would open above its minimum.
    void enablingStartsOver() {
        _dragger->enableDragger(10000, 1);
        for (int i = 0; i < 10; ++i)
            tapPlus();
        QCOMPARE(_dragger->dragValue(), 11);
        _dragger->enableDragger(500, 20);
        QCOMPARE(_dragger->thumbPosition(), 0.0);
        QCOMPARE(_dragger->dragValue(), 20);
    }

    void disabledIsInert() {
        _dragger->enableDragger(1500, 100);
        tapPlus();
        _dragger->disableDragger();
        QCOMPARE(_dragger->valueText(), QString());
        QVERIFY(!_dragger->isThumbEnabled());
        tapPlus();
        tapMinus();
        // Disabling empties the label but keeps the position and value reached before it, and
        // later taps leave both alone.
        QCOMPARE(_dragger->thumbPosition(), 1.0);
        QCOMPARE(_dragger->dragValue(), 106);
        QCOMPARE(_dragger->valueText(), QString());
    }

    void dragFollowsScreenPixelsAndStopsAtTheEnds() {
        _dragger->enableDragger(10000, 1);
        // The screen position differs from the scene position: only the screen travel counts.
        const QPointF grab = thumbCentre();
        SceneInput::press(&_scene, grab, QPointF(1000, 700));
        // 68 pixels of screen travel from the press at 1000, which is where the steps of 10 end:
        // 501.
        SceneInput::move(&_scene, grab, QPointF(1068, 700));
        QCOMPARE(_dragger->thumbPosition(), 68.0);
        QCOMPARE(_dragger->dragValue(), 501);
        SceneInput::move(&_scene, grab, QPointF(1900, 700));
        QCOMPARE(_dragger->thumbPosition(), 250.0);
        QCOMPARE(_dragger->dragValue(), 10000);
        SceneInput::move(&_scene, grab, QPointF(100, 700));
        QCOMPARE(_dragger->thumbPosition(), 0.0);
        QCOMPARE(_dragger->dragValue(), 1);
        // Travel is counted from the press, not from the previous move: 1010 - 1000 is 10 pixels.
        // Adding up single moves would give 910 pixels from the left end and land at the right
        // end.
        SceneInput::move(&_scene, grab, QPointF(1010, 700));
        QCOMPARE(_dragger->dragValue(), 11);
        SceneInput::release(&_scene, grab, QPointF(1010, 700));
        // After the release a move no longer belongs to a drag, so the thumb stays at pixel 10.
        SceneInput::move(&_scene, grab, QPointF(1200, 700));
        QCOMPARE(_dragger->thumbPosition(), 10.0);
    }

    void noDragWhileFixed() {
        _dragger->enableDragger(1, 1);
        const QPointF grab = thumbCentre();
        SceneInput::press(&_scene, grab, QPointF(1000, 700));
        SceneInput::move(&_scene, grab, QPointF(1100, 700));
        SceneInput::release(&_scene, grab, QPointF(1100, 700));
        QCOMPARE(_dragger->thumbPosition(), 0.0);
        QCOMPARE(_dragger->dragValue(), 1);
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included below for the
// slots to be found and run.
QTEST_MAIN(tst_CustomDragger)
#include "tst_CustomDragger.moc"
