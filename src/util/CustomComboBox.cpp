/*
 * Builds a combo box from child items and handles every press itself, because the children accept
 * no mouse buttons. A press records where it began, moves scroll the rows and track the travel,
 * and the release decides between toggling the list, choosing a row and doing nothing. The choice
 * is kept only as the text of the selected field, which getSelectedData matches against the
 * entries.
 */
#include "util/CustomComboBox.h"

#include "util/ArtPiece.h"
#include "util/AssetClasses.h"
#include "util/TextBox.h"
#include "util/Util.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QPen>
#include <cmath>

namespace {
constexpr qreal ListX = 5;
// Equal to BoxHeight, so the list window starts at the lower edge of the closed box.
constexpr qreal ListY = 25;
constexpr qreal RowX = 5;
// Lifts the open list over the siblings placed after the box.
constexpr qreal OpenZ = 10000;

// The scene passes over an item that accepts no buttons, so a press on a child reaches the combo
// box, in whose coordinates the handlers work.
void takeNoTaps(QGraphicsItem *item) {
    item->setAcceptedMouseButtons(Qt::NoButton);
}
} // namespace

CustomComboBox::CustomComboBox(const TextFormat &format, int visibleElements, QGraphicsItem *parent)
    : QGraphicsObject(parent), _TF(format), _visibleElements(qMax(0, visibleElements)) {
    setAcceptedMouseButtons(Qt::LeftButton);

    _dropDownBackground = AssetClasses::create(QStringLiteral("Combo_Background"), this);
    _dropDownBackground->setSize(BoxWidth, BoxHeight);
    takeNoTaps(_dropDownBackground);

    _selectedTextField = Util::createTextBox(5, 4, 200, 20, true, _TF, false, this);
    takeNoTaps(_selectedTextField);

    _elementContainer = new QGraphicsRectItem(0, 0, ListWidth, _visibleElements * RowHeight, this);
    _elementContainer->setPos(ListX, ListY);
    _elementContainer->setPen(Qt::NoPen);
    _elementContainer->setBrush(Qt::NoBrush);
    // Rows scrolled outside the window stay children of it and are cut off by this flag.
    _elementContainer->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    _elementContainer->setVisible(false);
    takeNoTaps(_elementContainer);

    _elementRows = new QGraphicsRectItem(_elementContainer);
    _elementRows->setPen(Qt::NoPen);
    takeNoTaps(_elementRows);
}

void CustomComboBox::addElement(const Entry &entry) {
    const qsizetype index = _elementData.size();
    _elementData.append(entry);
    ArtPiece *row = AssetClasses::create(QStringLiteral("CellRendererSkin"), _elementRows);
    row->setSize(RowWidth, RowHeight);
    // The row's place comes from its index, so rows and _elementData must stay in the same order
    // for rowAt to name the right entry.
    row->setPos(RowX, index * RowHeight);
    takeNoTaps(row);
    TextBox *text = Util::createTextBox(5, 3, 190, 20, true, _TF, false, row);
    text->setText(entry.label);
    takeNoTaps(text);
    _elementArray.append(row);
}

void CustomComboBox::setSelectedData(int index) {
    if (index < 0 || index >= _elementData.size()) return;
    _selectedTextField->setText(_elementData.at(index).label);
}

std::optional<CustomComboBox::Entry> CustomComboBox::getSelectedData() const {
    const QString shown = selectedLabel();
    for (const Entry &entry : _elementData)
        if (entry.label == shown) return entry;
    return std::nullopt;
}

QString CustomComboBox::selectedLabel() const {
    return _selectedTextField->text();
}

bool CustomComboBox::isListVisible() const {
    return _elementContainer->isVisible();
}

void CustomComboBox::setListVisible(bool visible) {
    // Without this return, opening twice would store OpenZ in _zClosed and the box would stay
    // raised after closing.
    if (visible == isListVisible()) return;
    // boundingRect grows and shrinks with the list, so the scene must be told before the
    // visibility changes.
    prepareGeometryChange();
    if (visible) {
        _zClosed = zValue();
        setZValue(OpenZ);
    } else {
        setZValue(_zClosed);
    }
    _elementContainer->setVisible(visible);
}

