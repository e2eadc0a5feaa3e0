#include "ProcessFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {
// Made while static objects are built, before the application object and
// before anything asks for a standard path.
struct Home {
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/quarlix-test-XXXXXX")};
    Home() {
        if (!dir.isValid()) {
            std::fprintf(stderr, "no folder of the process's own: %s\n", qPrintable(dir.errorString()));
            std::abort();
        }
        const QString tmp = dir.filePath(QStringLiteral("tmp"));
        QDir().mkpath(tmp);
        qputenv("HOME", QFile::encodeName(dir.path()));
        qputenv("TMPDIR", QFile::encodeName(tmp));
        for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            qunsetenv(name);
    }
};

Home &home() {
    static Home h;
    return h;
}
// Built with the other static objects, so before main().
const Home &early = home();
} // namespace

QString ProcessFolder::path() {
    return home().dir.path();
}
