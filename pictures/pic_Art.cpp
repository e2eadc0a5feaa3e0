// Every piece of art with its name (and every frame of a clip) on one
// contact sheet, and the art put together as the screens use it.
#include "util/ArtPiece.h"
#include "util/AssetClasses.h"
#include "util/Fonts.h"
#include "util/FrameTicker.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPainter>

namespace {
// Fills the card's fields as the card view does: suit at 24 px, rank at the field's own size,
// both centred on x = -15, the suit's top 15 above the origin.
void fillCard(ArtPiece *card, const QString &label, const QString &rank, const QString &suit,
              const QString &colour) {
    card->gotoAndStop(label);
    QGraphicsTextItem *s = card->textField(QStringLiteral("labelSuit"));
    QGraphicsTextItem *n = card->textField(QStringLiteral("labelNumber"));
    // Suits arrive as numeric HTML entities, which setHtml() turns into symbols; plain text would
    // show the entity itself.
    s->setHtml(QStringLiteral("<font color=\"%1\" style=\"font-size:24px\">%2</font>").arg(colour, suit));
    n->setHtml(QStringLiteral("<font color=\"%1\">%2</font>").arg(colour, rank));
    // adjustSize() comes before the width is read, since boundingRect() would otherwise still give
    // the old text width. A text 20 wide lands at x = -25 and spans -25 to -5, with its middle at
    // -15.
    for (QGraphicsTextItem *t : {s, n}) {
        t->adjustSize();
        t->setX(-15 - t->boundingRect().width() / 2);
    }
    s->setY(-15);
}
// Every piece with its name (and every frame of a clip), in one picture to look at.
void contactSheet() {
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
        // Frames count from 1 and labels from 0, so frame 3 takes labels[2]; when that label is
        // empty the caption falls back to the number 3.
        for (int f = 1; f <= labels.size(); ++f)
            items.append(
                {n, f,
                 n + QStringLiteral(" ") + (labels[f - 1].isEmpty() ? QString::number(f) : labels[f - 1])});
    }
    const int extra = 2; // rows of filled cards and stretched controls
    // Rounds up to full rows: 17 items give (17 + 7) / 8 = 3 rows, plus the 2 extra, so the sheet
    // is 5 * 150 = 750 px high.
    const int rows = int((items.size() + cols - 1) / cols) + extra;
    QImage sheet(cols * cellW, rows * cellH, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x80, 0x88, 0x90));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont captionFont = Fonts::font(Fonts::Regular, 11);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QRect cell(int(i % cols) * cellW, int(i / cols) * cellH, cellW, cellH);
        p.fillRect(cell.adjusted(2, 2, -2, -2),
                   ((i / cols + i % cols) % 2) ? QColor(0xc8, 0xc8, 0xc8) : QColor(0xe0, 0xe0, 0xe0));
        const QSizeF natural = AssetClasses::naturalSize(items[i].name);
        // The largest scale that fits, at most 3, with 34 px of height kept for the caption. A 316
        // x 58 piece gets min(3, 0.5, 2) = 0.5; a 20 x 20 one stops at 3 and is drawn 60 x 60 at
        // (55, 34) in its cell.
        const qreal k = std::min({3.0, (cellW - 12) / natural.width(), (cellH - 34) / natural.height()});
        const QSizeF drawn = natural * k;
        const QPointF at(cell.x() + (cellW - drawn.width()) / 2,
                         cell.y() + 6 + (cellH - 34 - drawn.height()) / 2);
        // Requested at its drawn size, so the painter has just a rounding difference to scale; the
        // empty source rectangle means the whole pixmap.
        p.drawPixmap(QRectF(at, drawn), AssetClasses::pixmap(items[i].name, drawn.toSize(), items[i].frame),
                     QRectF());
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
        // A card with no parent and no scene has no owner, so the unique_ptr deletes it at the end
        // of the pass, after its picture is on the sheet.
        std::unique_ptr<ArtPiece> card(AssetClasses::create("CardClass"));
        fillCard(card.get(), faces[i].label, faces[i].rank, faces[i].suit, faces[i].colour);
        p.drawImage(QPointF(20 + i * 150, y + 2), card->toImage(2));
    }
    // Stretched controls: corners keep their size.
    y += cellH;
    // x moves by the control's width plus 12, so the five start at 10, 392, 544, 856 and 1168 and
    // end at 1218, inside the 1360 px sheet.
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
    const QString dir = QStringLiteral(POKER_PICTURES_DIR);
    QDir().mkpath(dir);
    (sheet.save(dir + QStringLiteral("/contact-sheet.png")));
    // The same in parts of four rows, for a closer look.
    for (int part = 0; part * 4 * cellH < sheet.height(); ++part)
        sheet.copy(0, part * 4 * cellH, sheet.width(), 4 * cellH)
            .save(dir + QStringLiteral("/contact-sheet-part%1.png").arg(part + 1));
}

