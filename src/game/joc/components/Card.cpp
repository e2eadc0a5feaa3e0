/*
 * Shows a card by drawing hidden vector art into a bitmap. setCard() looks up the face, fills the
 * art's two text fields and selects its frame, while setCardBack() only selects the back; both
 * finish in drawPicture(), which renders the private scene into the pixmap item. makeArt() has to
 * come before any drawing, and since it runs on demand a face can be set before build().
 */
#include "game/joc/components/Card.h"

#include "util/ArtPiece.h"
#include "util/AssetClasses.h"
#include "util/CachedPixmapItem.h"
#include "util/CardRecord.h"
#include "util/Fonts.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QtMath>

namespace {
const QString Hide = QStringLiteral("hide");
const QColor Black(0x00, 0x00, 0x00);
const QColor Red(0xCC, 0x00, 0x33);

// Wraps a text in HTML with its colour. A pixelSize of 0 leaves the size out, so the field's own
// font decides.
QString coloured(const QString &text, const QColor &colour, int pixelSize = 0) {
    const QString size =
        pixelSize > 0 ? QStringLiteral(" style=\"font-size:%1px\"").arg(pixelSize) : QString();
    return QStringLiteral("<span%1><font color=\"%2\">%3</font></span>").arg(size, colour.name(), text);
}
} // namespace

std::optional<Card::Face> Card::faceFor(int suit, int rank) {
    const CardRecord record{suit, rank};
    // Both indexes are checked here, before they select a sign or colour.
    if (!record.isValid()) return std::nullopt;
    Face face;
    face.rankText = CardRecord::valueSign(rank);
    face.suitSign = CardRecord::suitSign(suit);
    // Suits 0 and 1 are black, 2 and 3 red.
    face.colour = suit < 2 ? Black : Red;
    // Indexes count from the two, so 9 to 11 are the picture cards; the ace, 12, shares the plain
    // frame with the numbers.
    face.frame = rank == 9    ? QStringLiteral("jack")
                 : rank == 10 ? QStringLiteral("queen")
                 : rank == 11 ? QStringLiteral("king")
                              : QStringLiteral("show");
    return face;
}

Card::Card(QGraphicsItem *parent) : BaseWindow(parent) {
    // Filled in index order, so setCard() can look up a sign directly by suit or rank.
    for (int s = 0; s < CardRecord::SUITS; ++s)
        _suitsArray.append(CardRecord::suitSign(s));
    for (int v = 0; v < CardRecord::VALUES; ++v)
        _valueArray.append(CardRecord::valueSign(v));
}

// Defined here because the header only forward-declares QGraphicsScene, and the unique_ptr needs
// the complete type to delete it.
Card::~Card() = default;

void Card::build() {
    makeArt();
    drawPicture();
}

void Card::makeArt() {
    // The art is made once, whether build(), setCard() or setCardBack() asks first.
    if (_myCard) return;
    _artScene = std::make_unique<QGraphicsScene>();
    _myCard = AssetClasses::create(QStringLiteral("CardClass"));
    // The scene takes ownership of the art and deletes it along with itself.
    _artScene->addItem(_myCard);
    _myCard->gotoAndStop(Hide);
    _frameShown = Hide;
    // Scaled to the window once per picture, not on every frame.
    _cardContainer = new CachedPixmapItem(this);
    _cardContainer->setTransformationMode(Qt::FastTransformation);
}

QGraphicsTextItem *Card::field(const QString &name) {
    // A reference to the member, so the assignments below also cache the field for later calls.
    QGraphicsTextItem *&slot = name == QLatin1String("labelSuit") ? _labelSuit : _labelNumber;
    if (slot) return slot;
    slot = _myCard->textField(name);
    if (!slot) {
        // Art without the field still shows its value and suit.
        slot = new QGraphicsTextItem(_myCard);
        slot->setFont(Fonts::font(Fonts::Bold, 16));
        // The art's origin is its centre, so this is just below its top edge: a height of 100
        // gives y = -48.
        slot->setPos(0, -_myCard->height() / 2 + 2);
    }
    return slot;
}

QGraphicsTextItem *Card::labelField(const QString &name) const {
    return name == QLatin1String("labelSuit")     ? _labelSuit
           : name == QLatin1String("labelNumber") ? _labelNumber
                                                  : nullptr;
}

void Card::setCard(int suit, int rank) {
    const std::optional<Face> face = faceFor(suit, rank);
    // Returns before anything is touched, so the previous face stays.
    if (!face) return;
    makeArt();
    _isCover = false;

    QGraphicsTextItem *suitField = field(QStringLiteral("labelSuit"));
    // Without a fixed width the bounding rectangle fits the text, which the centring below depends
    // on.
    suitField->setTextWidth(-1);
    suitField->setHtml(coloured(_suitsArray.at(suit), face->colour, 24));
    // Centred on x = -15: a text 20 wide starts at -25. It is measured after setHtml() so the new
    // text counts.
    suitField->setPos(-15 - suitField->boundingRect().width() / 2, -15);

    QGraphicsTextItem *numberField = field(QStringLiteral("labelNumber"));
    numberField->setTextWidth(-1);
    numberField->setHtml(coloured(_valueArray.at(rank), face->colour));
    numberField->setPos(-15 - numberField->boundingRect().width() / 2, numberField->y());

    _myCard->gotoAndStop(face->frame);
    _frameShown = face->frame;
    drawPicture();
}

void Card::setCardBack() {
    makeArt();
    _myCard->gotoAndStop(Hide);
    _frameShown = Hide;
    _isCover = true;
    drawPicture();
}

void Card::drawPicture() {
    const qreal w = _myCard->width();
    const qreal h = _myCard->height();
    // Rounded up so that no edge is cut off, and at least 1 by 1 because a painter cannot draw on
    // an empty image.
    QImage image(qMax(1, qCeil(w)), qMax(1, qCeil(h)), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The art's origin is its centre: shift by half its size.
        _artScene->render(&painter, QRectF(0, 0, w, h), QRectF(-w / 2, -h / 2, w, h));
    }
    // The previous picture is released when it is replaced.
    _cardContainer->setPixmap(QPixmap::fromImage(image));
}

QPixmap Card::picture() const {
    return _cardContainer ? _cardContainer->pixmap() : QPixmap();
}
