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
#include <memory>

namespace {
// Share of pixels that are not fully transparent.
double coverage(const QImage &image) {
    if (image.isNull()) return 0;
    qsizetype n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) ++n;
    return double(n) / (qsizetype(image.width()) * image.height());
}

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

// Fills the card's fields as the card view does: suit at 24 px, rank at the field's own size,
// both centred on x = -15, the suit's top 15 above the origin.
void fillCard(ArtPiece *card, const QString &label, const QString &rank, const QString &suit, const QString &colour) {
    card->gotoAndStop(label);
    QGraphicsTextItem *s = card->textField(QStringLiteral("labelSuit"));
    QGraphicsTextItem *n = card->textField(QStringLiteral("labelNumber"));
    s->setHtml(QStringLiteral("<font color=\"%1\" style=\"font-size:24px\">%2</font>").arg(colour, suit));
    n->setHtml(QStringLiteral("<font color=\"%1\">%2</font>").arg(colour, rank));
    for (QGraphicsTextItem *t : {s, n}) {
        t->adjustSize();
        t->setX(-15 - t->boundingRect().width() / 2);
    }
    s->setY(-15);
}
} // namespace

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
    void contactSheet();
    void scenes();
};

void tst_AssetClasses::catalogueHasTheNinetyNineNames() {
    const QStringList &names = AssetClasses::names();
    // The 99 pieces of the set, then our own neutral avatar.
    QCOMPARE(names.size(), 100);
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 100);
    QCOMPARE(names.first(), QStringLiteral("Quarlix_Logo"));
    QCOMPARE(names[98], QStringLiteral("ButtonScroll"));
    QCOMPARE(names.last(), QStringLiteral("AvatarNeutral"));
    QStringList clips;
    for (const QString &n : names)
        if (AssetClasses::isClip(n)) clips << n;
    QCOMPARE(clips, (QStringList{"Connect_Class", "Auth_Class", "Badges", "Arrows", "ChipClass", "CardClass",
                                 "Gear_Stage", "GamesSlotMachine", "NumbersSlotMachine"}));
    QCOMPARE(AssetClasses::frameLabels("GamesSlotMachine").size(), 8);
    QCOMPARE(AssetClasses::frameLabels("NumbersSlotMachine").size(), 10);
    QVERIFY(AssetClasses::frameLabels("Badges").size() >= 8);
    QCOMPARE(AssetClasses::frameLabels("CardClass"),
             (QStringList{"hide", "show", "jack", "queen", "king"}));
    // No file lies in the resources without a name in the catalogue.
    const QStringList files = QDir(":/assets/art").entryList({"*.svg"}, QDir::Files);
    QCOMPARE(files.size(), 100);
}

void tst_AssetClasses::everyPieceLoadsAndDraws_data() {
    QTest::addColumn<QString>("name");
    for (const QString &n : AssetClasses::names()) QTest::newRow(qPrintable(n)) << n;
}

void tst_AssetClasses::everyPieceLoadsAndDraws() {
    QFETCH(QString, name);
    QSvgRenderer file(AssetClasses::resourcePath(name));
    QVERIFY(file.isValid());
    const QSizeF natural = AssetClasses::naturalSize(name);
    QVERIFY(natural.width() > 0 && natural.height() > 0);
    std::unique_ptr<ArtPiece> piece(AssetClasses::create(name));
    QCOMPARE(piece->name(), name);
    QCOMPARE(piece->size(), natural);
    QCOMPARE(piece->boundingRect().size(), natural);
    // Every frame exists in the file and draws something.
    for (int f = 1; f <= piece->totalFrames(); ++f) {
        if (piece->isClip()) QVERIFY2(file.elementExists(AssetClasses::frameId(name, f)), qPrintable(QString::number(f)));
        const QPixmap pm = AssetClasses::pixmap(name, natural.toSize(), f);
        QCOMPARE(pm.size(), natural.toSize());
        QVERIFY2(coverage(pm.toImage()) > 0.01, qPrintable(QStringLiteral("frame %1 is blank").arg(f)));
    }
}

