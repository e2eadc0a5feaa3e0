#pragma once

#include "lobby/partide/TableOptions.h"
#include "util/BaseWindow.h"

#include <QList>

class ArtPiece;
class HitArea;
class QGraphicsRectItem;

namespace partide {

class TableElementDisplay;

// The room's tables as a vertical carousel, two cards in view, with the create
// card always first: arrows, a drag that moves the cards three times the
// pointer's travel in screen pixels, and a snap to the nearest card.
class TableManager : public BaseWindow {
    Q_OBJECT
public:
    static constexpr qreal TABLE_WIDTH = 550;
    static constexpr qreal TABLE_HEIGHT = 430;
    static constexpr qreal CARD_X = 50;
    static constexpr qreal UPPER_Y = 50;
    static constexpr qreal LOWER_Y = 220;
    static constexpr qreal PITCH = 170;
    static constexpr qreal DRAG_FACTOR = 3;

    explicit TableManager(QGraphicsItem *parent = nullptr);

    void createTable(const TableOptions &options);
    void deleteTable(std::optional<qint64> nr);
    void joinTable(const QString &name, double score, std::optional<qint64> nr, int level = 1);
    void leaveTable(const QString &name, std::optional<qint64> nr);
    bool isJoinable(std::optional<qint64> nr) const;
    void setTableParams(const TableOptions &options);
    void updateTables();
    void invitePlayer(std::optional<qint64> nr);
    void cleanUp() override;

    // Card 0 is the create card.
    QList<BaseWindow *> cards() const { return _tableArray; }
    TableElementDisplay *table(std::optional<qint64> nr) const;
    int currentTable() const { return _currentTable; }
    bool upArrowShown() const;
    bool downArrowShown() const;
    bool isDragging() const { return _isMouseDown; }

    void up();
    void down();
    // The drag, with the pointer's vertical position in screen pixels.
    void pressAt(qreal screenY);
    void moveTo(qreal screenY);
    void release();

    // The fade of a card at y while a drag runs.
    static qreal dragAlpha(qreal y);

protected:
    void build() override;
    bool sceneEventFilter(QGraphicsItem *watched, QEvent *event) override;

private:
    void addCard(BaseWindow *card);
    void alphaRule();
    void updateArrows();
    void cullCards();
    void layoutAtRest();
    int indexOf(std::optional<qint64> nr) const;

    QList<BaseWindow *> _tableArray;
    int _currentTable = 0;
    bool _isMouseDown = false;
    qreal _mouseStartPos = 0;
    QList<qreal> _tablePositions;
    QGraphicsRectItem *_pressArea = nullptr;
    ArtPiece *_upArrow = nullptr;
    ArtPiece *_downArrow = nullptr;
    HitArea *_upTap = nullptr;
    HitArea *_downTap = nullptr;
};

} // namespace partide
