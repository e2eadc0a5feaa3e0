#pragma once

#include <QString>

// What the table's auth reply says about the user and the table, read by the
// whole table for the rest of the connection.
class GameProperties {
public:
    static inline QString _numeUtl;  // the user's login name
    static inline QString _timeout;  // seconds per turn, as text
    static inline QString _params;   // table parameters; the first word is the fixed opening
    static inline int _opening = 0;
};
