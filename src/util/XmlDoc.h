#pragma once

#include <QDomDocument>
#include <QList>
#include <QString>

// A reply read as XML: the root's name is ignored, children are taken by name
// and a missing element reads as "". A text whose elements nest deeper than
// MAX_DEPTH is no document. Every XML reply is read here.
class XmlDoc {
public:
    static constexpr int MAX_DEPTH = 64;

    explicit XmlDoc(const QString &text);
    bool isValid() const { return _valid; }
    QDomElement root() const { return _doc.documentElement(); }
    QString text(const QString &childName) const { return childText(root(), childName); }

    static QString childText(const QDomElement &parent, const QString &childName);
    static QList<QDomElement> children(const QDomElement &parent, const QString &childName);

private:
    QDomDocument _doc;
    bool _valid = false;
};
