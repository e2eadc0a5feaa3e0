#pragma once

#include "util/BaseWindow.h"

#include <QTimer>
#include <functional>

// The bar along the bottom of a seat that shows how much of the turn is left:
// it shrinks from full length to nothing over the table's turn time, turns from
// green through yellow to red, and raises "timeout" when the time is up.
class CustomTimer : public BaseWindow {
    Q_OBJECT
public:
    static constexpr qreal BarWidth = 120;
    static constexpr qreal BarHeight = 6;

    explicit CustomTimer(QGraphicsItem *parent = nullptr);

    void startTimer();
    void stopTimer();
    void cleanUp() override;

    bool isRunning() const { return _timer.isActive(); }
    qreal length() const { return _length; } // 1 full, 0 nothing
    QColor color() const;
    qreal red() const { return _color[0]; }
    qreal green() const { return _color[1]; }
    qreal blue() const { return _color[2]; }

    // One tick; the 30 ms timer calls it, tests may drive it with their own clock.
    void tick();
    void setClock(std::function<qint64()> clock) { _clock = std::move(clock); }

    QRectF boundingRect() const override { return QRectF(0, 0, BarWidth, BarHeight); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    void setColor(const qreal (&c)[3]);
    QTimer _timer;
    qint64 _startTime = 0;
    qreal _length = 1;
    qreal _color[3];
    std::function<qint64()> _clock;

    static constexpr qreal _colorGreen[3] = {0.19, 0.8, 0.19};
    static constexpr qreal _colorYellow[3] = {1, 0.84, 0};
    static constexpr qreal _colorRed[3] = {0.93, 0, 0};
};
