#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>

// The two embedded faces. The names the screens use, "Tahoma_Regular" and
// "Tahoma_Bold", map here to the one family "Tahoma", regular and bold: Qt
// cannot register a font under another family name.
class Fonts {
public:
    static inline const QString Regular = QStringLiteral("Tahoma_Regular");
    static inline const QString Bold = QStringLiteral("Tahoma_Bold");

    // Registers the faces from the resources; safe to call more than once.
    static bool registerFonts();
    // A font of the given name at a size in design pixels.
    static QFont font(const QString &name, qreal pixelSize, bool bold = false);
    static QString family();

    // How much the bold face's strokes are grown, in em: stems and bars.
    static constexpr double BoldStemGrowth = 0.06;
    static constexpr double BoldBarGrowth = 0.03;
    // The bold face as registered: the shipped bold file with heavier strokes.
    static QByteArray boldFaceData();
};
