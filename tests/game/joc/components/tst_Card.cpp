/*
 * Checks how a suit and a rank number become a card's picture. The mapping is tested directly
 * through Card::faceFor(); the other tests place cards in a scene and look at the frame name, the
 * label texts and the picture's cache key. A card starts on its back, setCard() turns it face up,
 * and setCardBack() covers it again. The last test paints the full deck into one image file.
 */
#include "game/joc/components/Card.h"
#include "support/RenderToPng.h"

#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {
// A card built the way the seat builds it: added to a scene, then shown.
Card *placedCard(QGraphicsScene &scene) {
    // The scene takes ownership, so the card lives as long as the caller's scene and no test
    // deletes it.
    auto *card = new Card;
    scene.addItem(card);
    return card;
}
} // namespace

class tst_Card : public QObject {
    Q_OBJECT
private slots:
    void faceFor_data();
    void faceFor();
    void backAtBuild();
    void faceAndBack();
    void outOfRangeChangesNothing_data();
    void outOfRangeChangesNothing();
    void allFacesPicture();
};

// Suits 0 to 3 are spades, clubs, hearts and diamonds. Rank 0 is the two, so a number card shows
// rank + 2, as 8 gives "10", and 9 to 12 are J, Q, K and A. Jack, queen and king have frames of
// their own; the ace shares "show" with the number cards.
void tst_Card::faceFor_data() {
    QTest::addColumn<int>("suit");
    QTest::addColumn<int>("rank");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("rankText");
    QTest::addColumn<QString>("suitSign");
    QTest::addColumn<QString>("colour");
    QTest::newRow("two of spades") << 0 << 0 << "show"
                                   << "2"
                                   << "♠"
                                   << "#000000";
    QTest::newRow("ten of clubs") << 1 << 8 << "show"
                                  << "10"
                                  << "♣"
                                  << "#000000";
    QTest::newRow("jack of hearts") << 2 << 9 << "jack"
                                    << "J"
                                    << "♥"
                                    << "#cc0033";
    QTest::newRow("queen of diamonds") << 3 << 10 << "queen"
                                       << "Q"
                                       << "♦"
                                       << "#cc0033";
    QTest::newRow("king of spades") << 0 << 11 << "king"
                                    << "K"
                                    << "♠"
                                    << "#000000";
    QTest::newRow("ace of spades") << 0 << 12 << "show"
                                   << "A"
                                   << "♠"
                                   << "#000000";
}

void tst_Card::faceFor() {
    QFETCH(int, suit);
    QFETCH(int, rank);
    const std::optional<Card::Face> face = Card::faceFor(suit, rank);
    // Guards the dereferences below: QVERIFY leaves the function when faceFor() returned no face.
    QVERIFY(face);
    QTEST(face->frame, "frame");
    QTEST(face->rankText, "rankText");
    QTEST(face->suitSign, "suitSign");
    // QColor::name() gives lower-case #rrggbb, so the colour column has to be written that way.
    QTEST(face->colour.name(), "colour");
}

void tst_Card::backAtBuild() {
    QGraphicsScene scene;
    Card *card = placedCard(scene);
    QVERIFY(card->isCover());
    QCOMPARE(card->frameShown(), QStringLiteral("hide"));
    QVERIFY(!card->picture().isNull());
    QVERIFY(card->picture().hasAlphaChannel());
}

