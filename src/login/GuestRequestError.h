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

    QRectF boundingRect() const override { return QRectF(); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

private:
    TextBox *_text = nullptr;
    CustomButton *_ok = nullptr;
};
