/*
 * Runs a countdown that is measured against a clock rather than by counting ticks, so late or lost
 * ticks do not stretch the turn. startTimer() notes the start time, tick() derives the bar's
 * length and colour from the time gone by, and paint() draws them. At the end the bar hides itself
 * and raises its event once.
 */
#include "game/joc/components/CustomTimer.h"

#include "game/joc/GameProperties.h"

#include <QPainter>

#include "util/RuntimeClock.h"

CustomTimer::CustomTimer(QGraphicsItem *parent) : BaseWindow(parent), _clock(&RuntimeClock::now) {
    // paint() is called only while this flag is off.
    setFlag(ItemHasNoContents, false);
    setColor(_colorGreen);
    _timer.setInterval(30);
    connect(&_timer, &QTimer::timeout, this, &CustomTimer::tick);
}

void CustomTimer::startTimer() {
    _startTime = _clock();
    _length = 1;
    setColor(_colorGreen);
    _timer.start();
    show();
    update();
}

void CustomTimer::stopTimer() {
    _timer.stop();
    hide();
}

void CustomTimer::cleanUp() {
    _timer.stop();
    disconnect(&_timer, nullptr, this, nullptr);
}

QColor CustomTimer::color() const {
    return QColor::fromRgbF(_color[0], _color[1], _color[2]);
}

void CustomTimer::setColor(const qreal (&c)[3]) {
    for (int i = 0; i < 3; ++i)
        _color[i] = c[i];
}

void CustomTimer::tick() {
    if (!_timer.isActive()) return; // a tick after stopTimer is not delivered
    const int turn = GameProperties::leadingInt(GameProperties::_timeout);
    const qreal elapsed = qreal(_clock() - _startTime) / 1000.0;
    if (turn <= 0 || turn - elapsed <= 0) {
        // A turn time of nothing runs out at once; no division by it.
        _length = 0;
        // Stopped before the event goes out, so a listener that starts the timer again is not
        // undone.
        stopTimer();
        sendGameData(QStringLiteral("timeout"));
        return;
    }
    const qreal f = elapsed / turn;
    _length = qBound<qreal>(0, 1 - f, 1);
    // At 6 s of a 20 s turn f is 0.3, so the bar is 0.7 long and the colour halfway from green to
    // yellow. Between the two fades the last colour stays.
    if (f >= 0.2 && f <= 0.4) {
        const qreal k = (f - 0.2) / 0.2;
        for (int i = 0; i < 3; ++i)
            _color[i] = _colorGreen[i] + k * (_colorYellow[i] - _colorGreen[i]);
    } else if (f >= 0.6 && f <= 0.8) {
        const qreal k = (f - 0.6) / 0.2;
        for (int i = 0; i < 3; ++i)
            _color[i] = _colorYellow[i] + k * (_colorRed[i] - _colorYellow[i]);
    }
    update();
}

void CustomTimer::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) {
    const qreal w = BarWidth * _length;
    if (w <= 0) return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color());
    // Scaled from its left end: the curved ends shrink with the bar.
    painter->save();
    painter->scale(_length, 1);
    painter->drawRoundedRect(QRectF(0, 0, BarWidth, BarHeight), BarHeight / 2, BarHeight / 2);
    painter->restore();
}
