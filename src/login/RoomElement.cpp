/*
 * Draws one room tile and turns a completed tap into an event. build lays out the box, the clipped
 * picture area and two text lines, then asks the picture cache for the picture, which may come at
 * once or later. The player count drives the rest: setUsersOnline rewrites the lines, and isFull
 * decides both the suffix of the name and whether a press counts. Hover only recolours the lines,
 * so a rewrite of the name has to put the grey back.
 */
#include "login/RoomElement.h"

#include "login/RoomPictureCache.h"
#include "util/ArtPiece.h"
#include "util/AssetClasses.h"
#include "util/BuildSettings.h"
#include "util/Lang.h"
#include "util/TextBox.h"
#include "util/Util.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QPen>
#include <QTextCursor>
#include <QUrl>

namespace {
const TextFormat &nameFormat() {
    static const TextFormat f = [] {
        TextFormat t(Fonts::Bold, 14, QColor(0x66, 0x00, 0x1A), true);
        t.align = Qt::AlignHCenter;
        return t;
    }();
    return f;
}

const TextFormat &countFormat() {
    static const TextFormat f = [] {
        TextFormat t(Fonts::Regular, 12, Qt::black);
        t.align = Qt::AlignHCenter;
        return t;
    }();
    return f;
}

const QColor Grey(0x99, 0x99, 0x99);
// The picture's place: the top of the box, above the two lines.
const QRectF PictureArea(22, 15, 156, 62);
} // namespace

QStringList RoomElement::picArray() {
    return BuildSettings::current().roomPictures;
}

// Only the path is replaced, so scheme and host come from the payment address as configured;
// loadPicture checks both before it asks for the picture.
QString RoomElement::pictureAddress(const QString &pictureName) {
    QUrl url(BuildSettings::current().paymentUrl);
    url.setPath(QStringLiteral("/static/images/gifts/") + pictureName + QStringLiteral(".png"));
    return url.toString();
}

RoomElement::RoomElement(const QString &picture, int roomId, const QString &name, int level, int usersOnline,
                         QGraphicsItem *parent)
    : BaseWindow(parent), _picture(picture), _roomId(roomId), _name(name), _level(level),
      _usersOnline(usersOnline) {
    // Only the box is drawn and takes the pointer.
    setFlag(ItemHasNoContents, false);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void RoomElement::build() {
    ArtPiece *box = AssetClasses::create(QStringLiteral("Win_White"), this);
    box->setSize(BOX.size());
    box->setPos(BOX.topLeft());

    _pictureArea = new QGraphicsRectItem(PictureArea, this);
    _pictureArea->setPen(Qt::NoPen);
    _pictureArea->setFlag(ItemClipsChildrenToShape);
    _pictureArea->setAcceptedMouseButtons(Qt::NoButton);

    _nameLine = Util::createTextBox(BOX.left(), 78, BOX.width(), 22, true, nameFormat(), false, this);
    _countLine = Util::createTextBox(BOX.left(), 99, BOX.width(), 20, true, countFormat(), false, this);
    writeName();
    writeCount();
    // Last, because a picture already in the cache is shown within this call and needs
    // _pictureArea.
    loadPicture();
}

void RoomElement::setPictureCache(RoomPictureCache *cache) {
    _pictureCache = cache;
}

void RoomElement::loadPicture() {
    if (_picture.isEmpty()) return;
    const QUrl url(pictureAddress(_picture));
    // Only the secure host: a plain or broken address loads nothing.
    if (url.scheme() != QLatin1String("https") || url.host().isEmpty()) return;
    // A cache made here is a child of the tile and is deleted with it.
    RoomPictureCache *cache = _pictureCache ? _pictureCache.data() : new RoomPictureCache(this);
    cache->request(url.toString(), this, [this](const QPixmap &picture) { showPicture(picture); });
}

void RoomElement::showPicture(const QPixmap &picture) {
    if (!_pictureArea) return;
    delete _pictureItem;
    _pictureItem = new QGraphicsPixmapItem(picture, _pictureArea);
    _pictureItem->setTransformationMode(Qt::SmoothTransformation);
    _pictureItem->setAcceptedMouseButtons(Qt::NoButton);
    // The width in logical units: 312 pixels at a ratio of 2 are 156, which puts the left edge at
    // 100 - 78 = 22, just where the picture area begins.
    const qreal w = picture.width() / picture.devicePixelRatio();
    _pictureItem->setPos(BOX.center().x() - w / 2, PictureArea.top());
}

void RoomElement::writeName() {
    if (!_nameLine) return;
    _nameLine->setDefaultTextFormat(nameFormat());
    if (!isFull()) {
        _nameLine->setText(_name);
    } else {
        const QString suffix =
            QStringLiteral(" (") + Lang::getLang(QStringLiteral("full_room")) + QLatin1Char(')');
        _nameLine->setText(_name + suffix);
        QTextCursor cursor(_nameLine->document());
        // Selects from the end of the name to the end of the text, so the suffix alone gets the
        // smaller regular font.
        cursor.setPosition(int(_name.size()));
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        QTextCharFormat suffixFormat;
        suffixFormat.setFont(Fonts::font(Fonts::Regular, 12));
        cursor.mergeCharFormat(suffixFormat);
    }
    // Setting the default format above brought back the name's own colour.
    if (_hover) _nameLine->setDefaultTextColor(Grey);
}

void RoomElement::writeCount() {
    if (!_countLine) return;
    _countLine->setText(QString::number(_usersOnline) + QStringLiteral("/100"));
}

void RoomElement::setUsersOnline(int count) {
    const bool wasFull = isFull();
    _usersOnline = count;
    // The name changes only when the limit is crossed: 99 to 100 rewrites it and forgets a running
    // press, while 100 to 120 changes just the count line.
    if (wasFull != isFull()) {
        _pressed = false;
        writeName();
    }
    writeCount();
}

void RoomElement::cleanup() {
    _cleanedUp = true;
    _pressed = false;
}

void RoomElement::setHover(bool hover) {
    _hover = hover;
    // Both lines are made together in build, so one check covers the two.
    if (!_nameLine) return;
    if (hover) {
        _nameLine->setDefaultTextColor(Grey);
        _countLine->setDefaultTextColor(Grey);
        return;
    }
    // Leaving, the whole name line takes the name's format, a full text included.
    _nameLine->setDefaultTextFormat(nameFormat());
    _nameLine->setText(_nameLine->text());
    _countLine->setDefaultTextFormat(countFormat());
}

void RoomElement::hoverEnterEvent(QGraphicsSceneHoverEvent *) {
    setHover(true);
}

void RoomElement::hoverLeaveEvent(QGraphicsSceneHoverEvent *) {
    setHover(false);
}

void RoomElement::mousePressEvent(QGraphicsSceneMouseEvent *event) {
    _pressed = event->button() == Qt::LeftButton && takesTaps();
    // Accepted in any case, so a drag of the tile view can start on a full room.
    event->accept();
}

void RoomElement::mouseReleaseEvent(QGraphicsSceneMouseEvent *event) {
    // takesTaps is asked again because the room may have filled, or a drag begun, since the press;
    // letting go outside the box also cancels the tap.
    const bool tap =
        _pressed && takesTaps() && event->button() == Qt::LeftButton && BOX.contains(event->pos());
    _pressed = false;
    if (tap) sendGameData(QStringLiteral("enter"));
}
