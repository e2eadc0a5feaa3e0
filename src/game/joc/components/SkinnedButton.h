#pragma once

#include <QGraphicsObject>
#include <QString>

// A push button without label that paints one piece of art per state (up,
// over, pressed, disabled), with an optional icon per state centred on it.
class SkinnedButton : public QGraphicsObject {
    Q_OBJECT
public:
    enum State { Up, Over, Down, Disabled };

    explicit SkinnedButton(QGraphicsItem *parent = nullptr);

    void setSkin(State state, const QString &art);
    void setIcon(State state, const QString &art);
    void setSize(qreal w, qreal h);
    QSizeF size() const { return _size; }
    State state() const;
    QString skin(State state) const { return _skins[state]; }
    QString icon(State state) const { return _icons[state]; }

    QRectF boundingRect() const override { return QRectF(QPointF(), _size); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void clicked();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    QString _skins[4];
    QString _icons[4];
    QSizeF _size{50, 50};
    bool _pressed = false;
    bool _hovered = false;
};
