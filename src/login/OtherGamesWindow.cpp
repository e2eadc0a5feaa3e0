/*
 * Shows a scrolling grid of games in a framed box, filled from one site request made while the
 * window is built. The reply becomes tiles under _grid, which slides inside the clipping _view,
 * and the link of each tile is kept in a table keyed by the tile. The tiles take no mouse buttons
 * themselves: the window receives the press, finds the tile under it by position, and decides on
 * release whether to open that tile's page. Above eight tiles the same press also starts a drag of
 * the grid.
 */
#include "login/OtherGamesWindow.h"

#include "TabWindow.h"
#include "platform/Platform.h"
#include "platform/SystemBrowser.h"
#include "util/ArtPiece.h"
#include "util/AssetClasses.h"
#include "util/HitArea.h"
#include "util/Lang.h"
#include "util/PictureLoader.h"
#include "util/TextBox.h"
#include "util/Util.h"
#include "util/XmlDoc.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsSceneMouseEvent>
#include <QPen>
#include <utility>

namespace {
const QColor NAME_COLOUR(0x33, 0x33, 0x33);
constexpr qreal CLOSE_AREA = 65;

// With no pen the item's shape is exactly its rectangle, on which the clipping of _view and the
// hit test of the tiles rely; with no mouse buttons a press falls through to the window.
QGraphicsRectItem *plainRect(const QRectF &rect, QGraphicsItem *parent) {
    auto *item = new QGraphicsRectItem(rect, parent);
    item->setPen(Qt::NoPen);
    item->setBrush(Qt::NoBrush);
    item->setAcceptedMouseButtons(Qt::NoButton);
    return item;
}
} // namespace

