#pragma once

#include "util/TextFormat.h"

#include <QGraphicsObject>

// The error screen's push button: the green look, red while pressed, grey and
// deaf to taps while disabled. It stands in until the kit's standard button
// is available to this screen; the screen uses only what that button offers.
class ErrorCloseButton : public QGraphicsObject {
    Q_OBJECT
public:
    explicit ErrorCloseButton(QGraphicsItem *parent = nullptr);

    void setLabel(const QString &text);
    QString label() const { return _label; }
    void setLabelFormat(const TextFormat &format);
    void setSize(qreal w, qreal h);
    void enableButton() { setEnabled(true); }
    void disableButton() { setEnabled(false); }

    QRectF boundingRect() const override { return QRectF(0, 0, _w, _h); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void clicked();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QString _label;
    TextFormat _TF;
    qreal _w = 100;
    qreal _h = 30;
    bool _pressed = false;
};
