#include "feed/RollingFeedWindow.h"

#include "feed/FeedWindow.h"
#include "feed/RollingFeedItem.h"
#include "util/AssetClasses.h"
#include "util/FrameTicker.h"
#include "util/XmlDoc.h"

#include <QGraphicsRectItem>
#include <QPen>

RollingFeedWindow::RollingFeedWindow(QGraphicsItem *parent) : BaseWindow(parent) {}

void RollingFeedWindow::build() {
    ArtPiece *background = AssetClasses::create(QStringLiteral("ShapeInset"), this);
    background->setSize(STRIP_WIDTH, STRIP_HEIGHT);
    _clip = new QGraphicsRectItem(0, 0, STRIP_WIDTH, STRIP_HEIGHT, this);
    _clip->setPen(Qt::NoPen);
    _clip->setBrush(Qt::NoBrush);
    _clip->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    _clip->setFlag(QGraphicsItem::ItemHasNoContents); // it only clips: no paint call each frame
    load();
}

void RollingFeedWindow::load() {
    // One load at a time: a second reply would queue every line twice.
    if (_loading || _cleanedUp) return;
    _loading = true;
    FeedWindow::postFeedRequest(QStringLiteral("/mobile/load-rolling-feeds"), this,
                                [this](bool ok, const QString &reply) {
                                    _loading = false;
                                    if (ok) onFeedsLoaded(reply);
                                });
}

void RollingFeedWindow::onFeedsLoaded(const QString &reply) {
    if (_cleanedUp || !_items.isEmpty() || reply.contains(QLatin1String("error -1"))) return;
    const XmlDoc doc(reply);
    if (!doc.isValid()) return;
    RollingFeedItem *previous = nullptr;
    for (const QDomElement &feed : XmlDoc::children(doc.root(), QStringLiteral("feed"))) {
        auto *item = new RollingFeedItem(feed);
        item->setPos(previous ? previous->x() + previous->width() + GAP : FIRST_X, ITEM_Y);
        item->setParentItem(_clip);
        item->ensureBuilt();
        _items.append(item);
        previous = item;
    }
    startAnimation();
}

void RollingFeedWindow::checkIfFeedLoaded() {
    if (_items.isEmpty()) load();
}

void RollingFeedWindow::startAnimation() {
    _hooked = true;
    updateTicking();
}

void RollingFeedWindow::stopAnimation() {
    _hooked = false;
    updateTicking();
}

void RollingFeedWindow::cleanUp() {
    _cleanedUp = true;
    stopAnimation();
}

void RollingFeedWindow::step() {
    if (_items.isEmpty()) return;
    for (RollingFeedItem *item : std::as_const(_items))
        item->setX(item->x() - STEP);
    RollingFeedItem *first = _items.first();
    // Recycled only once it has gone wholly past the strip's left end.
    if (-first->x() <= first->width()) return;
    _items.removeFirst();
    // A lone line comes back in at the strip's right end rather than behind
    // itself, which would pop it in mid-strip.
    const RollingFeedItem *last = _items.isEmpty() ? nullptr : _items.last();
    first->setX(last ? last->x() + last->width() + GAP : STRIP_WIDTH);
    _items.append(first);
}

void RollingFeedWindow::updateTicking() {
    // Nothing to draw while hidden or empty, so nothing ticks then.
    const bool want = _hooked && isVisible() && !_items.isEmpty();
    if (want && !_tickerId) {
        _tickerId = FrameTicker::instance().subscribe(this, [this] { step(); });
    } else if (!want && _tickerId) {
        FrameTicker::instance().unsubscribe(_tickerId);
        _tickerId = 0;
    }
}

QVariant RollingFeedWindow::itemChange(GraphicsItemChange change, const QVariant &value) {
    if (change == ItemVisibleHasChanged) updateTicking();
    return BaseWindow::itemChange(change, value);
}
