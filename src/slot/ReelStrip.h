#pragma once

#include <QGraphicsObject>

// One reel: a strip of cells, one frame of a clip each, that wraps around. Its
// offset is how far the strip's top lies below the reel's zero line; the
// content repeats every length() units, so any offset shows a whole strip.
class ReelStrip : public QGraphicsObject {
    Q_OBJECT
    Q_PROPERTY(qreal offset READ offset WRITE setOffset)
public:
    static constexpr qreal CELL_WIDTH = 105;
    static constexpr qreal CELL_HEIGHT = 122;

    // Cell i shows frame i + 1 of the clip.
    ReelStrip(const QString &clipName, int cells, QGraphicsItem *parent = nullptr);

    int cells() const { return _cells; }
    qreal length() const { return _cells * CELL_HEIGHT; }
    qreal offset() const { return _offset; }
    void setOffset(qreal offset);

    // The offset at which the reel shows a value, (1 - value) cells wrapped
    // into 1..length(): any integer is a valid position (value modulo cells).
    static qreal stopOffset(qint64 value, int cells);
    qreal stopOffset(qint64 value) const { return stopOffset(value, _cells); }
    // The value in the middle of the window at the current offset.
    int shownValue() const;

    QRectF boundingRect() const override { return QRectF(); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

private:
    int _cells;
    qreal _offset = 0;
    QGraphicsObject *_content = nullptr; // the strip twice, one length apart
};
