/*
 * Declares the browser service that Platform returns when none is installed.
 */
#pragma once

#include "platform/SystemBrowser.h"

class DesktopBrowser : public SystemBrowser {
public:
    void openUrl(const QString &address) override;
};