void tst_AssetClasses::piecesOfOneNameAreIndependent() {
    QGraphicsScene scene;
    ArtPiece *a = AssetClasses::create("ChipClass");
    ArtPiece *b = AssetClasses::create("ChipClass");
    scene.addItem(a);
    scene.addItem(b);
    QVERIFY(a != b);
    a->setPos(100, 50);
    a->setSize(48, 28);
    a->gotoAndStop("c500");
    QCOMPARE(b->pos(), QPointF(0, 0));
    QCOMPARE(b->size(), QSizeF(24, 14));
    QVERIFY(b->isPlaying());
    QCOMPARE(b->currentFrame(), 1);
    b->gotoAndStop(2);
    QCOMPARE(a->currentLabel(), QStringLiteral("c500"));
    QCOMPARE(b->currentLabel(), QStringLiteral("c5"));

    ArtPiece *c = AssetClasses::create("CardClass", a);
    ArtPiece *d = AssetClasses::create("CardClass", b);
    QVERIFY(c->textField("labelSuit") != d->textField("labelSuit"));
    c->textField("labelSuit")->setPlainText("x");
    QVERIFY(d->textField("labelSuit")->toPlainText().isEmpty());
}

void tst_AssetClasses::chipLabelsAndStopOnFiveHundred() {
    const QStringList expected{"c1", "c5", "c10", "c50", "c100", "c500", "c1000", "c5000", "c10000", "c50000",
                               "c100000", "c500000", "c1000000"};
    QCOMPARE(AssetClasses::frameLabels("ChipClass"), expected);
    std::unique_ptr<ArtPiece> chip(AssetClasses::create("ChipClass"));
    chip->gotoAndStop("c500");
    QVERIFY(!chip->isPlaying());
    QCOMPARE(chip->currentFrame(), 6);
    QCOMPARE(chip->currentLabel(), QStringLiteral("c500"));
    // The 500 chip looks unlike its neighbours: the piece draws the frame it is on.
    const QImage c500 = chip->toImage(4);
    chip->gotoAndStop("c100");
    const QImage c100 = chip->toImage(4);
    chip->gotoAndStop("c1000");
    const QImage c1000 = chip->toImage(4);
    QVERIFY(c500 != c100 && c500 != c1000);
    QCOMPARE(c500, AssetClasses::pixmap("ChipClass", QSize(96, 56), 6).toImage().convertToFormat(c500.format()));
    // A label that does not exist leaves the chip where it was.
    chip->gotoAndStop("c2");
    QCOMPARE(chip->currentLabel(), QStringLiteral("c1000"));
    // Every value has its own colour.
    QSet<QRgb> colours;
    for (int f = 1; f <= 13; ++f) colours.insert(averageColour(AssetClasses::pixmap("ChipClass", QSize(96, 56), f).toImage()));
    QCOMPARE(colours.size(), 13);
}

void tst_AssetClasses::cardBackCarriesBothFields() {
    std::unique_ptr<ArtPiece> card(AssetClasses::create("CardClass"));
    card->gotoAndStop("hide");
    QGraphicsTextItem *suit = card->textField("labelSuit");
    QGraphicsTextItem *number = card->textField("labelNumber");
    QVERIFY(suit && number);
    QVERIFY(suit->parentItem() == card.get() && number->parentItem() == card.get());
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
    const QImage blank = card->toImage(2);
    suit->setHtml("<font color=\"#CC0033\">&#9829;</font>");
    number->setHtml("<font color=\"#CC0033\">10</font>");
    const QImage face = card->toImage(2);
    QVERIFY(face != blank);
    // Centred on x = -15 as the card view places them, the red ink of "10" and the
    // heart lies whole on the card (clear of its edges) and in its left half.
    for (QGraphicsTextItem *t : {suit, number}) {
        t->adjustSize();
        t->setX(-15 - t->boundingRect().width() / 2);
    }
    const QImage placed = card->toImage(2);
    QRect ink;
    for (int y = 0; y < placed.height(); ++y)
        for (int x = 0; x < placed.width(); ++x) {
            const QColor c = placed.pixelColor(x, y);
            if (c.alpha() == 255 && c.red() > 150 && c.green() < 90) ink |= QRect(x, y, 1, 1);
        }
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.left() > 2 && ink.top() > 2 && ink.bottom() < placed.height() - 3, qPrintable(QString::number(ink.left())));
    QVERIFY2(ink.right() < placed.width() / 2, qPrintable(QString::number(ink.right())));
}

