#pragma once

#include "quarlixPoker.h"
#include "util/ArtPiece.h"
#include "util/AssetClasses.h"
#include "util/BaseWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPointer>
#include <QStringList>
#include <memory>

// One screen on a scene of its own at the screen's design size, with the
// command lines it raises recorded, a busy indicator to watch, and mouse input
// sent through the scene (the screen position given apart from the scene's).
class ScreenStage {
public:
    QGraphicsScene scene{0, 0, 800, 430};
    QStringList lines;
    std::unique_ptr<ArtPiece> busy{AssetClasses::create(QStringLiteral("Gear_Stage"))};

    ScreenStage() {
        busy->setVisible(false);
        quarlixPoker::loadAnimation = busy.get();
    }
    ~ScreenStage() {
        quarlixPoker::loadAnimation = nullptr;
        scene.clear();
    }

    // Adds the screen (built at once) and records its lines.
    template <typename Screen> Screen *add(Screen *screen) {
        QObject::connect(screen, &BaseWindow::gameEvent, &scene,
                         [this](const GameEvent &e) { lines << e.data; });
        scene.addItem(screen);
        screen->ensureBuilt();
        return screen;
    }

    void mouse(QEvent::Type type, QPointF scenePos, QPointF screenPos, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
        send(scene, type, scenePos, screenPos, button, buttons);
    }
    static void send(QGraphicsScene &scene, QEvent::Type type, QPointF scenePos, QPointF screenPos,
                     Qt::MouseButton button, Qt::MouseButtons buttons) {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(scenePos);
        event.setScreenPos(screenPos.toPoint());
        event.setLastScenePos(scenePos);
        event.setLastScreenPos(screenPos.toPoint());
        event.setButton(button);
        event.setButtons(buttons);
        if (type == QEvent::GraphicsSceneMousePress) {
            event.setButtonDownScenePos(button, scenePos);
            event.setButtonDownScreenPos(button, screenPos.toPoint());
        }
        event.setAccepted(false);
        QCoreApplication::sendEvent(&scene, &event);
    }
    void press(QPointF p) { mouse(QEvent::GraphicsSceneMousePress, p, p, Qt::LeftButton, Qt::LeftButton); }
    void move(QPointF p) { mouse(QEvent::GraphicsSceneMouseMove, p, p, Qt::NoButton, Qt::LeftButton); }
    void release(QPointF p) { mouse(QEvent::GraphicsSceneMouseRelease, p, p, Qt::LeftButton, Qt::NoButton); }
    void click(QPointF p) {
        press(p);
        release(p);
    }
    // A tap on the centre of an item of any scene.
    static void tap(const QGraphicsItem *item) {
        const QPointF p = centre(item);
        send(*item->scene(), QEvent::GraphicsSceneMousePress, p, p, Qt::LeftButton, Qt::LeftButton);
        send(*item->scene(), QEvent::GraphicsSceneMouseRelease, p, p, Qt::LeftButton, Qt::NoButton);
    }
    // The centre of an item, in scene units.
    static QPointF centre(const QGraphicsItem *item) {
        return item->mapToScene(item->boundingRect().center());
    }
    // What leaving an input sends its editor.
    static void focusOut(QObject *editor) {
        QFocusEvent event(QEvent::FocusOut, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(editor, &event);
    }
};