OtherGamesWindow::OtherGamesWindow(QGraphicsItem *parent) : AccountForm(BOX_HEIGHT, parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

QRectF OtherGamesWindow::viewRect() const {
    // A row of tiles is narrower than the window (its last column is only a
    // name wide): the row, not the window, is centred in the box.
    const qreal rowWidth = (COLUMNS - 1) * COLUMN_WIDTH + NAME_WIDTH;
    // Four columns take 3 * 140 + 96 = 516 units, though the view is 560 wide; rounding keeps the
    // left edge a whole number of units from the box.
    return QRectF(boxPos().x() + qRound((BOX_WIDTH - rowWidth) / 2), boxPos().y() + 80, VIEW_WIDTH,
                  VIEW_HEIGHT);
}

void OtherGamesWindow::build() {
    drawFrame(QStringLiteral("other games"));

    _closeButton = AssetClasses::create(QStringLiteral("ButtonClose"), this);
    const QSizeF closeSize = _closeButton->size();
    const QPointF closePos(boxPos().x() + BOX_WIDTH - 15 - closeSize.width(), boxPos().y() + 15);
    _closeButton->setPos(closePos);
    // The picture passes presses on, so the hit area alone answers. For a picture 25 wide the area
    // starts at (25 - 65) / 2 = -20, that is 20 units to its left.
    _closeButton->setAcceptedMouseButtons(Qt::NoButton);
    // The picture is small: a larger unseen area around it takes the tap.
    _closeArea = Util::createHitArea(closePos.x() + (closeSize.width() - CLOSE_AREA) / 2,
                                     closePos.y() + (closeSize.height() - CLOSE_AREA) / 2, CLOSE_AREA,
                                     CLOSE_AREA, this);
    connect(_closeArea, &HitArea::clicked, this,
            [this] { sendGameData(QStringLiteral("closeWindow ") + TabWindow::OTHERGAMES_WINDOW); });

    const QRectF view = viewRect();
    _view = plainRect(QRectF(0, 0, view.width(), view.height()), this);
    _view->setPos(view.topLeft());
    _view->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    // An empty rectangle is enough: the grid is only a handle that moves all tiles at once, and it
    // has to exist before the reply adds tiles to it.
    _grid = plainRect(QRectF(), _view);

    sitePost(QStringLiteral("/mobile/all-games"), {{QStringLiteral("appType"), QStringLiteral("0")}}, true,
             [this](const QString &reply) { onGames(reply); });
}

void OtherGamesWindow::updateLang() {
    if (title()) title()->setText(Lang::getLang(QStringLiteral("other games")));
}

void OtherGamesWindow::cleanUp() {
    AccountForm::cleanUp();
    if (_closeArea) disconnect(_closeArea, nullptr, this, nullptr);
    // Tiles take their taps through the screen: without them nothing opens.
    _gameDictionary.clear();
    _drag.release();
    _pressedTile = nullptr;
}

void OtherGamesWindow::onGames(const QString &reply) {
    // Not checked for "error": a reply that is no document holds no games.
    const XmlDoc doc(reply);
    for (const QDomElement &game : XmlDoc::children(doc.root(), QStringLiteral("game"))) {
        const QString name = XmlDoc::childText(game, QStringLiteral("gameName"));
        if (name == QLatin1String("poker")) continue;
        addTile(name, XmlDoc::childText(game, QStringLiteral("gameIcon")).trimmed(),
                XmlDoc::childText(game, QStringLiteral("gameLink")).trimmed());
    }
}

void OtherGamesWindow::addTile(const QString &name, const QString &icon, const QString &link) {
    // The index is the count before this tile is appended, so the sixth tile has i = 5 and stands
    // in column 1, row 1, at (140, 130).
    const int i = static_cast<int>(_tiles.size());
    QGraphicsRectItem *tile = plainRect(QRectF(0, 0, NAME_WIDTH, NAME_Y + NAME_HEIGHT), _grid);
    tile->setPos((i % COLUMNS) * COLUMN_WIDTH, (i / COLUMNS) * ROW_HEIGHT);

    TextFormat format(Fonts::Bold, 13, NAME_COLOUR, true);
    format.align = Qt::AlignHCenter;
    TextBox *label = Util::createTextBox(0, NAME_Y, NAME_WIDTH, NAME_HEIGHT, true, format, false, tile);
    label->setText(name);

    // Pictures come only from web addresses; a failure leaves the name alone.
    PictureLoader::load(icon, this, [this, tile](const QPixmap &picture) {
        if (isCleanedUp()) return;
        auto *item = new QGraphicsPixmapItem(picture, tile);
        item->setTransformationMode(Qt::SmoothTransformation);
        item->setAcceptedMouseButtons(Qt::NoButton);
        // The label was added first, so the later picture needs a lower z to stay beneath the
        // name.
        item->setZValue(-1);
    });
    _tiles.append(tile);
    _gameDictionary.insert(tile, link);
}

qreal OtherGamesWindow::maxScrollOffset() const {
    // Rounds up to whole rows: nine tiles make 3 rows, 390 high, so the grid can move by 390 - 270
    // = 120; eight make 260 and cannot move.
    const int rows = (gameNumber() + COLUMNS - 1) / COLUMNS;
    return qMax<qreal>(0, rows * ROW_HEIGHT - VIEW_HEIGHT);
}

void OtherGamesWindow::setOffset(qreal offset) {
    _offset = qBound<qreal>(0, offset, maxScrollOffset());
    _grid->setY(-_offset);
}

QGraphicsRectItem *OtherGamesWindow::tileAt(const QPointF &pos) const {
    // Tiles scrolled out of the view are clipped but still there, so a point outside the view is
    // refused first. The 44 units between two columns belong to no tile.
    if (!viewRect().contains(pos)) return nullptr;
    for (QGraphicsRectItem *tile : _tiles)
        if (tile->contains(tile->mapFromItem(this, pos))) return tile;
    return nullptr;
}

void OtherGamesWindow::mousePressEvent(QGraphicsSceneMouseEvent *event) {
    if (event->button() != Qt::LeftButton || isCleanedUp()) {
        event->ignore();
        return;
    }
    _pressedTile = tileAt(event->pos());
    // Finger positions as the device reports them.
    if (isDraggable()) _drag.press(event->screenPos().y(), _offset);
}

void OtherGamesWindow::mouseMoveEvent(QGraphicsSceneMouseEvent *event) {
    if (_drag.isActive()) setOffset(_drag.positionAt(event->screenPos().y()));
}

void OtherGamesWindow::mouseReleaseEvent(QGraphicsSceneMouseEvent *event) {
    if (event->button() != Qt::LeftButton) return;
    _drag.release();
    // Taken and cleared in one step, so an early return below leaves no tile pressed.
    QGraphicsRectItem *pressed = std::exchange(_pressedTile, nullptr);
    // A press and a release on the same tile open it, even after a drag.
    if (!pressed || tileAt(event->pos()) != pressed) return;
    const QString link = _gameDictionary.value(pressed);
    if (Util::isWebAddress(link)) Platform::browser().openUrl(link);
}
