#pragma once

#include "login/AccountForm.h"
#include "util/DragScroll.h"

#include <QHash>

class ArtPiece;
class HitArea;
class QGraphicsRectItem;

// The site's other games as a grid of tiles (icon and name); a tap on a tile
// opens the game's page in the system browser. Open before login too.
class OtherGamesWindow : public AccountForm {
    Q_OBJECT
public:
    static constexpr qreal BOX_HEIGHT = 380;
    static constexpr qreal VIEW_WIDTH = 560;
    static constexpr qreal VIEW_HEIGHT = 270;
    static constexpr int COLUMNS = 4;
    static constexpr qreal COLUMN_WIDTH = 140;
    static constexpr qreal ROW_HEIGHT = 130;
    static constexpr qreal NAME_Y = 100;
    static constexpr qreal NAME_WIDTH = 96;
    static constexpr qreal NAME_HEIGHT = 30;
    // More tiles than two full rows scroll.
    static constexpr int DRAG_ABOVE = 8;

    explicit OtherGamesWindow(QGraphicsItem *parent = nullptr);

    void updateLang() override;
    void cleanUp() override;

    int gameNumber() const { return int(_tiles.size()); }
    bool isDraggable() const { return gameNumber() > DRAG_ABOVE; }
    qreal scrollOffset() const { return _offset; }
    qreal maxScrollOffset() const;
    // The grid's window in the screen's units, and the tiles in the order shown.
    QRectF viewRect() const;
    QList<QGraphicsRectItem *> tiles() const { return _tiles; }
    QString linkOf(QGraphicsRectItem *tile) const { return _gameDictionary.value(tile); }
    ArtPiece *closeButton() const { return _closeButton; }

    QRectF boundingRect() const override { return QRectF(0, 0, WIDTH, HEIGHT); }

protected:
    void build() override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void onGames(const QString &reply);
    void addTile(const QString &name, const QString &icon, const QString &link);
    QGraphicsRectItem *tileAt(const QPointF &pos) const;
    void setOffset(qreal offset);

    ArtPiece *_closeButton = nullptr;
    HitArea *_closeArea = nullptr;
    QGraphicsRectItem *_view = nullptr;
    QGraphicsRectItem *_grid = nullptr;
    QList<QGraphicsRectItem *> _tiles;
    QHash<QGraphicsRectItem *, QString> _gameDictionary;
    qreal _offset = 0;
    DragScroll _drag;
    QGraphicsRectItem *_pressedTile = nullptr;
};
