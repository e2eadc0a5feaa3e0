#pragma once

#include <QGraphicsObject>

class TextLabel;

// The tick box with a label drawn over a pre-select's yellow button. It takes
// no taps itself: the button under it toggles it.
class CustomCheckBox : public QGraphicsObject {
    Q_OBJECT
public:
    explicit CustomCheckBox(qreal width, QGraphicsItem *parent = nullptr);

    void setLabel(const QString &label);
    QString label() const;
    void setSelected(bool selected);
    bool selected() const { return _selected; }
    // White label while the pre-select is enabled, grey while it is not.
    void setLabelEnabled(bool enabled);
    bool labelEnabled() const { return _labelEnabled; }
    // The dark edge that keeps the white label readable on the yellow art.
    bool labelOutlined() const;

    QRectF boundingRect() const override { return QRectF(0, 0, _width, 20); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    qreal _width;
    bool _selected = false;
    bool _labelEnabled = true;
    TextLabel *_label;
    TextLabel *_halo;
};
