#pragma once

#include <QGraphicsSimpleTextItem>

// A one-line plain text label drawn once into a picture at the device's scale
// and redrawn only when its text, font or colour change: laying the text out
// anew on every frame is what a table full of labels cannot afford.
class TextLabel : public QGraphicsSimpleTextItem {
public:
    explicit TextLabel(QGraphicsItem *parent = nullptr);
    explicit TextLabel(const QString &text, QGraphicsItem *parent = nullptr);
};