void tst_AssetClasses::clipsLoopUntilStoppedAndLeaveTheTicker() {
    FrameTicker &ticker = FrameTicker::instance();
    QVERIFY(!ticker.isRunning());
    auto gear = std::unique_ptr<ArtPiece>(AssetClasses::create("Gear_Stage"));
    QVERIFY(gear->isPlaying());
    QVERIFY(ticker.isRunning());
    const int frames = gear->totalFrames();
    QVERIFY(frames > 1);
    QList<int> seen{gear->currentFrame()};
    for (int i = 0; i < AssetClasses::ticksPerFrame("Gear_Stage") * (frames + 1); ++i) {
        ticker.tick();
        if (seen.last() != gear->currentFrame()) seen << gear->currentFrame();
    }
    // Every frame in order, then back to the first.
    QList<int> expected;
    for (int f = 1; f <= frames; ++f) expected << f;
    expected << 1 << 2;
    QCOMPARE(seen.mid(0, expected.size()), expected);
    gear->gotoAndStop(3);
    QVERIFY(!ticker.isRunning());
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
    QVERIFY(gear->isPlaying());
    holder.show();
    QVERIFY(ticker.isRunning());
    gear->setParentItem(nullptr);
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
    ArtPiece *p = AssetClasses::create("NoSuchArt");
    scene.addItem(p);
    QVERIFY(!AssetClasses::contains("NoSuchArt"));
    QCOMPARE(p->size(), QSizeF(0, 0));
    QCOMPARE(p->totalFrames(), 0);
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
    QVERIFY(p->toImage().isNull());
}

void tst_AssetClasses::stretchedWindowKeepsItsCorners() {
    // Stretched to a long bar, the rounded corner keeps its natural size.
    const QImage small = AssetClasses::pixmap("Button_Green", QSize(120, 40)).toImage();
    const QImage wide = AssetClasses::pixmap("Button_Green", QSize(370, 40)).toImage();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 10; ++x) QCOMPARE(qAlpha(wide.pixel(x, y)), qAlpha(small.pixel(x, y)));
    // And a size smaller than the corners still draws.
    QVERIFY(coverage(AssetClasses::pixmap("Win_Beige", QSize(12, 8)).toImage()) > 0.5);
}

void tst_AssetClasses::pixmapsAreCached() {
    AssetClasses::clearCache();
    QElapsedTimer timer;
    timer.start();
    const QPixmap first = AssetClasses::pixmap("TableBackground", QSize(800, 480));
    const qint64 render = timer.nsecsElapsed();
    timer.restart();
    const QPixmap again = AssetClasses::pixmap("TableBackground", QSize(800, 480));
    const qint64 hit = timer.nsecsElapsed();
    QCOMPARE(again.cacheKey(), first.cacheKey());
    QVERIFY2(hit < render, qPrintable(QStringLiteral("%1 vs %2 ns").arg(hit).arg(render)));

    // A full table of pieces repaints from the cache quickly.
    QGraphicsScene scene(0, 0, 800, 480);
    scene.addItem(AssetClasses::create("TableBackground"));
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
    for (int i = 0; i < rounds; ++i) paint();
    const double ms = timer.nsecsElapsed() / 1e6 / rounds;
    qInfo("full table frame: %.2f ms", ms);
    QVERIFY2(ms < 20, qPrintable(QString::number(ms))); // generous: sanitizer builds run slower
}

