/*
 * Reads the auth reply into static fields that the lobby code shares, such as the login that
 * isUser compares names with.
 */
#include "lobby/partide/GameProperties.h"

#include "util/XmlDoc.h"

namespace partide {

bool GameProperties::parseXml(const QString &text) {
    // Skips the eight characters of "auth ok "; what follows, from index 8 on, has to be the XML.
    const XmlDoc doc(text.mid(8));
    const QDomElement root = doc.isValid() ? doc.root() : QDomElement();
    const QDomElement where = root.firstChildElement(QStringLiteral("where"));
    const QDomElement identity = root.firstChildElement(QStringLiteral("identity"));
    auto read = [](const QDomElement &parent, const char *name) {
        return XmlDoc::childText(parent, QString::fromLatin1(name)).trimmed();
    };
    _numeJoc = read(where, "game");
    _camera = read(where, "room");
    _numeUtl = read(identity, "login");
    _id = read(identity, "id");
    _time = read(identity, "time");
    _hash = read(identity, "hash");
    _myRating = 0.0;
    return doc.isValid();
}

} // namespace partide
