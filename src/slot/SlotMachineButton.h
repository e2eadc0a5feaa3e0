#pragma once

#include "util/SkinButton.h"

class TextBox;

// A button of the slot machine: while pressed its face (and its label) sinks
// by a few units, and it comes back up on release before clicked() is raised.
// Its label is a text of its own, tilted back about its horizontal axis; it
// takes no pointer input.
class SlotMachineButton : public SkinButton {
    Q_OBJECT
public:
    static constexpr qreal LABEL_TILT = 47;

    SlotMachineButton(qreal width, qreal height, qreal sinkDepth, QGraphicsItem *parent = nullptr);

    // Skins for up/over/down and for disabled.
    void setSkins(const QString &face, const QString &pressedFace, const QString &disabledFace);
    TextBox *setTiltedLabel(const QString &text, const TextFormat &format);
    void setTiltedText(const QString &text);
    TextBox *tiltedLabel() const { return _label; }

    bool isSunk() const { return _sunk; }
    qreal sinkDepth() const { return _sinkDepth; }

    // The face and the depth it sinks to.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void setSunk(bool sunk);
    void placeLabel();

    qreal _sinkDepth;
    bool _sunk = false;
    TextBox *_label = nullptr;
};
