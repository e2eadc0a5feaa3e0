/*
 * Checks that a picture painted through the cache matches a plain QPainter draw pixel for pixel,
 * with no tolerance. For each case direct() and cached() start from identical backdrops and set up
 * their painters with the same prepare(), so only the drawing call differs. Tests pass one cache
 * to several draws in a row, so that whatever an earlier draw left in it can affect a later one.
 * The last test compares copyInBands() with a single drawPixmap() in the same way.
 */
#include "util/ScaledPixmapCache.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

namespace {
// A picture with every kind of pixel: opaque, see-through and in between.
QPixmap noisyPicture(const QSize &size, quint32 seed) {
    // The same seed gives the same noise, so a failing comparison can be repeated; another seed
    // gives a different picture of equal size.
    QRandomGenerator random(seed);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // Every fifth diagonal is opaque: at (2, 3) the sum is 5 and alpha is 255, while at
            // (2, 2) the generator picks 0 to 255.
            const int alpha = (x + y) % 5 == 0 ? 255 : int(random.bounded(256));
            // In this format setPixel stores the value as given, so the colours must already be
            // multiplied by alpha.
            image.setPixel(x, y,
                           qPremultiply(qRgba(int(random.bounded(256)), int(random.bounded(256)),
                                              int(random.bounded(256)), alpha)));
        }
    return QPixmap::fromImage(image);
}

QImage backdrop() {
    QImage image(260, 220, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x ^ y) % 256));
    return image;
}

struct Place {
    QTransform transform;
    QRectF clip; // none when empty
    qreal opacity = 1;
    bool smooth = true;
};

Place at(const QTransform &transform, const QRectF &clip = {}, qreal opacity = 1, bool smooth = true) {
    return Place{transform, clip, opacity, smooth};
}

void prepare(QPainter &p, const Place &place) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform, place.smooth);
    p.setWorldTransform(place.transform);
    // The clip is read in the coordinates in force, so the transform must be set first: at x1.5
    // with a shift of 40, the clip (20, 30, 60, 50) covers 70 to 160 across and 45 to 120 down. An
    // empty clip is skipped, as setting it would hide the whole drawing.
    if (!place.clip.isEmpty()) p.setClipRect(place.clip);
    p.setOpacity(place.opacity);
}

QImage direct(const Place &place, const QPointF &pos, const QPixmap &pixmap) {
    QImage image = backdrop();
    QPainter p(&image);
    prepare(p, place);
    p.drawPixmap(pos, pixmap);
    return image;
}

QImage cached(ScaledPixmapCache &cache, const Place &place, const QPointF &pos, const QPixmap &pixmap) {
    QImage image = backdrop();
    QPainter p(&image);
    prepare(p, place);
    cache.draw(&p, pos, pixmap);
    return image;
}
} // namespace

// Lets test data columns hold a Place; the macro has to stand outside the namespace.
Q_DECLARE_METATYPE(Place)

class tst_ScaledPixmapCache : public QObject {
    Q_OBJECT
private slots:
    void drawsTheSamePixels_data();
    void drawsTheSamePixels();
    void aNewPictureOrPlaceIsDrawnAnew();
    void bandedCopyIsAPlainCopy_data();
    void bandedCopyIsAPlainCopy();
};

void tst_ScaledPixmapCache::drawsTheSamePixels_data() {
    QTest::addColumn<Place>("place");
    QTest::addColumn<QPointF>("pos");
    // QTransform applies the left factor first, so the shifts below are not scaled: (10, 20) lands
    // at 10 * 1.5 + 40 = 55 across and 30 down.
    const QTransform x15 = QTransform::fromScale(1.5, 1.5);
    QTest::newRow("x1.5, whole pixels") << at(x15 * QTransform::fromTranslate(40, 0)) << QPointF(10, 20);
    QTest::newRow("x1.5, half pixels") << at(x15 * QTransform::fromTranslate(40, 0)) << QPointF(5.5, 3);
    QTest::newRow("x1.5, quarter pixels, nearest")
        << at(x15 * QTransform::fromTranslate(40.25, 7.75), {}, 1, false) << QPointF(3, 1);
    QTest::newRow("x1.5, clipped across the picture")
        << at(x15 * QTransform::fromTranslate(40, 0), QRectF(20, 30, 60, 50)) << QPointF(10, 20);
    QTest::newRow("x1.5, see-through")
        << at(x15 * QTransform::fromTranslate(40, 0), {}, 0.45) << QPointF(10, 20);
    QTest::newRow("x2/3, off the fine grid")
        << at(QTransform::fromScale(2.0 / 3, 2.0 / 3)) << QPointF(10.1, 20);
    // The turn is about the picture's top left corner, which sits at (120, 20); the lower left
    // corner swings out to 70 across, still inside the backdrop.
    QTest::newRow("turned") << at(QTransform().translate(120, 20).rotate(30)) << QPointF(0, 0);
    QTest::newRow("x1, a fraction across") << at(QTransform::fromTranslate(0.4, 0.7)) << QPointF(11, 9);
}

