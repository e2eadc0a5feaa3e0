#include "util/ArtPiece.h"

#include "util/AssetClasses.h"
#include "util/Fonts.h"
#include "util/FrameTicker.h"
#include "util/ScaledPixmapCache.h"

#include <QGraphicsTextItem>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <cmath>

namespace {
const QString CardName = QStringLiteral("CardClass");
const QString HideLabel = QStringLiteral("hide");

// The painter's scale, rounded up to an eighth so that a moving scale does not
// fill the cache with near-identical pixmaps.
qreal deviceScale(const QPainter *painter) {
    const QTransform t = painter->worldTransform();
    const qreal s = std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
    return qBound(0.125, std::ceil(s * 8 - 0.01) / 8, 8.0);
}

// Whether v / ratio times ratio gives v back exactly.
bool exactOver(qreal v, qreal ratio) {
    return std::fma(v / ratio, ratio, -v) == 0;
}

// Whether the scaled copy in bands lands every pixel exactly where it was,
// with nothing blended from a neighbour at the edges: then a plain copy gives
// the same pixels. The raster engine's rounding decides otherwise for a few
// sizes at a fractional ratio.
bool copiesExactly(const QSize &pixels, qreal ratio) {
    if (!exactOver(pixels.width(), ratio)) return false;
    constexpr int rows = ScaledPixmapCache::BAND_ROWS;
    for (int top = 0; top < pixels.height(); top += rows)
        if (!exactOver(top, ratio) || !exactOver(qMin(rows, pixels.height() - top), ratio)) return false;
    return true;
}
} // namespace

ArtPiece::ArtPiece(const QString &name, QGraphicsItem *parent)
    : QGraphicsObject(parent), _name(name), _size(AssetClasses::naturalSize(name)) {
    if (AssetClasses::isCentred(_name)) _origin = QPointF(-_size.width() / 2, -_size.height() / 2);
    if (_name == CardName) {
        // The rank and the suit sign sit one above the other in the card's left strip,
        // the part that stays in view when the cards overlap.
        auto field = [this](const QString &fieldName, qreal pixelSize, qreal top) {
            auto *t = new QGraphicsTextItem(this);
            t->setObjectName(fieldName);
            QFont font = Fonts::font(Fonts::Bold, pixelSize);
            // Tight enough that "10" fits the strip.
            font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
            t->setFont(font);
            t->setDefaultTextColor(Qt::black);
            t->setAcceptedMouseButtons(Qt::NoButton);
            t->setPos(-15 - t->boundingRect().width() / 2, top);
            _fields.append(t);
        };
        field(QStringLiteral("labelNumber"), 16, -38);
        field(QStringLiteral("labelSuit"), 24, -15);
    }
    if (isClip()) {
        setFrame(1);
        play();
    }
}

ArtPiece::~ArtPiece() {
    stop();
}

bool ArtPiece::isClip() const {
    return AssetClasses::isClip(_name);
}
int ArtPiece::totalFrames() const {
    return AssetClasses::frameLabels(_name).size();
}
QString ArtPiece::currentLabel() const {
    return AssetClasses::frameLabels(_name).value(_frame - 1);
}

void ArtPiece::setFrame(int frame) {
    const int f = qBound(1, frame, qMax(1, totalFrames()));
    if (f != _frame) {
        _frame = f;
        update();
    }
    // The back carries the fields but never shows what a face wrote into them.
    if (!_fields.isEmpty()) {
        const bool face = currentLabel() != HideLabel;
        for (auto *t : _fields)
            t->setVisible(face);
    }
}

void ArtPiece::gotoAndStop(int frame) {
    stop();
    setFrame(frame);
}

void ArtPiece::gotoAndStop(const QString &label) {
    const int i = AssetClasses::frameLabels(_name).indexOf(label);
    if (i >= 0) gotoAndStop(i + 1);
}

void ArtPiece::gotoAndPlay(int frame) {
    setFrame(frame);
    play();
}

void ArtPiece::play() {
    if (_playing || totalFrames() < 2) return;
    _playing = true;
    _ticks = 0;
    updateTicking();
}

void ArtPiece::stop() {
    _playing = false;
    updateTicking();
}

// A playing clip listens to the frame tick only while it can be seen.
void ArtPiece::updateTicking() {
    const bool want = _playing && isVisible();
    if (want && !_tickerId) {
        _tickerId = FrameTicker::instance().subscribe(this, [this] { advanceFrame(); });
    } else if (!want && _tickerId) {
        FrameTicker::instance().unsubscribe(_tickerId);
        _tickerId = 0;
    }
}

QVariant ArtPiece::itemChange(GraphicsItemChange change, const QVariant &value) {
    if (change == ItemVisibleHasChanged) updateTicking();
    return QGraphicsObject::itemChange(change, value);
}

void ArtPiece::advanceFrame() {
    if (++_ticks < AssetClasses::ticksPerFrame(_name)) return;
    _ticks = 0;
    setFrame(_frame % totalFrames() + 1);
}

