#pragma once

#include "util/TextFormat.h"

#include <QGraphicsObject>
#include <QList>
#include <QVariant>
#include <optional>

class ArtPiece;
class QGraphicsRectItem;
class TextBox;

// A drop-down list drawn by the application: a closed box that shows the
// chosen label and, under it, a list of rows seen through a window of
// `visibleElements` rows. A tap on the box opens or hides the list; a tap on a
// row shows its label and hides the list. Once there are more rows than the
// window shows, a press on the list drags it (by the pointer's travel in
// screen pixels); the offset stays where the drag left it. Choosing raises no
// signal: callers read getSelectedData() when they need the value.
class CustomComboBox : public QGraphicsObject {
    Q_OBJECT
public:
    struct Entry {
        QString label;
        QVariant data;
        bool operator==(const Entry &other) const { return label == other.label && data == other.data; }
    };

    static constexpr qreal BoxWidth = 250;
    static constexpr qreal BoxHeight = 25;
    static constexpr qreal ListWidth = 240;
    static constexpr qreal RowHeight = 30;
    static constexpr qreal RowWidth = 230;
    // A press that travels less than this (screen pixels) before its release is a tap.
    static constexpr qreal TapSlop = 5;

    CustomComboBox(const TextFormat &format, int visibleElements, QGraphicsItem *parent = nullptr);

    void addElement(const Entry &entry);
    // Shows the label of the entry at index; an index without an entry is ignored.
    void setSelectedData(int index);
    // The first entry whose label is the one shown, or none.
    std::optional<Entry> getSelectedData() const;

    QString selectedLabel() const;
    int elementCount() const { return static_cast<int>(_elementData.size()); }
    int visibleElements() const { return _visibleElements; }
    bool isListVisible() const;
    void setListVisible(bool visible);
    bool takesDrags() const { return elementCount() > _visibleElements; }
    qreal scrollOffset() const { return _offset; }
    qreal maxScrollOffset() const;

    // In the box's own units: the closed box and the list's window.
    QRectF boxRect() const { return QRectF(0, 0, BoxWidth, BoxHeight); }
    QRectF listWindowRect() const;
    // The row under a point of the box, or -1.
    int rowAt(const QPointF &pos) const;

    QRectF boundingRect() const override;
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void setOffset(qreal offset);

    TextFormat _TF;
    int _visibleElements;
    QList<Entry> _elementData;
    QList<ArtPiece *> _elementArray;
    ArtPiece *_dropDownBackground;
    TextBox *_selectedTextField;
    QGraphicsRectItem *_elementContainer; // the window; clips the rows
    QGraphicsRectItem *_elementRows;      // moves behind the window by the offset
    qreal _offset = 0;
    qreal _zClosed = 0;

    bool _isMouseDown = false;
    qreal _mouseStartPos = 0;
    qreal _scrollStartPos = 0;
    bool _pressOnBox = false;
    int _pressRow = -1;
    QPointF _pressScreenPos;
    qreal _pressTravel = 0;
};
