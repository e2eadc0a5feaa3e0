#pragma once

#include <QString>
#include <optional>

namespace partide {

// What the lobby's auth reply says: the game kind, the room and the user's
// login, and the user's points as the lobby hears them. Apart from the
// table's record of the same name: both live while a table opened from the
// lobby is shown.
class GameProperties {
public:
    static inline QString _numeJoc;
    static inline QString _camera;
    static inline QString _numeUtl;
    static inline QString _id;
    static inline QString _time;
    static inline QString _hash;
    // No value until a number for the user arrives; 0 after each auth reply.
    static inline std::optional<double> _myRating = 0.0;

    // The whole auth reply: "auth ok " and an XML document. A document that
    // cannot be read leaves every field empty. Returns whether it was read.
    static bool parseXml(const QString &text);
    static bool isUser(const QString &name) { return !_numeUtl.isEmpty() && name == _numeUtl; }
};

} // namespace partide
