#pragma once

#include <QGraphicsObject>

class CustomButton;
class TextBox;

// The box that tells of a failed guest login; its "ok" hides it. It is not
// modal: what it does not cover still answers.
class GuestRequestError : public QGraphicsObject {
    Q_OBJECT
public:
    explicit GuestRequestError(QGraphicsItem *parent = nullptr);

    TextBox *text() const { return _text; }
    CustomButton *okButton() const { return _ok; }

    QRectF boundingRect() const override { return QRectF(0, 0, 300, 150); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

protected:
    // What the box covers takes no taps through it.
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    TextBox *_text = nullptr;
    CustomButton *_ok = nullptr;
};
