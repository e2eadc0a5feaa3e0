#pragma once

#include <QGraphicsObject>
#include <QImage>
#include <QPixmap>
#include <QStringList>

class QGraphicsTextItem;

// One piece of embedded art: a still picture, or a clip whose frames are
// numbered from 1 and may carry labels. A clip loops unless stopped on a frame.
// The picture is rendered once into a cached pixmap at its drawn size.
class ArtPiece : public QGraphicsObject {
    Q_OBJECT
public:
    ArtPiece(const QString &name, QGraphicsItem *parent = nullptr);
    ~ArtPiece() override;

    QString name() const { return _name; }
    bool isClip() const;
    int totalFrames() const;
    int currentFrame() const { return _frame; }
    QString currentLabel() const;

    void gotoAndStop(int frame);
    void gotoAndStop(const QString &label);
    void gotoAndPlay(int frame);
    void play();
    void stop();
    bool isPlaying() const { return _playing; }

    // The natural size of the art in design units, and the size it is drawn at.
    QSizeF naturalSize() const;
    QSizeF size() const { return _size; }
    void setSize(const QSizeF &size);
    void setSize(qreal w, qreal h) { setSize(QSizeF(w, h)); }
    qreal width() const { return _size.width(); }
    qreal height() const { return _size.height(); }
    void setWidth(qreal w) { setSize(w, _size.height()); }
    void setHeight(qreal h) { setSize(_size.width(), h); }

    // Whether the piece keeps a picture of itself (the default). Large art that
    // is seldom redrawn can instead be drawn from its outlines each time it is
    // painted at a whole-pixel place and the art's own scale: the same pixels,
    // without a copy of most of the window held for it.
    void setKeepsPicture(bool keep);
    bool keepsPicture() const { return _keepsPicture; }
    // Lets go of the picture last drawn; the cache drops it too unless another
    // piece still shows it. It is drawn anew if the piece is painted again.
    void releasePicture();

    // Named text fields inside the art (CardClass: labelSuit, labelNumber).
    QGraphicsTextItem *textField(const QString &fieldName) const;

    // Draws the current frame and its visible text fields in the piece's own
    // coordinates, without a scene (for pieces drawn into a bitmap).
    void render(QPainter *painter) const;
    // The same into a transparent image of the drawn size times scale; the
    // image's top-left is the top-left of the art.
    QImage toImage(qreal scale = 1.0) const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void updateTicking();
    void setFrame(int frame);
    void advanceFrame();
    void drawFrame(QPainter *painter) const;
    bool drawDirect(QPainter *painter, qreal ratio) const;
    QString _name;
    bool _keepsPicture = true;
    int _frame = 1;
    bool _playing = false;
    int _tickerId = 0;
    int _ticks = 0;
    QSizeF _size;
    QPointF _origin; // top-left of the art relative to the item's origin
    QList<QGraphicsTextItem *> _fields;
    // The last pixmap drawn, kept so a repaint at the same size skips the cache lookup.
    mutable QPixmap _pixmap;
    mutable int _pixmapFrame = 0;
    mutable qreal _pixmapRatio = 0;
};
