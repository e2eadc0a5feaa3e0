#pragma once

#include <QString>
#include <QStringList>

// The constants of the build (cmake/Settings.cmake). Tests point the client at
// loopback fakes through setForTest; nothing else changes them at run time.
struct BuildSettings {
    QString siteUrl;
    QString paymentUrl;
    QString staticUrl;
    QString helpUrl;
    QString socketHost;
    quint16 socketPort = 4447;
    QString appUrl;
    QString facebookAppId;
    QString analyticsKey;
    QString handshakeKey;
    QString handshakeSymbols;
    QString storePublicKey;
    QString pushSender;
    QString adUnitRoom;
    QString adUnitTable;
    QString adUnitInterstitial;
    QString supportEmail;
    QStringList otherGameIds;
    QStringList staffNames;
    QStringList wordFilter;
    QStringList roomPictures;
    // A PEM file whose certificates https trusts besides the system's; empty for none.
    QString extraCaFile;

    static const BuildSettings &current();
    static BuildSettings defaults();
    // Test-only: replaces the settings for the rest of the run.
    static void setForTest(const BuildSettings &settings);

    // Address of a path on the site host ("/mobile/...").
    static QString siteAddress(const QString &path);
};