// Every piece with its name (and every frame of a clip), in one picture to look at.
void tst_AssetClasses::contactSheet() {
    Fonts::registerFonts();
    const int cellW = 170, cellH = 150, cols = 8;
    struct Item {
        QString name;
        int frame;
        QString caption;
    };
    QList<Item> items;
    for (const QString &n : AssetClasses::names()) {
        const QStringList labels = AssetClasses::frameLabels(n);
        if (!AssetClasses::isClip(n)) {
            items.append({n, 1, n});
            continue;
        }
        for (int f = 1; f <= labels.size(); ++f)
            items.append({n, f, n + QStringLiteral(" ") + (labels[f - 1].isEmpty() ? QString::number(f) : labels[f - 1])});
    }
    const int extra = 2; // rows of filled cards and stretched controls
    const int rows = int((items.size() + cols - 1) / cols) + extra;
    QImage sheet(cols * cellW, rows * cellH, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x80, 0x88, 0x90));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont captionFont = Fonts::font(Fonts::Regular, 11);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QRect cell(int(i % cols) * cellW, int(i / cols) * cellH, cellW, cellH);
        p.fillRect(cell.adjusted(2, 2, -2, -2), ((i / cols + i % cols) % 2) ? QColor(0xc8, 0xc8, 0xc8) : QColor(0xe0, 0xe0, 0xe0));
        const QSizeF natural = AssetClasses::naturalSize(items[i].name);
        const qreal k = std::min({3.0, (cellW - 12) / natural.width(), (cellH - 34) / natural.height()});
        const QSizeF drawn = natural * k;
        const QPointF at(cell.x() + (cellW - drawn.width()) / 2, cell.y() + 6 + (cellH - 34 - drawn.height()) / 2);
        p.drawPixmap(QRectF(at, drawn), AssetClasses::pixmap(items[i].name, drawn.toSize(), items[i].frame), QRectF());
        p.setPen(Qt::black);
        p.setFont(captionFont);
        p.drawText(QRect(cell.x() + 2, cell.bottom() - 28, cellW - 4, 26), Qt::AlignCenter | Qt::TextWordWrap,
                   items[i].caption + QStringLiteral("\n%1 x %2").arg(natural.width()).arg(natural.height()));
    }
    // Cards as the card view fills them, drawn at twice their size.
    int y = int((items.size() + cols - 1) / cols) * cellH;
    struct Face {
        QString label, rank, suit, colour;
    };
    const QList<Face> faces{{"show", "10", "&#9829;", "#CC0033"}, {"show", "A", "&#9824;", "#000000"},
                            {"jack", "J", "&#9827;", "#000000"},  {"queen", "Q", "&#9830;", "#CC0033"},
                            {"king", "K", "&#9824;", "#000000"},  {"show", "7", "&#9830;", "#CC0033"},
                            {"hide", "", "", "#000000"}};
    for (qsizetype i = 0; i < faces.size(); ++i) {
        std::unique_ptr<ArtPiece> card(AssetClasses::create("CardClass"));
        fillCard(card.get(), faces[i].label, faces[i].rank, faces[i].suit, faces[i].colour);
        p.drawImage(QPointF(20 + i * 150, y + 2), card->toImage(2));
    }
    // Stretched controls: corners keep their size.
    y += cellH;
    int x = 10;
    for (const auto &[name, size] : {std::pair{QStringLiteral("Button_Green"), QSize(370, 30)},
                                     std::pair{QStringLiteral("ButtonYellow"), QSize(140, 90)},
                                     std::pair{QStringLiteral("Win_Beige"), QSize(300, 120)},
                                     std::pair{QStringLiteral("ShapeInset"), QSize(300, 30)},
                                     std::pair{QStringLiteral("Button_Red"), QSize(50, 30)}}) {
        p.drawPixmap(x, y + 10, AssetClasses::pixmap(name, size));
        x += size.width() + 12;
    }
    p.end();
    const QString dir = QStringLiteral(POKER_TEST_OUTPUT_DIR);
    QDir().mkpath(dir);
    QVERIFY(sheet.save(dir + QStringLiteral("/contact-sheet.png")));
    // The same in parts of four rows, for a closer look.
    for (int part = 0; part * 4 * cellH < sheet.height(); ++part)
        sheet.copy(0, part * 4 * cellH, sheet.width(), 4 * cellH)
            .save(dir + QStringLiteral("/contact-sheet-part%1.png").arg(part + 1));
}

