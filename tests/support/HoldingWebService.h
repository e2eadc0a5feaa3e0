#pragma once

#include "FakeWebService.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QStringList>
#include <vector>

// The fake site, keeping the replies to the paths named (empty, status 200)
// until they are let go: a request stays out as long as a test needs.
class HoldingWebService : public FakeWebService {
public:
    using FakeWebService::FakeWebService;
    QStringList heldPaths;
    // Requests to held paths that have arrived and wait for their reply.
    int held() const { return int(_held.size()); }
    void letGo() {
        for (QHttpServerResponder &r : _held)
            r.write(QByteArray(), "text/plain", QHttpServerResponder::StatusCode::Ok);
        _held.clear();
    }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override {
        if (!heldPaths.contains(request.url().path())) return FakeWebService::handleRequest(request, socket);
        _held.push_back(makeResponder(request, socket));
        return true;
    }

private:
    std::vector<QHttpServerResponder> _held;
};
