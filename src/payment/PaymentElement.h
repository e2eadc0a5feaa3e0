#pragma once

#include "util/BaseWindow.h"

class QGraphicsPathItem;
class QGraphicsPixmapItem;
class TextBox;

// One package tile of the chip store, 160 x 160: its texts, its chip picture
// and, while it is disabled, a dark cover. An enabled tile raises
// "buy <package id>" when tapped. Every tile starts disabled.
class PaymentElement : public BaseWindow {
    Q_OBJECT
public:
    static constexpr qreal SIZE = 160;

    PaymentElement(const QString &packageId, const QString &topText, const QString &bottomText,
                   const QString &chipIcon, QGraphicsItem *parent = nullptr);

    QString getPackageName() const { return _packageName; }
    void setBottomText(const QString &text);

    // The picture's address on the static host; the icon name is one path segment.
    static QString iconAddress(const QString &chipIcon);
    // Only the first two-character "\n" becomes a line break.
    static QString topLine(const QString &topText);

    // Inspection.
    TextBox *topTextBox() const { return _top; }
    TextBox *bottomTextBox() const { return _bottom; }
    QGraphicsPixmapItem *chipPicture() const { return _chip; }
    QGraphicsPathItem *cover() const { return _cover; }

    QRectF boundingRect() const override { return QRectF(0, 0, SIZE, SIZE); }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void showChip(const QPixmap &picture);

    QString _packageName;
    TextBox *_top = nullptr;
    TextBox *_bottom = nullptr;
    QGraphicsPixmapItem *_chip = nullptr;
    QGraphicsPathItem *_cover = nullptr;
};
