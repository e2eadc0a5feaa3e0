#include "util/PictureLoader.h"

#include "util/Util.h"
#include "util/WebClient.h"

void PictureLoader::load(const QString &address, QObject *receiver,
                         std::function<void(const QPixmap &)> loaded) {
    if (!Util::isWebAddress(address)) return;
    WebClient::instance().getBytes(address, receiver, [loaded](bool ok, const QByteArray &bytes) {
        if (!ok) return;
        QPixmap picture;
        if (picture.loadFromData(bytes) && !picture.isNull()) loaded(picture);
    });
}
