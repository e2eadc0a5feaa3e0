#pragma once

#include "TestWaits.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A port on 127.0.0.1 where a connect is neither made nor refused: the socket
// listens with a queue of one, never accepts, and a first client fills the
// queue, so the system drops every later connect request unanswered.
class StalledListener {
public:
    StalledListener() {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (_fd < 0 || ::bind(_fd, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
            ::listen(_fd, 0) != 0 || ::getsockname(_fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        _port = ntohs(address.sin_port);
        _filler.connectToHost(QHostAddress::LocalHost, _port);
        if (!_filler.waitForConnected(GENEROUS_WAIT_MS)) _port = 0;
    }
    ~StalledListener() {
        _filler.abort();
        if (_fd >= 0) ::close(_fd);
    }
    StalledListener(const StalledListener &) = delete;
    StalledListener &operator=(const StalledListener &) = delete;

    // 0 when the port could not be set up.
    quint16 port() const { return _port; }

private:
    int _fd = -1;
    quint16 _port = 0;
    QTcpSocket _filler;
};
