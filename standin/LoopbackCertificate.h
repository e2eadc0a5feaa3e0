#pragma once

#include <QByteArray>

// A certificate for 127.0.0.1 and localhost, made fresh for each run and
// signed by its own key, so the payment service can speak https on loopback.
// The client trusts it through the PEM file the stand-in writes.
struct LoopbackCertificate {
    QByteArray certificatePem;
    QByteArray keyPem;

    // Empty fields when OpenSSL could not make one.
    static LoopbackCertificate make();
};
