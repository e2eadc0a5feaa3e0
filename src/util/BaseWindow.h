#pragma once

#include "GameEvent.h"

#include <QGraphicsObject>

// A container of the display tree: paints nothing itself, builds its children
// the first time it lands in a scene, and raises GameEvents to its owner.
// The virtuals are the operations an owner may call; each screen overrides the
// ones its contract names.
class BaseWindow : public QGraphicsObject {
    Q_OBJECT
public:
    explicit BaseWindow(QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override { return QRectF(); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

    bool isBuilt() const { return _built; }
    // Builds now if the item is in a scene and has not been built yet. An item
    // made with a parent already in a scene is built on the next turn of the
    // event loop (Qt reports that scene change before the object is complete);
    // this lets an owner build it at once.
    void ensureBuilt();

    virtual void cleanUp() {}
    virtual void updateLang() {}
    virtual void closeConnections() {}
    virtual void activeChanged() {}
    virtual void loadRooms() {}
    virtual void setAdVisibility(bool) {}
    virtual void checkIfFeedLoaded() {}
    virtual void onPlayButtonClick() {}
    virtual void guestToFacebook() {}
    // Logout: the login screen empties its password and captcha inputs.
    virtual void clearSecretInputs() {}

signals:
    void gameEvent(const GameEvent &event);

protected:
    // Runs once, when the item is first added to a scene.
    virtual void build() {}
    void sendGameData(const QString &line) { emit gameEvent(GameEvent(GameEvent::Game_Data, line)); }
    void sendSendData(const QString &line) { emit gameEvent(GameEvent(GameEvent::Send_Data, line)); }
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    bool _built = false;
};
