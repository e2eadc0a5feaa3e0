// Writes the bold face the application registers: the shipped bold file, whose
// outlines carry only the regular face's ink, with its strokes grown by
// BoldFace. The build runs it once, so no start of the application pays for it.
// Usage: quarlix-grow-bold <bold.ttf> <grown.ttf>
#include "util/BoldFace.h"
#include "util/Fonts.h"

#include <QFile>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char *argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <bold.ttf> <grown.ttf>\n", argv[0]);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot open %s\n", argv[0], argv[1]);
        return 1;
    }
    const QByteArray ttf = in.readAll();
    const QByteArray grown = BoldFace::embolden(ttf, Fonts::BoldStemGrowth, Fonts::BoldBarGrowth);
    if (grown == ttf) {
        std::fprintf(stderr, "%s: %s is not a TrueType file it can read\n", argv[0], argv[1]);
        return 1;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(grown) != grown.size() || !out.commit()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
