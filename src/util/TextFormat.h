#pragma once

#include "util/Fonts.h"

#include <QColor>
#include <QFont>
#include <QString>

// A text format: one of the two font names, a size in design pixels, a colour
// and a bold flag.
struct TextFormat {
    QString font = Fonts::Regular;
    qreal size = 12;
    QColor color = Qt::black;
    bool bold = false;
    Qt::Alignment align = Qt::AlignLeft;

    TextFormat() = default;
    TextFormat(const QString &fontName, qreal pixelSize, QColor colour, bool isBold = false)
        : font(fontName), size(pixelSize), color(colour), bold(isBold) {}

    QFont qfont() const { return Fonts::font(font, size, bold); }
    bool isBold() const { return bold || font == Fonts::Bold; }

    bool operator==(const TextFormat &other) const {
        return font == other.font && size == other.size && color == other.color && bold == other.bold &&
               align == other.align;
    }
    bool operator!=(const TextFormat &other) const { return !(*this == other); }
};
