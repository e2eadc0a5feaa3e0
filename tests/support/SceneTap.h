/*
 * Builds left-button mouse events by hand and delivers them straight to a scene, so a test needs
 * no view or window. Presses and releases share one sender, and a tap is the two in turn at one
 * point. Delivery is synchronous, so the scene has handled each event when the call returns.
 */
#pragma once

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

// Left-button presses and releases sent through a scene at a scene position.
namespace SceneTap {
inline void send(QGraphicsScene &scene, QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    event.setScreenPos(at.toPoint());
    event.setLastScenePos(at);
    event.setLastScreenPos(at.toPoint());
    event.setButton(Qt::LeftButton);
    // The buttons held once the event has happened: left for a press, none for a release.
    event.setButtons(buttons);
    event.setButtonDownScenePos(Qt::LeftButton, at);
    event.setButtonDownScreenPos(Qt::LeftButton, at.toPoint());
    event.setAccepted(false);
    QCoreApplication::sendEvent(&scene, &event);
}
inline void press(QGraphicsScene &scene, QPointF at) {
    send(scene, QEvent::GraphicsSceneMousePress, at, Qt::LeftButton);
}
inline void release(QGraphicsScene &scene, QPointF at) {
    send(scene, QEvent::GraphicsSceneMouseRelease, at, Qt::NoButton);
}
inline void tap(QGraphicsScene &scene, QPointF at) {
    press(scene, at);
    release(scene, at);
}
// The middle of an item, in scene coordinates.
inline QPointF centreOf(const QGraphicsItem *item) {
    return item->mapToScene(item->shape().boundingRect().center());
}
} // namespace SceneTap
