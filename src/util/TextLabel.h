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

    // Only these change the label's size, and with it whether it keeps a
    // picture. They hide the base's (which tell the label nothing): set them
    // through a TextLabel.
    void setText(const QString &text);
    void setFont(const QFont &font);

private:
    void fitCache();
};
