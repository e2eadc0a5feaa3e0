/*
 * Checks the art catalogue of AssetClasses and the ArtPiece items it creates: names, frames and
 * labels, text fields, clip playback, drawing and the picture cache. The tests create pieces by
 * name, set a frame, size or scale, and compare the resulting state or pixels, taken from a single
 * piece or from a rendered scene. The picture cache and the FrameTicker instance are shared by all
 * tests. Tests that measure or query the cache therefore clear it first, and the playback test
 * needs every clip of earlier tests to be gone. Time advances there through explicit tick() calls,
 * not by waiting.
 */
#include "util/AssetClasses.h"
#include "util/Fonts.h"
#include "util/FrameTicker.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>
#include <cmath>
#include <memory>

namespace {
// Share of pixels that are not fully transparent.
double coverage(const QImage &image) {
    // A null image counts as blank, which also keeps the division below from dividing by zero.
    if (image.isNull()) return 0;
    qsizetype n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) ++n;
    // Widened before multiplying, so the pixel count is not computed in int.
    return double(n) / (qsizetype(image.width()) * image.height());
}

// Averages only pixels with alpha of 200 or more, so soft edges do not shift the colour. With no
// such pixel it returns 0, which differs from opaque black because qRgb sets alpha to 255.
QRgb averageColour(const QImage &image) {
    qint64 r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) < 200) continue;
            r += qRed(p), g += qGreen(p), b += qBlue(p), ++n;
        }
    return n ? qRgb(int(r / n), int(g / n), int(b / n)) : 0;
}

} // namespace

// Qt Test runs the slots in the order declared here. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row.
class tst_AssetClasses : public QObject {
    Q_OBJECT
private slots:
    void catalogueHasTheNinetyNineNames();
    void everyPieceLoadsAndDraws_data();
    void everyPieceLoadsAndDraws();
    void piecesOfOneNameAreIndependent();
    void chipLabelsAndStopOnFiveHundred();
    void cardBackCarriesBothFields();
    void clipsLoopUntilStoppedAndLeaveTheTicker();
    void unknownNameIsAnEmptyPiece();
    void stretchedWindowKeepsItsCorners();
    void pixmapsAreCached();
    void scaledCopyHasNoSeams_data();
    void scaledCopyHasNoSeams();
    void releasedPictureLeavesTheCacheOnceUnshown();
    void drawnWithoutAPictureGivesItsPixels_data();
    void drawnWithoutAPictureGivesItsPixels();
};

void tst_AssetClasses::catalogueHasTheNinetyNineNames() {
    const QStringList &names = AssetClasses::names();
    // The 99 pieces of the set, then our own neutral avatar.
    QCOMPARE(names.size(), 100);
    // The set drops duplicates, so an equal size proves that all names differ.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 100);
    QCOMPARE(names.first(), QStringLiteral("Quarlix_Logo"));
    // Index 98 is the 99th piece, which leaves index 99 for the avatar.
    QCOMPARE(names[98], QStringLiteral("ButtonScroll"));
    QCOMPARE(names.last(), QStringLiteral("AvatarNeutral"));
    QStringList clips;
    for (const QString &n : names)
        if (AssetClasses::isClip(n)) clips << n;
    // The order counts too: clips are collected in catalogue order.
    QCOMPARE(clips, (QStringList{"Connect_Class", "Auth_Class", "Badges", "Arrows", "ChipClass", "CardClass",
                                 "Gear_Stage", "GamesSlotMachine", "NumbersSlotMachine"}));
    QCOMPARE(AssetClasses::frameLabels("GamesSlotMachine").size(), 8);
    QCOMPARE(AssetClasses::frameLabels("NumbersSlotMachine").size(), 10);
    QVERIFY(AssetClasses::frameLabels("Badges").size() >= 8);
    QCOMPARE(AssetClasses::frameLabels("CardClass"), (QStringList{"hide", "show", "jack", "queen", "king"}));
    // No file lies in the resources without a name in the catalogue.
    const QStringList files = QDir(":/assets/art").entryList({"*.svg"}, QDir::Files);
    // Only the number of files is compared here; that each name has a file that parses is checked
    // by everyPieceLoadsAndDraws.
    QCOMPARE(files.size(), 100);
}

