/*
 * Animates one property of an object and starts at once, inside a sequential group when there is a
 * delay.
 */
#include "util/Tween.h"

#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

QAbstractAnimation *Tween::to(QObject *target, const QByteArray &property, const QVariant &end, int durationMs,
                              QEasingCurve easing, int delayMs, std::function<void()> done) {
    auto *move = new QPropertyAnimation(target, property);
    // With no start value set, the move begins from the property's value when the move itself
    // starts, after the pause.
    move->setEndValue(end);
    move->setDuration(qMax(0, durationMs));
    move->setEasingCurve(easing);
    QAbstractAnimation *animation = move;
    if (delayMs > 0) {
        auto *group = new QSequentialAnimationGroup(target);
        group->addPause(delayMs);
        group->addAnimation(move);
        animation = group;
    } else {
        move->setParent(target);
    }
    // Connected before the start, since a zero-length move can finish inside it.
    if (done) QObject::connect(animation, &QAbstractAnimation::finished, target, done);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}
