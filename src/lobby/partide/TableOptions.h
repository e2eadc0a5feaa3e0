#pragma once

#include "lobby/partide/ServerNumber.h"

#include <QStringList>

namespace partide {

// The five options of one table as the server words carried them; a word the
// line did not have stays absent.
struct TableOptions {
    ServerNumber::Word nr;
    ServerNumber::Word tp;
    ServerNumber::Word tm;
    ServerNumber::Word rtd;
    ServerNumber::Word extra;

    // Words 1 to 5 of a server line cut at single blanks.
    static TableOptions fromWords(const QStringList &words);
    // An absent word written into a command line.
    static QString text(const ServerNumber::Word &word) { return word.value_or(QString()); }
    std::optional<qint64> number() const { return ServerNumber::leadingInt(nr); }
};

} // namespace partide