void tst_AssetClasses::everyPieceLoadsAndDraws_data() {
    QTest::addColumn<QString>("name");
    for (const QString &n : AssetClasses::names())
        QTest::newRow(qPrintable(n)) << n;
}

void tst_AssetClasses::everyPieceLoadsAndDraws() {
    QFETCH(QString, name);
    QSvgRenderer file(AssetClasses::resourcePath(name));
    QVERIFY(file.isValid());
    const QSizeF natural = AssetClasses::naturalSize(name);
    QVERIFY(natural.width() > 0 && natural.height() > 0);
    // Read before the file is parsed, it is the size the parsed file gives.
    QCOMPARE(natural, file.viewBoxF().size());
    // Created without a parent or scene, so the test owns the piece.
    std::unique_ptr<ArtPiece> piece(AssetClasses::create(name));
    QCOMPARE(piece->name(), name);
    QCOMPARE(piece->size(), natural);
    QCOMPARE(piece->boundingRect().size(), natural);
    // Every frame exists in the file and draws something.
    for (int f = 1; f <= piece->totalFrames(); ++f) {
        // Frames count from 1, and only clips need an element of their own for each frame in the
        // file.
        if (piece->isClip())
            QVERIFY2(file.elementExists(AssetClasses::frameId(name, f)), qPrintable(QString::number(f)));
        const QPixmap pm = AssetClasses::pixmap(name, natural.toSize(), f);
        QCOMPARE(pm.size(), natural.toSize());
        // More than 1% of the pixels must show something. For a 24 x 14 chip, 336 pixels, that
        // means at least 4.
        QVERIFY2(coverage(pm.toImage()) > 0.01, qPrintable(QStringLiteral("frame %1 is blank").arg(f)));
    }
}

void tst_AssetClasses::piecesOfOneNameAreIndependent() {
    QGraphicsScene scene;
    ArtPiece *a = AssetClasses::create("ChipClass");
    ArtPiece *b = AssetClasses::create("ChipClass");
    // The scene takes ownership of both pieces and deletes them when it goes out of scope.
    scene.addItem(a);
    scene.addItem(b);
    QVERIFY(a != b);
    a->setPos(100, 50);
    a->setSize(48, 28);
    // Stops only a. The checks on b below would fail if frame, size or playing state were held per
    // name instead of per piece.
    a->gotoAndStop("c500");
    QCOMPARE(b->pos(), QPointF(0, 0));
    QCOMPARE(b->size(), QSizeF(24, 14));
    // A new clip starts out playing on frame 1 until it is told to stop.
    QVERIFY(b->isPlaying());
    QCOMPARE(b->currentFrame(), 1);
    // A frame can be given by number or by label; number 2 is the second label, "c5".
    b->gotoAndStop(2);
    QCOMPARE(a->currentLabel(), QStringLiteral("c500"));
    QCOMPARE(b->currentLabel(), QStringLiteral("c5"));

    // Each card is the child of a chip, so it is deleted along with it and needs no addItem of its
    // own.
    ArtPiece *c = AssetClasses::create("CardClass", a);
    ArtPiece *d = AssetClasses::create("CardClass", b);
    QVERIFY(c->textField("labelSuit") != d->textField("labelSuit"));
    c->textField("labelSuit")->setPlainText("x");
    QVERIFY(d->textField("labelSuit")->toPlainText().isEmpty());
}