// The table and the splash put together from their pieces, at the places the screens use.
void tst_AssetClasses::scenes() {
    QGraphicsScene scene(0, 0, 800, 1920);
    auto add = [&scene](const QString &name, qreal x, qreal y, QGraphicsItem *parent = nullptr) {
        ArtPiece *a = AssetClasses::create(name, parent);
        if (!parent) scene.addItem(a);
        a->setPos(x, y);
        return a;
    };
    add("TableBackground", 0, 0);
    scene.addRect(0, 430, 799, 49, Qt::NoPen, Qt::white);
    const QList<QPointF> seats{{460, 290}, {240, 290}, {85, 160}, {160, 20}, {550, 20}, {585, 160}};
    const QList<QPointF> piles{{505, 265}, {290, 265}, {230, 200}, {235, 130}, {565, 130}, {545, 200}};
    for (int s = 0; s < 6; ++s) {
        ArtPiece *box = add(s == 3 ? "BackgrYellow" : "Backgr", seats[s].x(), seats[s].y());
        const bool own = s == 0;
        for (int c = 0; c < 5; ++c) {
            ArtPiece *card = AssetClasses::create("CardClass", box);
            if (own) {
                static const char *ranks[] = {"10", "J", "Q", "K", "A"};
                fillCard(card, c == 1 ? "jack" : c == 2 ? "queen" : c == 3 ? "king" : "show", ranks[c],
                         c % 2 ? "&#9829;" : "&#9824;", c % 2 ? "#CC0033" : "#000000");
                card->setScale(0.92);
                card->setPos(3 + 18 * c + 25 * 0.92, 40 + 35 * 0.92);
            } else {
                card->gotoAndStop("hide");
                card->setScale(0.5);
                card->setPos(60 + 10 * c + 12.5, 70 + 17.5);
            }
        }
        if (s == 4) add("Winner", 23, -18, box);
        const int chips = 2 + s;
        for (int c = 0; c < chips; ++c) {
            ArtPiece *chip = add("ChipClass", piles[s].x() + (c % 2 ? 0 : 25) * (chips >= 6), piles[s].y() - 4 * (chips >= 6 ? c / 2 : c));
            chip->gotoAndStop(12 - c);
        }
    }
    // The user's cards raised for the draw, above the own seat.
    for (int c = 0; c < 5; ++c) {
        ArtPiece *card = AssetClasses::create("CardClass");
        scene.addItem(card);
        fillCard(card, "show", QString::number(c + 2), "&#9830;", "#CC0033");
        card->setScale(1.3);
        card->setPos(460 - 85 + 60 * c + 25 * 1.3, 290 - 95 + 35 * 1.3);
    }
    add("BtnSitDownSeat", 60, 180);
    add("ChatSpeakIcon", 5, 390);
    // The splash, below.
    ArtPiece *bg = add("Login_Background", 0, 480);
    bg->setSize(800, 480);
    add("Quarlix_Logo", 310, 780)->setSize(180, 40);
    add("TexasHoldemLogo", 140, 830);
    const QList<std::tuple<QString, int, int, int>> columns{
        {"Red", 380, 180, 23}, {"Blue", 325, 180, 15}, {"Black", 430, 190, 19}, {"Green", 460, 210, 17}};
    for (const auto &[colour, x, base, count] : columns)
        for (int k = 0; k < count; ++k) add(colour + QStringLiteral("_%1").arg(1 + k % 3), x, 480 + base - 5 * k);
    add("FrontpageCards", 280, 585);
    // The slot machine, below the splash, at its place under the header.
    const qreal slotY = 960 + 50;
    add("SlotmachineBackground", 0, slotY)->setSize(800, 430);
    for (int c = 0; c < 5; ++c) {
        const qreal x = 113 + 116 * c;
        add("WheelBgSlotMachine", x, slotY + 77);
        // The window shows the lower 92 px of cell v - 1, cell v and the upper 101 px of cell v + 1.
        for (int k = -1; k <= 1; ++k) {
            const QString reel = c == 0 ? QStringLiteral("GamesSlotMachine") : QStringLiteral("NumbersSlotMachine");
            ArtPiece *cell = add(reel, x, slotY + 169 + 122 * k);
            cell->gotoAndStop(1 + (c + 3 + k) % (c == 0 ? 8 : 10));
            if (k == -1) cell->setPos(x, slotY + 169 - 122);
        }
        add("WheelTopLayerSlotMachine", x, slotY + 77);
    }
    scene.addRect(0, 960, 800, 50, Qt::NoPen, QColor(0x22, 0x22, 0x22)); // the header's place
    add("TheSlotMachine", 0, slotY);
    add("YellowButtonSlotMachine", 60, slotY + 385);
    add("SpinButtonSlotMachine", 250, slotY + 338);
    add("RedButtonSlotMachine", 587, slotY + 385);
    // The lobby while it connects.
    const qreal lobbyY = 1440 + 50;
    add("Login_Background", 0, lobbyY)->setSize(800, 430);
    add("Win_Beige", 20, lobbyY + 30)->setSize(570, 320);
    add("Button_Green", 630, lobbyY + 30)->setSize(140, 90);
    add("ButtonYellow", 630, lobbyY + 140)->setSize(140, 90);
    ArtPiece *connecting = add("Connect_Class", 0, lobbyY);
    connecting->gotoAndStop(5);
    QImage image(800, 1920, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    scene.render(&p);
    p.end();
    const QString dir = QStringLiteral(POKER_TEST_OUTPUT_DIR);
    QDir().mkpath(dir);
    QVERIFY(image.save(dir + QStringLiteral("/art-scenes.png")));
    for (int band = 0; band < 4; ++band)
        image.copy(0, band * 480, 800, 480).save(dir + QStringLiteral("/art-scenes-%1.png").arg(band + 1));
}

QTEST_MAIN(tst_AssetClasses)
#include "tst_AssetClasses.moc"
