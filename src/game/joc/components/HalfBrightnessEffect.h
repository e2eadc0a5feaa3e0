#pragma once

#include <QGraphicsEffect>
#include <QPixmap>

// Draws its item with red, green and blue halved (a folded player's cards).
// The dimmed picture is made once per change of the item's picture.
class HalfBrightnessEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit HalfBrightnessEffect(QObject *parent = nullptr) : QGraphicsEffect(parent) {}

    static QImage halve(const QImage &image);

protected:
    void draw(QPainter *painter) override;

private:
    qint64 _sourceKey = 0;
    QPixmap _dimmed;
};