void tst_AssetClasses::chipLabelsAndStopOnFiveHundred() {
    const QStringList expected{"c1",    "c5",     "c10",    "c50",     "c100",    "c500",    "c1000",
                               "c5000", "c10000", "c50000", "c100000", "c500000", "c1000000"};
    QCOMPARE(AssetClasses::frameLabels("ChipClass"), expected);
    std::unique_ptr<ArtPiece> chip(AssetClasses::create("ChipClass"));
    chip->gotoAndStop("c500");
    QVERIFY(!chip->isPlaying());
    // "c500" is the sixth label in the list and frames count from 1, hence 6 rather than the list
    // index 5.
    QCOMPARE(chip->currentFrame(), 6);
    QCOMPARE(chip->currentLabel(), QStringLiteral("c500"));
    // The 500 chip looks unlike its neighbours: the piece draws the frame it is on.
    const QImage c500 = chip->toImage(4);
    chip->gotoAndStop("c100");
    const QImage c100 = chip->toImage(4);
    chip->gotoAndStop("c1000");
    const QImage c1000 = chip->toImage(4);
    QVERIFY(c500 != c100 && c500 != c1000);
    // Images of different formats never compare equal in Qt, so the pixmap's image is converted to
    // the format of toImage() first.
    QCOMPARE(c500,
             AssetClasses::pixmap("ChipClass", QSize(96, 56), 6).toImage().convertToFormat(c500.format()));
    // A label that does not exist leaves the chip where it was.
    chip->gotoAndStop("c2");
    QCOMPARE(chip->currentLabel(), QStringLiteral("c1000"));
    // Every value has its own colour.
    QSet<QRgb> colours;
    for (int f = 1; f <= 13; ++f)
        colours.insert(averageColour(AssetClasses::pixmap("ChipClass", QSize(96, 56), f).toImage()));
    // The set holds 13 entries only if no two frames share an average colour.
    QCOMPARE(colours.size(), 13);
}

void tst_AssetClasses::cardBackCarriesBothFields() {
    std::unique_ptr<ArtPiece> card(AssetClasses::create("CardClass"));
    card->gotoAndStop("hide");
    QGraphicsTextItem *suit = card->textField("labelSuit");
    QGraphicsTextItem *number = card->textField("labelNumber");
    QVERIFY(suit && number);
    QVERIFY(suit->parentItem() == card.get() && number->parentItem() == card.get());
    // An unknown field name gives null, so callers have to check before using the result.
    QVERIFY(!card->textField("labelOther"));
    // Origin at the centre.
    QCOMPARE(card->boundingRect().center(), QPointF(0, 0));
    // Both fields lie in the card's left strip, the rank above the suit.
    suit->setHtml("<font color=\"#CC0033\">&#9829;</font>");
    number->setHtml("<font color=\"#CC0033\">10</font>");
    QVERIFY(number->pos().y() < suit->pos().y());
    // The back shows neither field; a face shows both.
    const QImage back = card->toImage(2);
    card->textField("labelSuit")->setHtml("");
    card->textField("labelNumber")->setHtml("");
    QCOMPARE(card->toImage(2), back);
    card->gotoAndStop("show");
    // The face with empty fields, kept as the reference that the filled face has to differ from.
    const QImage blank = card->toImage(2);
    suit->setHtml("<font color=\"#CC0033\">&#9829;</font>");
    number->setHtml("<font color=\"#CC0033\">10</font>");
    const QImage face = card->toImage(2);
    QVERIFY(face != blank);
    // Centred on x = -15 as the card view places them, the red ink of "10" and the
    // heart lies whole on the card (clear of its edges) and in its left half.
    for (QGraphicsTextItem *t : {suit, number}) {
        // adjustSize fits the item to its text, so the width read next is that of the text. The
        // left edge then goes half a width left of -15: a text 20 wide would start at -25 and end
        // at -5.
        t->adjustSize();
        t->setX(-15 - t->boundingRect().width() / 2);
    }
    const QImage placed = card->toImage(2);
    QRect ink;
    for (int y = 0; y < placed.height(); ++y)
        for (int x = 0; x < placed.width(); ++x) {
            const QColor c = placed.pixelColor(x, y);
            // The text colour #CC0033 has red 204 and green 0 and passes; white fails on green.
            // Requiring full alpha leaves out the half transparent pixels at the card's outline.
            // Each hit widens the rectangle by one pixel.
            if (c.alpha() == 255 && c.red() > 150 && c.green() < 90) ink |= QRect(x, y, 1, 1);
        }
    // Checked first because an empty QRect has right() == -1, which would satisfy the last check
    // without any ink.
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.left() > 2 && ink.top() > 2 && ink.bottom() < placed.height() - 3,
             qPrintable(QString::number(ink.left())));
    QVERIFY2(ink.right() < placed.width() / 2, qPrintable(QString::number(ink.right())));
}

