#pragma once

#include <QObject>
#include <QPixmap>
#include <functional>

// A player's picture: the site names its address, then the picture is loaded
// from there. Any failure is silent: the handler is simply never called.
class UserPictureRequest {
public:
    static void load(const QString &userName, QObject *receiver, std::function<void(const QPixmap &)> loaded);
    // Only http and https addresses are loaded: the reply comes from outside.
    static bool isPictureAddress(const QString &reply);
};
