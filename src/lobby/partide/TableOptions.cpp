/*
 * Fills a table's options from a server line, passing over its word 0.
 */
#include "lobby/partide/TableOptions.h"

namespace partide {

TableOptions TableOptions::fromWords(const QStringList &words) {
    auto word = [&words](qsizetype i) { return ServerNumber::wordAt(words, i); };
    return {word(1), word(2), word(3), word(4), word(5)};
}

} // namespace partide
