/*
 * Gets a picture in two steps: a post with the user name brings back an address, which then goes
 * to the picture loader together with the caller's handler.
 */
#include "game/joc/components/UserPictureRequest.h"

#include "util/BuildSettings.h"
#include "util/PictureLoader.h"
#include "util/Util.h"
#include "util/WebClient.h"

bool UserPictureRequest::isPictureAddress(const QString &reply) {
    return Util::isWebAddress(reply);
}

void UserPictureRequest::load(const QString &userName, QObject *receiver,
                              std::function<void(const QPixmap &)> loaded) {
    // The callback holds its own copy of the handler for when the reply comes. The picture is
    // asked for at 70 x 70 regardless of its proportions.
    WebClient::instance().post(BuildSettings::siteAddress(QStringLiteral("/mobile/get-user-picture")),
                               {{QStringLiteral("userName"), userName}}, receiver,
                               [receiver, loaded](bool ok, const QString &reply) {
                                   // The reply is taken whole, as the site sent it.
                                   if (ok)
                                       PictureLoader::load(reply, receiver, loaded, QSizeF(70, 70),
                                                           Qt::IgnoreAspectRatio);
                               });
}
