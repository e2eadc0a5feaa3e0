#pragma once

#include <QGraphicsObject>

class QGraphicsSimpleTextItem;

namespace partide {

// A tick box or a round radio button with its label; a tap on either
// raises toggled. A radio button is only ever turned on by a tap: its group
// turns the others off.
class OptionBox : public QGraphicsObject {
    Q_OBJECT
public:
    enum Look { Check, Radio };
    static constexpr qreal BOX = 16;

    OptionBox(Look look, QGraphicsItem *parent = nullptr);

    void setLabel(const QString &label);
    QString label() const;
    void setSelected(bool selected);
    bool selected() const { return _selected; }
    qreal width() const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void toggled(bool selected);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    Look _look;
    bool _selected = false;
    QGraphicsSimpleTextItem *_label;
};

} // namespace partide
