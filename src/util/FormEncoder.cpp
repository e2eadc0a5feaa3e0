/*
 * Joins the pairs in list order with "&" between them; an empty list gives an empty body.
 */
#include "util/FormEncoder.h"

#include <QUrl>

QByteArray FormEncoder::encode(const FormFields &fields) {
    QByteArray body;
    for (const auto &[key, value] : fields) {
        if (!body.isEmpty()) body += '&';
        body += QUrl::toPercentEncoding(key);
        body += '=';
        body += QUrl::toPercentEncoding(value);
    }
    return body;
}
