#pragma once

#include "util/BaseWindow.h"

class ArtPiece;
class CustomButton;
class TextLabel;
class HitArea;

// The raise slider: a thumb along a track, with "_" and "+" to move it by one
// pixel. Linear for maxima up to 2000; above that fine steps near the minimum
// and a linear tail up to the maximum.
class CustomDragger : public BaseWindow {
    Q_OBJECT
public:
    enum Mode { Disabled, Fixed, Live };
    static constexpr qreal Travel = 250; // the thumb's left edge moves 0..250
    static constexpr qreal TrackX = 30;  // left end of the track inside the slider
    static constexpr qreal TrackY = 24;
    static constexpr qreal Width = 360;

    explicit CustomDragger(QGraphicsItem *parent = nullptr);

    void enableDragger(int max, int min);
    void disableDragger();
    int dragValue() const { return _dragValue; }
    void setDragValue(int value);
    void updateLang() override;
    void cleanUp() override;

    Mode mode() const { return _mode; }
    qreal thumbPosition() const { return _position; }
    QString valueText() const;
    bool isThumbEnabled() const;
    int maxValue() const { return _maxValue; }
    int minimValue() const { return _minimValue; }

    // "+" and "_": one pixel right or left.
    void stepUp();
    void stepDown();

    // The value at a thumb position in a live range, held to the maximum.
    static int valueAt(qreal p, int max, int min);
    // Where the thumb goes for a value; 0 when there is nothing to place.
    static qreal positionFor(int value, int max, int min);

    QRectF boundingRect() const override { return QRectF(0, 0, Width, 60); }

protected:
    void build() override;
    bool sceneEventFilter(QGraphicsItem *watched, QEvent *event) override;

private:
    void moveThumbTo(qreal p);
    void recompute();
    void showValue(int value);
    void placeThumb();

    int _dragValue = 1;
    int _maxValue = 0;
    int _minimValue = 1;
    qreal _offsetX = 0;
    qreal _position = 0;
    Mode _mode = Disabled;
    bool _dragging = false;
    QString _valueText = QStringLiteral("0");

    TextLabel *_caption = nullptr;
    TextLabel *_valueLabel = nullptr;
    ArtPiece *_track = nullptr;
    CustomButton *_thumb = nullptr;
    TextLabel *_minusLabel = nullptr;
    TextLabel *_plusLabel = nullptr;
    HitArea *_minus = nullptr;
    HitArea *_plus = nullptr;
};
