#include "util/XmlDoc.h"

XmlDoc::XmlDoc(const QString &text) {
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
