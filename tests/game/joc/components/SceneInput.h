#pragma once

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

// Pointer input sent straight to a scene, without a view: scene positions for
// hit-testing, and a screen position for controls that read the device pixels.
namespace SceneInput {

inline void send(QGraphicsScene *scene, QEvent::Type type, QPointF scenePos, QPointF screenPos,
                 Qt::MouseButtons buttons) {
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(scenePos);
    event.setScreenPos(screenPos.toPoint());
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(buttons);
    event.setButtonDownScenePos(Qt::LeftButton, scenePos);
    event.setButtonDownScreenPos(Qt::LeftButton, screenPos.toPoint());
    event.setAccepted(false);
    QCoreApplication::sendEvent(scene, &event);
}

inline void press(QGraphicsScene *scene, QPointF at, QPointF screen) {
    send(scene, QEvent::GraphicsSceneMousePress, at, screen, Qt::LeftButton);
}
inline void move(QGraphicsScene *scene, QPointF at, QPointF screen) {
    send(scene, QEvent::GraphicsSceneMouseMove, at, screen, Qt::LeftButton);
}
inline void release(QGraphicsScene *scene, QPointF at, QPointF screen) {
    send(scene, QEvent::GraphicsSceneMouseRelease, at, screen, Qt::NoButton);
}
inline void tap(QGraphicsScene *scene, QPointF at) {
    press(scene, at, at);
    release(scene, at, at);
}

} // namespace SceneInput
