#pragma once

#include <QString>

// The guest handshake's cipher with the key and symbol table shared with the
// client (the library's Util::encrypt and Util::decrypt).
class GuestCipher {
public:
    // An empty symbol table keeps the one the build was made with.
    GuestCipher(const QString &key, const QString &symbols);
    // A key and a full table of 66 distinct symbols are set.
    bool ready() const { return _ready; }
    QString encrypt(const QString &text) const;
    // "false" for data not enciphered with this key and table.
    QString decrypt(const QString &data) const;

private:
    QString _key;
    bool _ready = false;
};
