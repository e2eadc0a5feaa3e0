#pragma once

#include "util/BaseWindow.h"
#include "util/FormEncoder.h"

#include <functional>

// A screen that asks the site for what it shows. A request that shows the
// busy indicator holds it until the request ends, also when that comes after
// cleanUp (or after the screen is gone); such a late end reaches nothing else.
class SiteScreen : public BaseWindow {
    Q_OBJECT
public:
    explicit SiteScreen(QGraphicsItem *parent = nullptr);

    void cleanUp() override;
    bool isCleanedUp() const { return _cleanedUp; }

protected:
    using ReplyHandler = std::function<void(const QString &reply)>;
    // A form POST or a GET of a site path, with `busy` holding the busy
    // indicator until the request ends. An input/output error raises
    // "checkConnection"; a reply goes to the handler.
    void sitePost(const QString &path, const FormFields &fields, bool busy, ReplyHandler handler);
    void siteGet(const QString &path, const FormFields &query, bool busy, ReplyHandler handler);

private:
    void track(bool post, const QString &path, const FormFields &fields, bool busy, ReplyHandler handler);

    bool _cleanedUp = false;
};
