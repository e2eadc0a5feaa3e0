#pragma once

#include <QtGlobal>

// The run's millisecond clock: milliseconds since its first use, never going back.
class RuntimeClock {
public:
    static qint64 now();
};
