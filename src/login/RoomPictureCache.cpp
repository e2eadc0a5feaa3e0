/*
 * Answers a picture request from memory when it can, and otherwise queues the caller behind a
 * single fetch per address whose result serves the whole queue.
 */
#include "login/RoomPictureCache.h"

#include "util/PictureLoader.h"
#include "util/WebClient.h"

void RoomPictureCache::request(const QString &address, QObject *receiver, Show show) {
    const auto loaded = _loaded.constFind(address);
    if (loaded != _loaded.constEnd()) {
        show(*loaded);
        return;
    }
    const auto waiting = _waiting.find(address);
    if (waiting != _waiting.end()) {
        waiting->append({receiver, std::move(show)});
        return;
    }
    _waiting.insert(address, {{receiver, std::move(show)}});
    WebClient::instance().getBytes(address, this, [this, address](bool ok, const QByteArray &bytes) {
        // Taken out before the result is looked at, so a failed address is free to be requested
        // again.
        const QList<Waiter> waiters = _waiting.take(address);
        const QPixmap picture = ok ? PictureLoader::decode(bytes) : QPixmap();
        if (picture.isNull()) return;
        _loaded.insert(address, picture);
        // The QPointer of a receiver deleted meanwhile is null, and its callback is skipped.
        for (const Waiter &waiter : waiters)
            if (waiter.receiver) waiter.show(picture);
    });
}
