#pragma once

#include <QString>

// What the table's auth reply says about the connection, read by the whole
// table: the local user's login name, the turn length and the fixed opening.
// Each table connection overwrites them with its own reply.
class GameProperties {
public:
    static inline QString _numeUtl;
    static inline QString _timeout;
    static inline QString _params;
    static inline qint32 _opening = 0;

    // The whole auth reply: "auth ok " and an XML document. Returns false and
    // changes nothing when the document cannot be read.
    static bool parseXml(const QString &text);

    // The integer that starts a text (optional sign, then digits); 0 when
    // the text does not start with one or it does not fit in 32 bits.
    static qint32 leadingInt(const QString &text);

    // A score word; NaN when it is no number, so that no one is taken for broke.
    static double readScore(const QString &word);
};
