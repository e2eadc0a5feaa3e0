#pragma once

class AdService;

// Where and when the advertisements go: one banner at the bottom centre,
// shared by the room list and the table of a user who watches without a seat,
// and an interstitial. On a device the advertising service does not support,
// the flags still follow the calls but nothing reaches the service.
class AdmobWrapper {
public:
    static inline bool _roomVisible = false;
    static inline bool _gameVisible = false;

    // The platform's one advertising service.
    static AdService &admob();

    static void initAdmob();
    static void showAdInRoom();
    static void hideAdInRoom();
    static void initAdsInGame();
    static void showAdInGame();
    static void hideAdInGame();
    static void showInterstitial();

private:
    static AdService *supported();
    static void listen(AdService &service);
    static void onBannerArrived(AdService &service);
    static void onInterstitialArrived(AdService &service);
};