// Whether it keeps a copy or not, the cache paints what a direct draw paints,
// the first time and from the copy.
void tst_ScaledPixmapCache::drawsTheSamePixels() {
    QFETCH(Place, place);
    QFETCH(QPointF, pos);
    const QPixmap pixmap = noisyPicture(QSize(70, 100), 7);
    const QImage expected = direct(place, pos, pixmap);
    // A new cache for each row means the first draw finds no earlier copy. Both draws get a fresh
    // backdrop, so see-through pixels are not blended twice.
    ScaledPixmapCache cache;
    QCOMPARE(cached(cache, place, pos, pixmap), expected);
    QCOMPARE(cached(cache, place, pos, pixmap), expected);
}

// A copy made for one picture or place is not shown for another.
void tst_ScaledPixmapCache::aNewPictureOrPlaceIsDrawnAnew() {
    const Place place = at(QTransform::fromScale(1.5, 1.5) * QTransform::fromTranslate(40, 0));
    const QPixmap first = noisyPicture(QSize(50, 70), 1);
    const QPixmap second = noisyPicture(QSize(50, 70), 2);
    // One cache serves all the steps below, so their order matters: each draw follows one that
    // differs in picture, place or filter. The two pictures are equally large, so size cannot tell
    // them apart.
    ScaledPixmapCache cache;
    QCOMPARE(cached(cache, place, QPointF(10, 10), first), direct(place, QPointF(10, 10), first));
    QCOMPARE(cached(cache, place, QPointF(10, 10), second), direct(place, QPointF(10, 10), second));
    QCOMPARE(cached(cache, place, QPointF(12.5, 10), second), direct(place, QPointF(12.5, 10), second));
    // A shift by whole pixels: the corner goes from (58.75, 15) to (61.75, 17) and keeps its
    // fraction.
    const Place moved = at(QTransform::fromScale(1.5, 1.5) * QTransform::fromTranslate(43, 2));
    QCOMPARE(cached(cache, moved, QPointF(12.5, 10), second), direct(moved, QPointF(12.5, 10), second));
    // Now the fraction changes too, as the corner lands at (62.25, 17.25).
    const Place halfAPixel = at(QTransform::fromScale(1.5, 1.5) * QTransform::fromTranslate(43.5, 2.25));
    QCOMPARE(cached(cache, halfAPixel, QPointF(12.5, 10), second),
             direct(halfAPixel, QPointF(12.5, 10), second));
    const Place larger = at(QTransform::fromScale(2, 2) * QTransform::fromTranslate(43.5, 2.25));
    QCOMPARE(cached(cache, larger, QPointF(12.5, 10), second), direct(larger, QPointF(12.5, 10), second));
    // Returns to the moved place, so that against that earlier draw only the filter differs.
    const Place nearest = at(moved.transform, {}, 1, false);
    QCOMPARE(cached(cache, nearest, QPointF(12.5, 10), second), direct(nearest, QPointF(12.5, 10), second));
}

void tst_ScaledPixmapCache::bandedCopyIsAPlainCopy_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<QRegion>("clip"); // none when empty
    QTest::addColumn<qreal>("opacity");
    const int band = ScaledPixmapCache::BAND_ROWS;
    // The gap from column 90 to 129 lies inside the picture, which spans 17 to 216, so both
    // rectangles cut through each full row they cover.
    const QRegion twoRects = QRegion(0, 0, 90, 220) + QRegion(130, 10, 100, 200);
    QTest::newRow("less than a band") << band - 1 << QRegion() << 1.0;
    QTest::newRow("one band") << band << QRegion() << 1.0;
    QTest::newRow("one band and a row") << band + 1 << QRegion() << 1.0;
    QTest::newRow("two bands and a row, clipped") << 2 * band + 1 << twoRects << 1.0;
    // With opacity below 1, a row laid down twice where bands meet would blend twice and show.
    QTest::newRow("two bands and a row, see-through") << 2 * band + 1 << QRegion() << 0.45;
}

// Copied in bands, a picture lays down the pixels one plain copy does.
void tst_ScaledPixmapCache::bandedCopyIsAPlainCopy() {
    QFETCH(int, rows);
    QFETCH(QRegion, clip);
    QFETCH(qreal, opacity);
    const QPixmap pixmap = noisyPicture(QSize(200, rows), 3);
    const QPoint at(17, 9);
    const auto copy = [&](bool banded) {
        // Taller by the number of rows, so the picture fits below its offset of 9 whatever the
        // band size.
        QImage image(backdrop().size().grownBy(QMargins(0, 0, 0, rows)), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::darkCyan);
        QPainter p(&image);
        if (!clip.isEmpty()) p.setClipRegion(clip);
        p.setOpacity(opacity);
        if (banded)
            ScaledPixmapCache::copyInBands(&p, at, pixmap);
        else
            p.drawPixmap(at, pixmap);
        return image;
    };
    QCOMPARE(copy(true), copy(false));
}

// QPixmap needs a GUI application object, which this main creates.
QTEST_MAIN(tst_ScaledPixmapCache)
#include "tst_ScaledPixmapCache.moc"
