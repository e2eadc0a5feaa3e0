/*
 * Collects the compile-time POKER_ values into one settings object. current() hands out the
 * override stored by setForTest() if there is one, and otherwise a single object that defaults()
 * fills on first use.
 */
#include "util/BuildSettings.h"

#include "quarlix_config.h"

#include <optional>

namespace {
// Empty parts are dropped but spaces are kept: "a,, b" gives "a" and " b", and an empty value
// gives an empty list.
QStringList listSetting(const char *value) {
    return QString::fromUtf8(value).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// A function-local static exists from its first use, whatever the initialisation order of other
// files.
std::optional<BuildSettings> &overrideSlot() {
    static std::optional<BuildSettings> slot;
    return slot;
}
} // namespace

BuildSettings BuildSettings::defaults() {
    BuildSettings s;
    s.siteUrl = QStringLiteral(POKER_SITE_URL);
    s.paymentUrl = QStringLiteral(POKER_PAYMENT_URL);
    s.staticUrl = QStringLiteral(POKER_STATIC_URL);
    s.helpUrl = QStringLiteral(POKER_HELP_URL);
    s.socketHost = QStringLiteral(POKER_SOCKET_HOST);
    s.socketPort = POKER_SOCKET_PORT;
    s.appUrl = QStringLiteral(POKER_APP_URL);
    s.facebookAppId = QStringLiteral(POKER_FACEBOOK_APP_ID);
    s.analyticsKey = QStringLiteral(POKER_ANALYTICS_KEY);
    s.handshakeKey = QStringLiteral(POKER_HANDSHAKE_KEY);
    s.handshakeSymbols = QStringLiteral(POKER_HANDSHAKE_SYMBOLS);
    s.storePublicKey = QStringLiteral(POKER_STORE_PUBLIC_KEY);
    s.pushSender = QStringLiteral(POKER_PUSH_SENDER);
    s.adUnitRoom = QStringLiteral(POKER_AD_UNIT_ROOM);
    s.adUnitTable = QStringLiteral(POKER_AD_UNIT_TABLE);
    s.adUnitInterstitial = QStringLiteral(POKER_AD_UNIT_INTERSTITIAL);
    s.supportEmail = QStringLiteral(POKER_SUPPORT_EMAIL);
    s.otherGameIds = listSetting(POKER_OTHER_GAME_IDS);
    s.staffNames = listSetting(POKER_STAFF_NAMES);
    s.wordFilter = listSetting(POKER_WORD_FILTER);
    s.roomPictures = listSetting(POKER_ROOM_PICTURES);
    s.extraCaFile = QString::fromUtf8(POKER_EXTRA_CA_FILE);
    return s;
}

const BuildSettings &BuildSettings::current() {
    static const BuildSettings built = defaults();
    const auto &slot = overrideSlot();
    return slot ? *slot : built;
}

// References already taken from current() to the built-in settings do not switch to the override.
void BuildSettings::setForTest(const BuildSettings &settings) { overrideSlot() = settings; }

// Plain joining: no slash is added between the two.
QString BuildSettings::siteAddress(const QString &path) { return current().siteUrl + path; }
