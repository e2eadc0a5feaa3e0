#pragma once

#include "LineSink.h"

#include <QStringList>

// A person at a stand-in table or lobby, as the tests see him: the lines sent to him.
struct RecordingSink : LineSink {
    QStringList lines;
    bool closed = false;
    void sendLine(const QString &line) override { lines.append(line); }
    void closeAfter(const QString &line) override {
        lines.append(line);
        closed = true;
    }
    void close() override { closed = true; }
};
