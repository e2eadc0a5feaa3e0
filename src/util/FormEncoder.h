#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

using FormFields = QList<QPair<QString, QString>>;

// application/x-www-form-urlencoded, with every key and value percent-encoded
// (so "+" travels as %2B and "&" as %26; QUrlQuery leaves "+" bare).
class FormEncoder {
public:
    static QByteArray encode(const FormFields &fields);
};
