#pragma once

#include <QByteArray>
#include <QString>

// Base64 over a UTF-8 step that encodes each 16-bit unit on its own: a
// character outside the basic plane becomes two three-byte sequences. The
// server speaks exactly this form, so QString::toUtf8 / fromUtf8 (four-byte
// sequences, validation) and QByteArray::fromBase64 (skips stray symbols)
// must not stand in for it.
class Base64 {
public:
    // The alphabet, with "=" (value 64) as the fill.
    static inline const QString base64chars =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=");

    static QString Encode(const QString &text);
    // Never reads past its input: a symbol outside the alphabet counts as 0,
    // a short last group is filled with "=".
    static QString Decode(const QString &text);

    static QByteArray utf8_encode(const QString &text);
    // No continuation check; a byte past the end counts as 0.
    static QString utf8_decode(const QByteArray &bytes);
};
