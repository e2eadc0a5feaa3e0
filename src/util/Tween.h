#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QVariant>
#include <functional>

class QAbstractAnimation;

// One-line tweens: "move this to x over 300 ms after a delay, then call that".
// The animation belongs to the target and deletes itself when it stops.
class Tween {
public:
    static QAbstractAnimation *to(QObject *target, const QByteArray &property, const QVariant &end, int durationMs,
                                  QEasingCurve easing = QEasingCurve::Linear, int delayMs = 0,
                                  std::function<void()> done = {});
};
