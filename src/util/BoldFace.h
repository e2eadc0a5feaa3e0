#pragma once

#include <QByteArray>

// Derives a heavier bold from a TrueType bold whose outlines carry only the
// ink of the regular face. Every simple outline is grown outward (stems by
// strengthX, horizontal bars by strengthY, in em units) while the advance
// widths, kerning and every other table stay as they are, so text set in the
// derived face takes exactly the room the bold face gives it.
class BoldFace {
public:
    // The derived font file, or `ttf` itself when it cannot be read.
    static QByteArray embolden(const QByteArray &ttf, double strengthX, double strengthY);
};
