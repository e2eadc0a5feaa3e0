#pragma once

#include "util/BaseWindow.h"
#include "util/FormEncoder.h"

#include <functional>

// A screen that asks the site for what it shows. A reply that comes after
// cleanUp (or after the screen is gone) still hides the busy indicator it
// showed, and reaches nothing else.
class SiteScreen : public BaseWindow {
    Q_OBJECT
public:
    explicit SiteScreen(QGraphicsItem *parent = nullptr);

    void cleanUp() override;
    bool isCleanedUp() const { return _cleanedUp; }

protected:
    using ReplyHandler = std::function<void(const QString &reply)>;
    // A form POST or a GET of a site path. An input/output error raises
    // "checkConnection" and leaves the busy indicator as it is; a reply hides
    // it (when it was shown for this request) and then goes to the handler.
    void sitePost(const QString &path, const FormFields &fields, bool busy, ReplyHandler handler);
    void siteGet(const QString &path, const FormFields &query, bool busy, ReplyHandler handler);

private:
    void track(bool post, const QString &path, const FormFields &fields, bool busy, ReplyHandler handler);

    bool _cleanedUp = false;
};
