#pragma once

#include <QGraphicsSimpleTextItem>

// A one-line plain text label drawn once into a picture at the device's scale
// and redrawn only when its text, font or colour change: laying the text out
// anew on every frame is what a table full of labels cannot afford. A label
// larger than the design surface keeps no picture and is drawn directly, so
// its picture is never larger than the window.
class TextLabel : public QGraphicsSimpleTextItem {
public:
    explicit TextLabel(QGraphicsItem *parent = nullptr);
    explicit TextLabel(const QString &text, QGraphicsItem *parent = nullptr);

    // The scene asks for it before it draws the label, so it is where a
    // change of text or font (which tells the label nothing) is noticed.
    QRectF boundingRect() const override;
};
