/*
 * Shows one chip package as a tile and raises "buy" with its identifier when clicked. The tile
 * starts disabled under a dark cover; enabling it lifts the cover through itemChange and lets
 * mouse events in. The chip picture arrives separately, whatever state the tile is in.
 */
#include "payment/PaymentElement.h"

#include "util/AssetClasses.h"
#include "util/BuildSettings.h"
#include "util/PictureLoader.h"
#include "util/TextBox.h"
#include "util/Util.h"

#include <QBrush>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneMouseEvent>
#include <QPainterPath>
#include <QPen>
#include <QUrl>

namespace {
const QRectF ChipArea(10, 30, 140, 105);
}

PaymentElement::PaymentElement(const QString &packageId, const QString &topText, const QString &bottomText,
                               const QString &chipIcon, QGraphicsItem *parent)
    : BaseWindow(parent), _packageName(packageId) {
    AssetClasses::create(QStringLiteral("Win_Beige"), this)->setSize(SIZE, SIZE);

    TextFormat format(Fonts::Regular, 16, Qt::black);
    format.align = Qt::AlignHCenter;
    _top = Util::createTextBox(0, 0, SIZE, 60, true, format, false, this);
    _top->setWordWrap(true);
    _top->setText(topLine(topText));
    _bottom = Util::createTextBox(0, SIZE - 20, SIZE, 20, true, format, false, this);
    setBottomText(bottomText);

    QPainterPath rounded;
    rounded.addRoundedRect(boundingRect(), 10, 10);
    _cover = new QGraphicsPathItem(rounded, this);
    _cover->setPen(Qt::NoPen);
    // An alpha of 191 out of 255 is about 75% black.
    _cover->setBrush(QColor(0, 0, 0, 191));
    // The chip picture is added later and would paint over the cover if both had the same z value.
    _cover->setZValue(1);

    setEnabled(false);
    PictureLoader::load(iconAddress(chipIcon), this, [this](const QPixmap &picture) { showChip(picture); });
}

QString PaymentElement::iconAddress(const QString &chipIcon) {
    return BuildSettings::current().staticUrl + QStringLiteral("/images/ui/payment/") +
           Util::pathSegment(chipIcon) + QStringLiteral(".png");
}

QString PaymentElement::topLine(const QString &topText) {
    QString line = topText;
    // Looks for a backslash and an "n" as two separate characters, not a real line break. Only the
    // first pair is replaced.
    const qsizetype at = line.indexOf(QLatin1String("\\n"));
    if (at >= 0) line.replace(at, 2, QLatin1Char('\n'));
    return line;
}

void PaymentElement::setBottomText(const QString &text) {
    _bottom->setText(text);
}

void PaymentElement::showChip(const QPixmap &picture) {
    // One item is reused, so a further picture replaces the first.
    if (!_chip) _chip = new QGraphicsPixmapItem(this);
    _chip->setPixmap(picture);
    // At its own size, centred in the chip area.
    const QSizeF size = picture.deviceIndependentSize();
    // A 100 by 85 picture lands at (30, 40). A larger one gets a negative offset and overhangs
    // evenly on both sides.
    _chip->setPos(ChipArea.x() + (ChipArea.width() - size.width()) / 2,
                  ChipArea.y() + (ChipArea.height() - size.height()) / 2);
}

QVariant PaymentElement::itemChange(GraphicsItemChange change, const QVariant &value) {
    // The cover is null until the constructor has made it. isEnabled gives the effective state, so
    // disabling a parent item shows the cover as well.
    if (change == ItemEnabledHasChanged && _cover) _cover->setVisible(!isEnabled());
    return BaseWindow::itemChange(change, value);
}

void PaymentElement::mousePressEvent(QGraphicsSceneMouseEvent *event) {
    // Accepting the press makes the tile the mouse grabber, which brings it the release; other
    // buttons are passed on to items beneath.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void PaymentElement::mouseReleaseEvent(QGraphicsSceneMouseEvent *event) {
    // Sliding off the tile before letting go cancels the purchase.
    if (event->button() == Qt::LeftButton && boundingRect().contains(event->pos()))
        sendGameData(QStringLiteral("buy ") + _packageName);
}
