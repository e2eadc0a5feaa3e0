#pragma once

#include <QObject>

// One banner at the bottom centre of the screen and one interstitial.
class AdService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isSupported() const = 0;
    virtual void setUnits(const QString &bannerUnit, const QString &interstitialUnit) = 0;
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void loadInterstitial() = 0;
    virtual void showInterstitial() = 0;
signals:
    void bannerArrived();
    void interstitialArrived();
};