void tst_AssetClasses::clipsLoopUntilStoppedAndLeaveTheTicker() {
    FrameTicker &ticker = FrameTicker::instance();
    // Holds only if no earlier test left a playing clip alive; their pieces are deleted with their
    // scene or unique_ptr.
    QVERIFY(!ticker.isRunning());
    auto gear = std::unique_ptr<ArtPiece>(AssetClasses::create("Gear_Stage"));
    QVERIFY(gear->isPlaying());
    QVERIFY(ticker.isRunning());
    const int frames = gear->totalFrames();
    QVERIFY(frames > 1);
    QList<int> seen{gear->currentFrame()};
    // Each frame lasts ticksPerFrame ticks, and frames + 1 changes lead from frame 1 once round
    // and on to frame 2. With 4 frames, 5 changes give 1, 2, 3, 4, 1, 2.
    for (int i = 0; i < AssetClasses::ticksPerFrame("Gear_Stage") * (frames + 1); ++i) {
        ticker.tick();
        // Noted only on a change, so the ticks spent on one frame make a single entry.
        if (seen.last() != gear->currentFrame()) seen << gear->currentFrame();
    }
    // Every frame in order, then back to the first.
    QList<int> expected;
    for (int f = 1; f <= frames; ++f)
        expected << f;
    expected << 1 << 2;
    QCOMPARE(seen.mid(0, expected.size()), expected);
    gear->gotoAndStop(3);
    // The ticker runs only while some clip needs it, so stopping the one playing clip stops it as
    // well.
    QVERIFY(!ticker.isRunning());
    // A tick sent by hand must not move a stopped clip either.
    ticker.tick();
    QCOMPARE(gear->currentFrame(), 3);
    gear->play();
    QVERIFY(ticker.isRunning());
    // Hidden, directly or with its parent, it waits; shown again, it goes on.
    gear->hide();
    QVERIFY(!ticker.isRunning());
    gear->show();
    QVERIFY(ticker.isRunning());
    QGraphicsRectItem holder;
    gear->setParentItem(&holder);
    holder.hide();
    QVERIFY(!ticker.isRunning());
    // isPlaying() tells whether the clip was told to play, not whether it is advancing: it stays
    // true while the hidden parent keeps the ticker idle.
    QVERIFY(gear->isPlaying());
    holder.show();
    QVERIFY(ticker.isRunning());
    // Taken off the holder so that the unique_ptr alone owns the clip; a parent item deletes its
    // children.
    gear->setParentItem(nullptr);
    // Destroyed while still playing and visible, the clip has to leave the ticker by itself.
    gear.reset();
    QVERIFY(!ticker.isRunning());
    // A still picture never plays.
    std::unique_ptr<ArtPiece> still(AssetClasses::create("Button_Green"));
    still->play();
    QVERIFY(!still->isPlaying());
    QVERIFY(!ticker.isRunning());
}

void tst_AssetClasses::unknownNameIsAnEmptyPiece() {
    QGraphicsScene scene;
    // create() returns a usable object even for an unknown name, so callers get a piece without
    // size or frames instead of null.
    ArtPiece *p = AssetClasses::create("NoSuchArt");
    scene.addItem(p);
    QVERIFY(!AssetClasses::contains("NoSuchArt"));
    QCOMPARE(p->size(), QSizeF(0, 0));
    QCOMPARE(p->totalFrames(), 0);
    // Neither a frame number, a label nor play() may have an effect on a piece with 0 frames.
    p->gotoAndStop(4);
    p->gotoAndStop("x");
    p->play();
    QVERIFY(!p->isPlaying());
    QVERIFY(!p->textField("labelSuit"));
    QVERIFY(AssetClasses::pixmap("NoSuchArt", QSize(10, 10)).isNull());
    QVERIFY(AssetClasses::naturalSize("NoSuchArt").isEmpty());
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter);
    painter.end();
    // With a size of 0 x 0 there is nothing to draw into, so the image is null.
    QVERIFY(p->toImage().isNull());
}

