/*
 * Collects the addresses it is asked to open, launching nothing.
 */
#pragma once

#include "platform/SystemBrowser.h"

#include <QStringList>

class FakeBrowser : public SystemBrowser {
public:
    QStringList opened;
    void openUrl(const QString &address) override { opened << address; }
};
