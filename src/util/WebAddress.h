#pragma once

#include <QString>

// Addresses that come from outside or from settings are opened or loaded only
// when they are http or https addresses with a host.
class WebAddress {
public:
    static bool isWebAddress(const QString &address);
};