void tst_AssetClasses::stretchedWindowKeepsItsCorners() {
    // Stretched to a long bar, the rounded corner keeps its natural size.
    const QImage small = AssetClasses::pixmap("Button_Green", QSize(120, 40)).toImage();
    const QImage wide = AssetClasses::pixmap("Button_Green", QSize(370, 40)).toImage();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 10; ++x)
            QCOMPARE(qAlpha(wide.pixel(x, y)), qAlpha(small.pixel(x, y)));
    // And a size smaller than the corners still draws.
    QVERIFY(coverage(AssetClasses::pixmap("Win_Beige", QSize(12, 8)).toImage()) > 0.5);
}

void tst_AssetClasses::pixmapsAreCached() {
    // Without this, a background drawn by an earlier test could make the first call a cache hit
    // too, and the timing would compare nothing.
    AssetClasses::clearCache();
    QElapsedTimer timer;
    timer.start();
    const QPixmap first = AssetClasses::pixmap("TableBackground", QSize(800, 480));
    const qint64 render = timer.nsecsElapsed();
    timer.restart();
    const QPixmap again = AssetClasses::pixmap("TableBackground", QSize(800, 480));
    const qint64 hit = timer.nsecsElapsed();
    // Equal cache keys mean that both pixmaps share the same data, so the second call drew nothing
    // anew.
    QCOMPARE(again.cacheKey(), first.cacheKey());
    QVERIFY2(hit < render, qPrintable(QStringLiteral("%1 vs %2 ns").arg(hit).arg(render)));

    // A full table of pieces repaints from the cache quickly.
    QGraphicsScene scene(0, 0, 800, 480);
    scene.addItem(AssetClasses::create("TableBackground"));
    // Six boxes with 5 cards and 10 chips each, plus the background, come to 1 + 6 x 16 = 97
    // pieces.
    for (int s = 0; s < 6; ++s) {
        ArtPiece *box = AssetClasses::create("Backgr");
        box->setPos(60 + s * 110, 100 + (s % 2) * 150);
        scene.addItem(box);
        for (int c = 0; c < 5; ++c) {
            ArtPiece *card = AssetClasses::create("CardClass", box);
            card->gotoAndStop("show");
            card->setPos(30 + 18 * c, 70);
        }
        for (int c = 0; c < 10; ++c) {
            ArtPiece *chip = AssetClasses::create("ChipClass", box);
            // Frames 1 to 10, each chip 4 units above the one before. Stopping them also keeps the
            // clips from changing frame, and so picture, between rounds.
            chip->gotoAndStop(c + 1);
            chip->setPos(100, 20 - 4 * c);
        }
    }
    QImage image(800, 480, QImage::Format_ARGB32_Premultiplied);
    auto paint = [&] {
        QPainter p(&image);
        scene.render(&p);
    };
    paint(); // fills the cache
    timer.restart();
    const int rounds = 20;
    for (int i = 0; i < rounds; ++i)
        paint();
    // Nanoseconds to milliseconds, averaged over the 20 rounds to even out single slow frames.
    const double ms = timer.nsecsElapsed() / 1e6 / rounds;
    qInfo("full table frame: %.2f ms", ms);
    QVERIFY2(ms < 20, qPrintable(QString::number(ms))); // generous: sanitizer builds run slower
}

// The functions defined below still run: moc works from the slots declared in the class, wherever
// their bodies stand.
QTEST_MAIN(tst_AssetClasses)
#include "tst_AssetClasses.moc"

void tst_AssetClasses::scaledCopyHasNoSeams_data() {
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPointF>("offset"); // device pixels
    // The offsets vary where the panel's edges fall on the pixel grid. At 52.5 its top edge cuts a
    // pixel row in half, while at 0 it meets a row exactly.
    QTest::newRow("x1.5, whole pixels") << 1.5 << QPointF(40, 0);
    QTest::newRow("x1.5, half a pixel down") << 1.5 << QPointF(40, 52.5);
    QTest::newRow("x1.5, a third across and down") << 1.5 << QPointF(40.3, 7.7);
    QTest::newRow("x1, a fraction down") << 1.0 << QPointF(0, 0.4);
}

