#pragma once

#include <QObject>
#include <QPixmap>
#include <functional>

// Pictures named by an address. Only web addresses are loaded (Util::isWebAddress);
// any failure is silent: the handler is simply not called.
class PictureLoader {
public:
    // The reply reaches nobody once the receiver is gone.
    static void load(const QString &address, QObject *receiver, std::function<void(const QPixmap &)> loaded);
};
