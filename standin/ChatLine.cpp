/*
 * Control characters become spaces before the trim, so line breaks at the ends vanish.
 */
#include "ChatLine.h"

QString ChatLine::clean(QString text) {
    for (QChar &ch : text)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F) ch = QLatin1Char(' ');
    return text.trimmed().left(MAX_LENGTH);
}
