#pragma once

#include "util/BaseWindow.h"

#include <QPixmap>
#include <QPointer>

class QGraphicsPixmapItem;
class QGraphicsRectItem;
class RoomPictureCache;
class TextBox;

// One room of the room list: its picture, its name and its "<count>/100"
// line. A room of 100 players or more is full: its name carries the full
// text and taps do nothing. Any other tap raises "enter".
class RoomElement : public BaseWindow {
    Q_OBJECT
public:
    static constexpr int CAPACITY = 100;
    // The tile draws its box here, in its own units.
    static constexpr QRectF BOX{20, 13, 160, 110};

    // The six picture names of the build.
    static QStringList picArray();
    // Where a picture name is loaded from: the secure payment host over https.
    static QString pictureAddress(const QString &pictureName);

    RoomElement(const QString &picture, int roomId, const QString &name, int level, int usersOnline,
                QGraphicsItem *parent = nullptr);

    int getRoomId() const { return _roomId; }
    int getUersOnline() const { return _usersOnline; }
    QString getElementPicture() const { return _picture; }
    int level() const { return _level; }
    void setUsersOnline(int count);
    // Ends the tile's tap handling for good.
    void cleanup();

    // While a drag of the tile view runs, the tiles do not react.
    void setReacting(bool reacting) { _reacting = reacting; }
    bool isFull() const { return _usersOnline >= CAPACITY; }
    bool takesTaps() const { return _reacting && !_cleanedUp && !isFull(); }

    // Shows a loaded picture unscaled, centred near the top of the box.
    void showPicture(const QPixmap &picture);
    // Where the tile gets its picture, shared with the other tiles of its
    // list; set before it is built. A tile without one loads its own.
    void setPictureCache(RoomPictureCache *cache);

    // Inspection.
    TextBox *nameLine() const { return _nameLine; }
    TextBox *countLine() const { return _countLine; }
    QGraphicsPixmapItem *picture() const { return _pictureItem; }

    QRectF boundingRect() const override { return BOX; }

protected:
    void build() override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void loadPicture();
    void writeName();
    void writeCount();
    void setHover(bool hover);

    QString _picture;
    int _roomId;
    QString _name;
    int _level;
    int _usersOnline;
    bool _reacting = true;
    bool _cleanedUp = false;
    bool _pressed = false;
    bool _hover = false;
    TextBox *_nameLine = nullptr;
    TextBox *_countLine = nullptr;
    QGraphicsRectItem *_pictureArea = nullptr;
    QGraphicsPixmapItem *_pictureItem = nullptr;
    QPointer<RoomPictureCache> _pictureCache;
};