QSizeF ArtPiece::naturalSize() const {
    return AssetClasses::naturalSize(_name);
}

void ArtPiece::setSize(const QSizeF &size) {
    const QSizeF s(qMax<qreal>(0, size.width()), qMax<qreal>(0, size.height()));
    if (s == _size) return;
    prepareGeometryChange();
    _size = s;
    if (AssetClasses::isCentred(_name)) _origin = QPointF(-s.width() / 2, -s.height() / 2);
    update();
}

void ArtPiece::setKeepsPicture(bool keep) {
    _keepsPicture = keep;
    if (!keep) _pixmap = QPixmap();
    update();
}

void ArtPiece::releasePicture() {
    if (_pixmap.isNull()) return;
    const qint64 key = _pixmap.cacheKey();
    _pixmap = QPixmap();
    AssetClasses::releaseIfUnused(key);
}

QGraphicsTextItem *ArtPiece::textField(const QString &fieldName) const {
    for (auto *t : _fields)
        if (t->objectName() == fieldName) return t;
    return nullptr;
}

QRectF ArtPiece::boundingRect() const {
    return QRectF(_origin, _size);
}

void ArtPiece::drawFrame(QPainter *painter) const {
    if (_size.isEmpty()) return;
    const qreal ratio = deviceScale(painter);
    if (!_keepsPicture && drawDirect(painter, ratio)) return;
    if (_pixmap.isNull() || _pixmapFrame != _frame || _pixmapRatio != ratio ||
        _pixmap.deviceIndependentSize() != QSizeF(std::ceil(_size.width() * ratio - 0.001) / ratio,
                                                  std::ceil(_size.height() * ratio - 0.001) / ratio)) {
        _pixmap = AssetClasses::pixmap(_name, _size, _frame, ratio);
        _pixmapFrame = _frame;
        _pixmapRatio = ratio;
    }
    if (_pixmap.isNull()) return;
    const QTransform t = painter->worldTransform();
    const bool plain =
        t.type() <= QTransform::TxScale && qFuzzyCompare(t.m11(), ratio) && qFuzzyCompare(t.m22(), ratio);
    if (!plain) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter->drawPixmap(_origin, _pixmap);
        return;
    }
    // The picture lands on whole device pixels, or bands' edges would blend
    // into faint seams across it.
    const QPointF device = t.map(_origin);
    const QPoint at(qRound(device.x()), qRound(device.y()));
    if (copiesExactly(_pixmap.size(), ratio)) {
        ScaledPixmapCache::copyInBands(painter, at, _pixmap);
        return;
    }
    // Scaled, in bands as short as a plain copy's.
    const int rows = _pixmap.height();
    const qreal width = _pixmap.width();
    painter->save();
    painter->setWorldTransform(QTransform(ratio, 0, 0, ratio, at.x(), at.y()));
    for (int top = 0; top < rows; top += ScaledPixmapCache::BAND_ROWS) {
        const int h = qMin(ScaledPixmapCache::BAND_ROWS, rows - top);
        painter->drawPixmap(QRectF(0, top / ratio, width / ratio, h / ratio), _pixmap,
                            QRectF(0, top, width, h));
    }
    painter->restore();
}

// Drawn straight from the art where that gives the cached picture's pixels:
// unscaled and unrotated at the art's scale, whole, opaque as it is, and
// placed where the picture would be.
bool ArtPiece::drawDirect(QPainter *painter, qreal ratio) const {
    const QTransform t = painter->worldTransform();
    if (t.type() > QTransform::TxScale || !qFuzzyCompare(t.m11(), ratio) || !qFuzzyCompare(t.m22(), ratio) ||
        painter->opacity() < 1 || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    _pixmap = QPixmap();
    const QPointF device = t.map(_origin);
    painter->save();
    painter->setWorldTransform(QTransform::fromTranslate(qRound(device.x()), qRound(device.y())));
    AssetClasses::draw(painter, _name, _size, _frame, ratio);
    painter->restore();
    return true;
}

void ArtPiece::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) {
    drawFrame(painter);
}

void ArtPiece::render(QPainter *painter) const {
    painter->save();
    drawFrame(painter);
    for (auto *t : _fields) {
        if (!t->isVisible()) continue;
        painter->save();
        painter->setTransform(t->itemTransform(this), true);
        QStyleOptionGraphicsItem option;
        option.exposedRect = t->boundingRect();
        t->paint(painter, &option, nullptr);
        painter->restore();
    }
    painter->restore();
}

QImage ArtPiece::toImage(qreal scale) const {
    const QSize px(int(std::ceil(_size.width() * scale - 0.001)),
                   int(std::ceil(_size.height() * scale - 0.001)));
    if (px.isEmpty()) return QImage();
    QImage image(px, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.scale(scale, scale);
    p.translate(-_origin);
    render(&p);
    return image;
}
