#include "util/ArtPiece.h"

#include "util/AssetClasses.h"

#include <QPainter>

ArtPiece::ArtPiece(const QString &name, QGraphicsItem *parent)
    : QGraphicsObject(parent), _name(name), _size(AssetClasses::naturalSize(name)) {}

ArtPiece::~ArtPiece() = default;

bool ArtPiece::isClip() const { return AssetClasses::isClip(_name); }
int ArtPiece::totalFrames() const { return AssetClasses::frameLabels(_name).size(); }
QString ArtPiece::currentLabel() const { return AssetClasses::frameLabels(_name).value(_frame - 1); }
void ArtPiece::gotoAndStop(int frame) {
    _frame = qBound(1, frame, qMax(1, totalFrames()));
    _playing = false;
    update();
}
void ArtPiece::gotoAndStop(const QString &label) {
    const int i = AssetClasses::frameLabels(_name).indexOf(label);
    if (i >= 0) gotoAndStop(i + 1);
}
void ArtPiece::play() { _playing = true; }
void ArtPiece::stop() { _playing = false; }
void ArtPiece::advanceFrame() {}
QSizeF ArtPiece::naturalSize() const { return AssetClasses::naturalSize(_name); }
void ArtPiece::setSize(const QSizeF &size) {
    prepareGeometryChange();
    _size = size;
}
QGraphicsTextItem *ArtPiece::textField(const QString &) const { return nullptr; }
QRectF ArtPiece::boundingRect() const { return QRectF(_origin, _size); }
void ArtPiece::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) {
    painter->fillRect(boundingRect(), QColor(90, 90, 90));
}
