/*
 * Moves a skinned button's face and its text down together during a press. The pressed and
 * released signals, and changes of the enabled or visible state, lead to setSunk(). From there
 * paint() shifts the face, while placeLabel() shifts the label, a child item that the painter's
 * translation does not reach.
 */
#include "slot/SlotMachineButton.h"

#include "util/TextBox.h"
#include "util/Util.h"

#include <QPainter>
#include <QPainterPath>

SlotMachineButton::SlotMachineButton(qreal width, qreal height, qreal sinkDepth, QGraphicsItem *parent)
    : SkinButton(parent), _sinkDepth(sinkDepth) {
    setSize(width, height);
    connect(this, &SkinButton::pressed, this, [this] { setSunk(true); });
    connect(this, &SkinButton::released, this, [this] { setSunk(false); });
}

void SlotMachineButton::setSkins(const QString &face, const QString &pressedFace,
                                 const QString &disabledFace) {
    setSkin(Up, face);
    setSkin(Over, face);
    setSkin(Down, pressedFace);
    setSkin(Disabled, disabledFace);
}

TextBox *SlotMachineButton::setTiltedLabel(const QString &text, const TextFormat &format) {
    // The label is created once; a later call changes its text but does not apply the new format.
    if (!_label) {
        TextFormat centred = format;
        centred.align = Qt::AlignHCenter;
        _label = Util::createTextBox(0, 0, width(), height(), true, centred, false, this);
    }
    setTiltedText(text);
    return _label;
}

void SlotMachineButton::setTiltedText(const QString &text) {
    if (!_label) return;
    _label->setText(text);
    placeLabel();
}

void SlotMachineButton::placeLabel() {
    if (!_label) return;
    // Centred on the face, tilted about its own middle line.
    const qreal textHeight = _label->contentHeight();
    const qreal middle = textHeight / 2;
    // QTransform applies the last call first: the text's middle line is moved to y = 0, rotated
    // there and moved back, so the tilt leaves it in place.
    QTransform tilt;
    tilt.translate(0, middle);
    tilt.rotate(LABEL_TILT, Qt::XAxis);
    tilt.translate(0, -middle);
    _label->setTransform(tilt);
    // For a height of 40, text 20 high and a depth of 7, y is 10 at rest and 17 while sunk.
    _label->setPos(0, (height() - textHeight) / 2 + (_sunk ? _sinkDepth : 0));
}

void SlotMachineButton::setSunk(bool sunk) {
    if (_sunk == sunk) return;
    _sunk = sunk;
    placeLabel();
    update();
}

QRectF SlotMachineButton::boundingRect() const {
    // The depth is included even at rest, so sinking does not change the bounds and update() is
    // enough to repaint.
    return QRectF(0, 0, width(), height() + _sinkDepth);
}

QPainterPath SlotMachineButton::shape() const {
    QPainterPath path;
    // The hit area leaves out the depth and does not move with the sinking face.
    path.addRect(QRectF(QPointF(0, 0), size()));
    return path;
}

void SlotMachineButton::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) {
    painter->save();
    if (_sunk) painter->translate(0, _sinkDepth);
    SkinButton::paint(painter, option, widget);
    painter->restore();
}

QVariant SlotMachineButton::itemChange(GraphicsItemChange change, const QVariant &value) {
    // A press cut short by disabling or hiding leaves no sunken face behind.
    if (change == ItemEnabledHasChanged || change == ItemVisibleHasChanged) setSunk(false);
    return SkinButton::itemChange(change, value);
}
