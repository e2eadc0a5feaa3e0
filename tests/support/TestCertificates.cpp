/*
 * Runs the openssl command in a temporary folder to make keys and certificates, then reads the
 * server's pair back as Qt SSL objects. make() has to succeed before the files are used, and its
 * commands run in a fixed order: signing needs the authority's key and the server's request
 * already on disk.
 */
#include "support/TestCertificates.h"

#include <QFile>
#include <QProcess>

namespace {
// An unreadable file gives an empty array, from which Qt builds a null certificate or key.
QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

bool TestCertificates::run(const QStringList &arguments) {
    QProcess openssl;
    openssl.setWorkingDirectory(_dir.path());
    openssl.start(QStringLiteral("openssl"), arguments);
    // Also covers a program that cannot be started: waitForFinished() then returns false, and the
    // stderr part of the message is empty.
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0) {
        _error = QStringLiteral("openssl %1: %2")
                     .arg(arguments.join(' '), QString::fromLocal8Bit(openssl.readAllStandardError()));
        return false;
    }
    return true;
}

bool TestCertificates::makeAuthority(const QString &name, const QString &commonName) {
    return run({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                "-keyout", name + ".key", "-out", name + ".pem", "-days", "2", "-subj", "/CN=" + commonName,
                "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                "keyUsage=critical,keyCertSign,cRLSign"});
}

bool TestCertificates::make() {
    if (!_dir.isValid()) {
        _error = QStringLiteral("no temporary folder");
        return false;
    }
    QFile extensions(path(QStringLiteral("server.ext")));
    if (!extensions.open(QIODevice::WriteOnly)) return false;
    // Passed to the signing command with -extfile; the IP entry lets a client match the
    // certificate to the address 127.0.0.1.
    extensions.write("basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\n"
                     "extendedKeyUsage=serverAuth\nsubjectAltName=IP:127.0.0.1\n");
    extensions.close();
    return makeAuthority("ca", "Test authority") && makeAuthority("other-ca", "Other authority") &&
           run({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1"}) &&
           run({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                "-out", "server.pem", "-days", "2", "-extfile", "server.ext"});
}

QSslCertificate TestCertificates::serverCertificate() const {
    return QSslCertificate(readAll(path(QStringLiteral("server.pem"))), QSsl::Pem);
}

QSslKey TestCertificates::serverKey() const {
    return QSslKey(readAll(path(QStringLiteral("server.key"))), QSsl::Ec, QSsl::Pem);
}
