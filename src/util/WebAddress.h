#pragma once

#include <QString>

// Addresses that come from outside (news links, pictures named by a reply):
// only a well-formed http or https address with a host is ever opened or
// loaded, so a link cannot reach local files, other schemes or the app itself.
class WebAddress {
public:
    static bool isWebAddress(const QString &address);
    // The text percent-encoded so that it stays inside one path segment.
    static QString pathSegment(const QString &text);
};