// A tall plain panel drawn at the window's scale: its flat middle column is
// one colour from top to bottom, with no lighter rows where it is copied in bands.
void tst_AssetClasses::scaledCopyHasNoSeams() {
    QFETCH(qreal, scale);
    QFETCH(QPointF, offset);
    ArtPiece *panel = AssetClasses::create(QStringLiteral("Win_Beige"));
    panel->setSize(300, 400);
    // Room for the scaled panel behind its offset plus 2 spare pixels: for 1.5 and (40, 52.5) that
    // is 492 x 655.
    QImage image(QSize(qCeil(300 * scale + offset.x()) + 2, qCeil(400 * scale + offset.y()) + 2),
                 QImage::Format_ARGB32_Premultiplied);
    // An opaque ground, so a row the panel covers only partly would mix with black and differ from
    // the middle colour.
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Translated before scaling, so the offset stays in device pixels and is not multiplied by the
    // scale.
    p.translate(offset);
    p.scale(scale, scale);
    // Painted without a scene, so option and widget are null and the painter's transform alone
    // tells the scale.
    panel->paint(&p, nullptr, nullptr);
    p.end();
    const int x = int(offset.x() + 150 * scale);
    const QRgb middle = image.pixel(x, int(offset.y() + 200 * scale));
    // Leaves out 40 units at the top and bottom, where border and corners lie. At scale 1.5
    // without a vertical offset, rows 60 to 539 are checked.
    for (int y = int(offset.y() + 40 * scale); y < int(offset.y() + 360 * scale); ++y)
        QVERIFY2(image.pixel(x, y) == middle,
                 qPrintable(QStringLiteral("row %1 is %2, the middle %3")
                                .arg(y)
                                .arg(image.pixel(x, y), 0, 16)
                                .arg(middle, 0, 16)));
    delete panel;
}

// A piece that lets go of its picture takes it out of the cache, unless
// another piece still shows it; painted again, it draws it anew.
void tst_AssetClasses::releasedPictureLeavesTheCacheOnceUnshown() {
    AssetClasses::clearCache();
    QGraphicsScene scene(0, 0, 1200, 720);
    ArtPiece *box = AssetClasses::create("Win_Beige");
    box->setSize(410, 360);
    ArtPiece *logo = AssetClasses::create("TexasHoldemLogo");
    // Same name, size, frame and scale as logo, so both pieces use one cache entry.
    ArtPiece *sameLogo = AssetClasses::create("TexasHoldemLogo");
    sameLogo->setPos(0, 400);
    for (ArtPiece *piece : {box, logo, sameLogo}) {
        piece->setScale(1.5);
        scene.addItem(piece);
    }
    QImage image(1200, 720, QImage::Format_ARGB32_Premultiplied);
    auto paint = [&] {
        QPainter p(&image);
        // Source and target rectangle are equal, so render() adds no scaling and the pictures are
        // cached at the pieces' own 1.5.
        scene.render(&p, QRectF(0, 0, 1200, 720), QRectF(0, 0, 1200, 720));
    };
    paint();
    const QSizeF logoSize = logo->size();
    QVERIFY(AssetClasses::isCached("Win_Beige", QSizeF(410, 360), 1, 1.5));
    QVERIFY(AssetClasses::isCached("TexasHoldemLogo", logoSize, 1, 1.5));

    // The box is the only piece showing this picture, so the entry goes at once.
    box->releasePicture();
    QVERIFY(!AssetClasses::isCached("Win_Beige", QSizeF(410, 360), 1, 1.5));
    // sameLogo still shows the shared picture, so the entry stays until that piece releases it
    // too.
    logo->releasePicture();
    QVERIFY(AssetClasses::isCached("TexasHoldemLogo", logoSize, 1, 1.5));
    sameLogo->releasePicture();
    QVERIFY(!AssetClasses::isCached("TexasHoldemLogo", logoSize, 1, 1.5));

    // Releasing is not final: the next paint puts the pictures back in the cache.
    paint();
    QVERIFY(AssetClasses::isCached("Win_Beige", QSizeF(410, 360), 1, 1.5));
    QVERIFY(AssetClasses::isCached("TexasHoldemLogo", logoSize, 1, 1.5));
}