// The table and the splash put together from their pieces, at the places the screens use.
void scenes() {
    // Four screens of 480 px stacked in one scene: table from y = 0, splash from 480, slot machine
    // from 960, lobby from 1440. The fixed scene rectangle keeps pieces that stick out from
    // changing the scale of the render below.
    QGraphicsScene scene(0, 0, 800, 1920);
    // A child enters the scene with its parent and its position counts from the parent's origin; a
    // piece without one is added here and the scene then owns it. With equal z values later
    // siblings lie on top, so the order of the add() calls is the stacking order.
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
                fillCard(card,
                         c == 1   ? "jack"
                         : c == 2 ? "queen"
                         : c == 3 ? "king"
                                  : "show",
                         ranks[c], c % 2 ? "&#9829;" : "&#9824;", c % 2 ? "#CC0033" : "#000000");
                // 25 and 35 times the scale shift from the card's corner to its origin in the
                // middle: card 0 stands at x = 3 + 23 = 26, y = 40 + 32.2 = 72.2, and the next
                // ones follow 18 px apart, overlapping.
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
        // Seats get 2 to 7 chips. Below 6 they form one stack rising 4 px a chip; from 6 on, odd
        // chips stay at the pile's x and even ones go 25 px right. On seat 5, chip 2 lies at (570,
        // 196) and chip 3 at (545, 196).
        for (int c = 0; c < chips; ++c) {
            ArtPiece *chip = add("ChipClass", piles[s].x() + (c % 2 ? 0 : 25) * (chips >= 6),
                                 piles[s].y() - 4 * (chips >= 6 ? c / 2 : c));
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
    // Colour, x, height of the lowest chip and chip count. Chips rise 5 px at a time and repeat
    // pieces _1, _2, _3: Red's 23 go from y = 660 up to 550.
    const QList<std::tuple<QString, int, int, int>> columns{
        {"Red", 380, 180, 23}, {"Blue", 325, 180, 15}, {"Black", 430, 190, 19}, {"Green", 460, 210, 17}};
    for (const auto &[colour, x, base, count] : columns)
        for (int k = 0; k < count; ++k)
            add(colour + QStringLiteral("_%1").arg(1 + k % 3), x, 480 + base - 5 * k);
    add("FrontpageCards", 280, 585);
    // The slot machine, below the splash, at its place under the header.
    const qreal slotY = 960 + 50;
    add("SlotmachineBackground", 0, slotY)->setSize(800, 430);
    for (int c = 0; c < 5; ++c) {
        const qreal x = 113 + 116 * c;
        add("WheelBgSlotMachine", x, slotY + 77);
        // The window shows the lower 92 px of cell v - 1, cell v and the upper 101 px of cell v + 1.
        for (int k = -1; k <= 1; ++k) {
            const QString reel =
                c == 0 ? QStringLiteral("GamesSlotMachine") : QStringLiteral("NumbersSlotMachine");
            ArtPiece *cell = add(reel, x, slotY + 169 + 122 * k);
            // c + 3 + k is at least 2, so the remainder can't be negative, and adding 1 gives
            // frames from 1. Reel 0 shows 3, 4, 5 from top to bottom.
            cell->gotoAndStop(1 + (c + 3 + k) % (c == 0 ? 8 : 10));
            if (k == -1) cell->setPos(x, slotY + 169 - 122);
        }
        add("WheelTopLayerSlotMachine", x, slotY + 77);
    }
    scene.addRect(0, 960, 800, 50, Qt::NoPen, QColor(0x22, 0x22, 0x22)); // the header's place
    // Added after the reels, as their cells are taller than the window: the top one starts at
    // slotY + 47, 30 px above the window's edge at slotY + 77, and a piece meant to lie over it
    // has to come later.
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
    const QString dir = QStringLiteral(POKER_PICTURES_DIR);
    QDir().mkpath(dir);
    (image.save(dir + QStringLiteral("/art-scenes.png")));
    for (int band = 0; band < 4; ++band)
        image.copy(0, band * 480, 800, 480).save(dir + QStringLiteral("/art-scenes-%1.png").arg(band + 1));
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // scenes() has no registerFonts() call of its own, so contactSheet() goes first.
    contactSheet();
    scenes();
    return 0;
}
