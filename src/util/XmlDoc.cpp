#include "util/XmlDoc.h"

#include <QXmlStreamReader>

namespace {
// Counted before a document is built: building one of many thousand levels
// holds the interface for minutes. A malformed text is left to the parse.
bool nestsTooDeep(const QString &text) {
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > XmlDoc::MAX_DEPTH) return true;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return false;
}
} // namespace

XmlDoc::XmlDoc(const QString &text) {
    if (nestsTooDeep(text)) return;
    _valid = static_cast<bool>(_doc.setContent(text)) && !_doc.documentElement().isNull();
}

QString XmlDoc::childText(const QDomElement &parent, const QString &childName) {
    if (parent.isNull()) return QString();
    return parent.firstChildElement(childName).text();
}

QList<QDomElement> XmlDoc::children(const QDomElement &parent, const QString &childName) {
    QList<QDomElement> list;
    if (parent.isNull()) return list;
    for (QDomElement e = parent.firstChildElement(childName); !e.isNull(); e = e.nextSiblingElement(childName))
        list.append(e);
    return list;
}
