/*
 * Sends a screen's requests to the site and hands the reply text back. POST and GET meet in track,
 * whose completion lets go of the busy hold first, then drops the result if the screen is
 * destroyed or cleaned up, turns a failure into "checkConnection", and otherwise calls the
 * handler.
 */
#include "login/SiteScreen.h"

#include "quarlixPoker.h"
#include "util/ArtPiece.h"
#include "util/BuildSettings.h"
#include "util/WebClient.h"

#include <QPointer>

SiteScreen::SiteScreen(QGraphicsItem *parent) : BaseWindow(parent) {}

void SiteScreen::cleanUp() {
    _cleanedUp = true;
}

void SiteScreen::sitePost(const QString &path, const FormFields &fields, bool busy, ReplyHandler handler) {
    track(true, path, fields, busy, std::move(handler));
}

void SiteScreen::siteGet(const QString &path, const FormFields &query, bool busy, ReplyHandler handler) {
    track(false, path, query, busy, std::move(handler));
}

void SiteScreen::track(bool post, const QString &path, const FormFields &fields, bool busy,
                       ReplyHandler handler) {
    // The completion can outlive the screen, hence the guarded pointer; the hold is captured too,
    // and stays null for a request that isn't busy.
    QPointer<SiteScreen> self(this);
    const std::shared_ptr<BusyHold> hold = busy ? quarlixPoker::holdBusy() : nullptr;
    auto done = [self, hold, handler = std::move(handler)](bool ok, const QString &text) {
        if (hold) hold->release();
        if (!self || self->_cleanedUp) return;
        if (!ok) {
            self->sendGameData(QStringLiteral("checkConnection"));
            return;
        }
        // Handlers that capture a bare this rely on the check of self above.
        handler(text);
    };
    const QString address = BuildSettings::siteAddress(path);
    if (post)
        WebClient::instance().post(address, fields, nullptr, std::move(done));
    else
        WebClient::instance().get(address, fields, nullptr, std::move(done));
}
