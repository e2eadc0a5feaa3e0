#include "lobby/partide/TableOptions.h"

namespace partide {

TableOptions TableOptions::fromWords(const QStringList &words) {
    auto word = [&words](int i) -> ServerNumber::Word {
        if (i < words.size()) return words.at(i);
        return std::nullopt;
    };
    return {word(1), word(2), word(3), word(4), word(5)};
}

} // namespace partide
