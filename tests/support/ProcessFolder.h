#pragma once

#include <QString>

// A folder of this process alone, made before main() and removed at its end:
// the home (so the stored record of test mode) and the temporary files of
// every test program live in it, so that copies of the suite running at once
// never share a file.
class ProcessFolder {
public:
    static QString path();
};