void tst_AssetClasses::drawnWithoutAPictureGivesItsPixels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPointF>("at");
    // Whether the row expects the piece to be drawn straight from the art, leaving no cache entry.
    QTest::addColumn<bool>("direct");
    // The sizes fill the window: 800 x 1.5 plus 40 on both sides is 1280, and 430 x 1.5 plus 75 is
    // 720.
    QTest::newRow("login backdrop, 1280 x 720")
        << "Login_Background" << QSizeF(800, 430) << 1.5 << QPointF(40, 75) << true;
    QTest::newRow("splash backdrop, 800 x 480")
        << "Login_Background" << QSizeF(800, 480) << 1.0 << QPointF(0, 0) << true;
    // At 2.25 the backdrop is 1800 wide and starts at x = 300, so this row also covers a piece cut
    // off by the right edge of the image.
    QTest::newRow("backdrop, 20 : 9")
        << "Login_Background" << QSizeF(800, 430) << 2.25 << QPointF(300, 112) << true;
    QTest::newRow("stretched box, 1280 x 720")
        << "Win_Beige" << QSizeF(410, 360) << 1.5 << QPointF(115, 120) << true;
    QTest::newRow("stretched box, 854 x 480")
        << "Win_Beige" << QSizeF(300, 360) << 1.0 << QPointF(497, 80) << true;
    // Placed between pixels it lands where the picture would, on a whole pixel.
    QTest::newRow("box between pixels")
        << "Win_Beige" << QSizeF(410, 360) << 1.5 << QPointF(115.5, 120) << true;
    // Off the art's scale the picture is drawn, scaled, as before.
    QTest::newRow("backdrop, 1024 x 768")
        << "Login_Background" << QSizeF(800, 430) << 1.28 << QPointF(0, 140.8) << false;
}

// Drawn straight from the art, a piece lays down exactly the pixels its
// cached picture gives, over what lies under it, and keeps no picture.
void tst_AssetClasses::drawnWithoutAPictureGivesItsPixels() {
    QFETCH(QString, name);
    QFETCH(QSizeF, size);
    QFETCH(qreal, scale);
    QFETCH(QPointF, at);
    QFETCH(bool, direct);
    QGraphicsScene scene(0, 0, 1800, 1080);
    // A coloured ground under the piece, so that its transparent and soft pixels are compared as
    // blended and not only its solid ones.
    scene.addRect(0, 0, 1800, 1080, Qt::NoPen, QColor(0x20, 0x60, 0x30));
    ArtPiece *piece = AssetClasses::create(name);
    piece->setSize(size);
    piece->setScale(scale);
    piece->setPos(at);
    scene.addItem(piece);
    auto paint = [&] {
        QImage image(1800, 1080, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                         QPainter::TextAntialiasing);
        scene.render(&p, QRectF(0, 0, 1800, 1080), QRectF(0, 0, 1800, 1080));
        return image;
    };
    // Has to come before the first paint, or an entry left by an earlier row could be taken for
    // one made here.
    AssetClasses::clearCache();
    piece->setKeepsPicture(false);
    const QImage drawn = paint();
    // The cache is asked for the scale rounded up to eighths: 1.5 and 2.25 stay as they are, while
    // 1.28 gives 10.23, rounded up to 11, so 1.375. Taking off 0.01 keeps a tiny rounding error
    // from pushing an exact eighth to the next step.
    const qreal ratio = std::ceil(scale * 8 - 0.01) / 8;
    // In the 1.28 row a picture is expected in the cache even though the piece was told not to
    // keep one.
    QCOMPARE(AssetClasses::isCached(name, size, 1, ratio), !direct);
    piece->setKeepsPicture(true);
    const QImage kept = paint();
    QVERIFY(AssetClasses::isCached(name, size, 1, ratio));
    // Compares the whole image, so a stray pixel outside the piece would fail as well.
    QCOMPARE(drawn, kept);
}