qreal CustomComboBox::maxScrollOffset() const {
    // With 8 rows and a window of 5 the limit is 3 * 30 = 90; when all rows fit it is 0.
    return takesDrags() ? (elementCount() - _visibleElements) * RowHeight : 0;
}

QRectF CustomComboBox::listWindowRect() const {
    return QRectF(ListX, ListY, ListWidth, _visibleElements * RowHeight);
}

int CustomComboBox::rowAt(const QPointF &pos) const {
    if (!isListVisible() || !listWindowRect().contains(pos)) return -1;
    // Goes from box to row coordinates: with the offset at 40, y = 95 becomes 95 - 25 + 40 = 110,
    // and 110 / 30 rounds down to row 3.
    const QPointF inRows = pos - QPointF(ListX + RowX, ListY) + QPointF(0, _offset);
    if (inRows.x() < 0 || inRows.x() >= RowWidth || inRows.y() < 0) return -1;
    const int row = static_cast<int>(std::floor(inRows.y() / RowHeight));
    return row < elementCount() ? row : -1;
}

QRectF CustomComboBox::boundingRect() const {
    return isListVisible() ? boxRect().united(listWindowRect()) : boxRect();
}

// Clamps to the range 0 to maxScrollOffset, then moves the rows up by the result; rowAt adds the
// same offset back.
void CustomComboBox::setOffset(qreal offset) {
    _offset = qBound<qreal>(0, offset, maxScrollOffset());
    _elementRows->setY(-_offset);
}

void CustomComboBox::mousePressEvent(QGraphicsSceneMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The box is tested first because its lower edge coincides with the top of the list window.
    _pressOnBox = boxRect().contains(event->pos());
    const bool onList = !_pressOnBox && isListVisible() && listWindowRect().contains(event->pos());
    if (!_pressOnBox && !onList) {
        event->ignore();
        return;
    }
    _pressRow = onList ? rowAt(event->pos()) : -1;
    _pressScreenPos = event->screenPos();
    _pressTravel = 0;
    if (onList && takesDrags()) {
        // The drag follows the pointer's screen position as the device reports it.
        _isMouseDown = true;
        _mouseStartPos = event->screenPos().y();
        // Moves are measured from this starting offset rather than added up, so clamping at an end
        // builds up no error.
        _scrollStartPos = _offset;
    }
}

void CustomComboBox::mouseMoveEvent(QGraphicsSceneMouseEvent *event) {
    // Keeps the largest distance reached, so dragging away and returning to the start still counts
    // as a drag.
    _pressTravel = qMax(_pressTravel, QLineF(_pressScreenPos, event->screenPos()).length());
    if (_isMouseDown) setOffset(_scrollStartPos + (_mouseStartPos - event->screenPos().y()));
}

void CustomComboBox::mouseReleaseEvent(QGraphicsSceneMouseEvent *event) {
    if (event->button() != Qt::LeftButton) return;
    _pressTravel = qMax(_pressTravel, QLineF(_pressScreenPos, event->screenPos()).length());
    _isMouseDown = false;
    // The press state is copied and cleared before acting, so no later release can reuse it.
    const bool wasBox = _pressOnBox;
    const int pressRow = _pressRow;
    _pressOnBox = false;
    _pressRow = -1;
    if (wasBox) {
        // The release must also land on the box; sliding off it cancels the toggle.
        if (boxRect().contains(event->pos())) setListVisible(!isListVisible());
        return;
    }
    // A press that dragged the list is not a choice.
    if (pressRow >= 0 && _pressTravel < TapSlop && rowAt(event->pos()) == pressRow) {
        _selectedTextField->setText(_elementData.at(pressRow).label);
        setListVisible(false);
    }
}