void tst_Card::faceAndBack() {
    QGraphicsScene scene;
    Card *card = placedCard(scene);
    // A pixmap's cache key changes when its contents do, so comparing keys shows whether the card
    // was redrawn without comparing pixels.
    const qint64 back = card->picture().cacheKey();

    card->setCard(2, 9);
    QVERIFY(!card->isCover());
    QCOMPARE(card->frameShown(), QStringLiteral("jack"));
    QCOMPARE(card->labelField("labelNumber")->toPlainText(), QStringLiteral("J"));
    QCOMPARE(card->labelField("labelSuit")->toPlainText(), QStringLiteral("♥"));
    // The plain text carries no colour, so the red is looked for in the HTML, where the case of
    // the hex letters may differ.
    QVERIFY(card->labelField("labelSuit")->toHtml().contains(QStringLiteral("#cc0033"), Qt::CaseInsensitive));
    // The suit sign is centred 15 to the left of the art's origin, its top 15 above it.
    const QGraphicsTextItem *suit = card->labelField("labelSuit");
    // The label's x is its left edge, so half the width is added: a sign 20 wide has to stand at
    // -25.
    QCOMPARE(suit->pos().x() + suit->boundingRect().width() / 2, -15.0);
    QCOMPARE(suit->pos().y(), -15.0);
    const qint64 jack = card->picture().cacheKey();
    QVERIFY(jack != back);

    // A new face replaces the old one without passing through the back.
    card->setCard(0, 12);
    QVERIFY(!card->isCover());
    QCOMPARE(card->frameShown(), QStringLiteral("show"));
    QCOMPARE(card->labelField("labelNumber")->toPlainText(), QStringLiteral("A"));
    QVERIFY(card->labelField("labelSuit")->toHtml().contains(QStringLiteral("#000000")));
    QVERIFY(card->picture().cacheKey() != jack);

    card->setCardBack();
    QVERIFY(card->isCover());
    QCOMPARE(card->frameShown(), QStringLiteral("hide"));
}

// Each row breaks one number, just past either end of suits 0 to 3 or ranks 0 to 12, and keeps the
// other valid.
void tst_Card::outOfRangeChangesNothing_data() {
    QTest::addColumn<int>("suit");
    QTest::addColumn<int>("rank");
    QTest::newRow("suit 4") << 4 << 0;
    QTest::newRow("suit -1") << -1 << 5;
    QTest::newRow("rank 13") << 0 << 13;
    QTest::newRow("rank -1") << 2 << -1;
}

void tst_Card::outOfRangeChangesNothing() {
    QFETCH(int, suit);
    QFETCH(int, rank);
    QGraphicsScene scene;
    Card *card = placedCard(scene);
    // First on a covered card, which must stay covered; further down the same numbers are tried on
    // a card that is face up.
    card->setCard(suit, rank);
    QVERIFY(card->isCover());
    // Suit 1 and rank 3 are the five of clubs, the face that must survive the bad call.
    card->setCard(1, 3);
    const qint64 five = card->picture().cacheKey();
    card->setCard(suit, rank);
    QVERIFY(!card->isCover());
    QCOMPARE(card->labelField("labelNumber")->toPlainText(), QStringLiteral("5"));
    // An equal key means the picture was left alone, not drawn again with the same face.
    QCOMPARE(card->picture().cacheKey(), five);
}

void tst_Card::allFacesPicture() {
    // A sheet of the 52 faces and the back, at twice the size, for a look.
    QGraphicsScene scene;
    const int cols = 13;
    QSizeF cell;
    QList<Card *> cards;
    // Cards 0 to 51 are the faces, suit by suit: 30 is suit 2, rank 4, the six of hearts. Card 52
    // gets no setCard() and so shows the back.
    for (int i = 0; i <= 52; ++i) {
        Card *card = placedCard(scene);
        if (i < 52) card->setCard(i / 13, i % 13);
        QVERIFY(i == 52 ? card->isCover() : !card->isCover());
        cell = card->picture().size();
        cards.append(card);
    }
    const qreal gap = 6;
    for (int i = 0; i < cards.size(); ++i)
        cards[i]->setPos((i % cols) * (cell.width() + gap) + gap, (i / cols) * (cell.height() + gap) + gap);
    // Four rows of faces and a fifth for the back, since 52 / 13 is 4. The extra gap closes the
    // right and bottom edges.
    const QRectF area(0, 0, cols * (cell.width() + gap) + gap, 5 * (cell.height() + gap) + gap);
    QImage image((area.size() * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Filled first, because a new QImage is undefined and the cards do not cover the gaps.
    image.fill(QColor(0x2E, 0x7D, 0x32));
    QPainter painter(&image);
    // The target is twice the source area, so the scene is drawn enlarged instead of a finished
    // image being stretched.
    scene.render(&painter, QRectF(QPointF(0, 0), area.size() * 2), area);
    painter.end();
    QVERIFY(RenderToPng::save(image, RenderToPng::outputPath(QStringLiteral("cards.png"))));
}

QTEST_MAIN(tst_Card)
#include "tst_Card.moc"
