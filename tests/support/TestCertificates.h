#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTemporaryDir>

// Certificates made when a test runs (openssl on PATH), never stored: a test
// authority, a server certificate for 127.0.0.1 that it signed, and a second
// authority that signed nothing here.
class TestCertificates {
public:
    // Returns false (with the reason in error()) when they cannot be made.
    bool make();
    QString error() const { return _error; }

    QString caFile() const { return path(QStringLiteral("ca.pem")); }
    QString otherCaFile() const { return path(QStringLiteral("other-ca.pem")); }
    QSslCertificate serverCertificate() const;
    QSslKey serverKey() const;

private:
    QString path(const QString &name) const { return _dir.filePath(name); }
    bool run(const QStringList &arguments);
    bool makeAuthority(const QString &name, const QString &commonName);

    QTemporaryDir _dir;
    QString _error;
};
