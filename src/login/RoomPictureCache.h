#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <functional>

// The room pictures of one room list: each address is fetched and decoded
// once, however many tiles show it. A tile that asks while the picture loads
// waits on that one request. A failed load is not kept, so a tile built later
// asks again.
class RoomPictureCache : public QObject {
    Q_OBJECT
public:
    using Show = std::function<void(const QPixmap &)>;

    explicit RoomPictureCache(QObject *parent = nullptr) : QObject(parent) {}

    // Calls `show` with the picture once it is there (at once if it already
    // is), while the receiver lives; a failed load calls nothing.
    void request(const QString &address, QObject *receiver, Show show);
    bool isLoading(const QString &address) const { return _waiting.contains(address); }

private:
    struct Waiter {
        QPointer<QObject> receiver;
        Show show;
    };
    QHash<QString, QPixmap> _loaded;
    QHash<QString, QList<Waiter>> _waiting;
};
