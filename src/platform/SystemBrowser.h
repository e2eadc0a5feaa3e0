/*
 * Abstract interface through which callers have an address opened, given as text.
 */
#pragma once

#include <QString>

class SystemBrowser {
public:
    virtual ~SystemBrowser() = default;
    virtual void openUrl(const QString &address) = 0;
};
