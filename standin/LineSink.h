#pragma once

#include <QString>

// Where a lobby or a table sends the lines meant for one person: a socket
// connection, or a recorder in the tests.
class LineSink {
public:
    virtual ~LineSink() = default;
    virtual void sendLine(const QString &line) = 0;
    // Sends the line, then closes; nothing more reaches the peer.
    virtual void closeAfter(const QString &line) = 0;
    // Ends the connection at once, without a word.
    virtual void close() = 0;
};
