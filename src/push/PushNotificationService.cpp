/*
 * Registers the device for push messages, posts its token, and reads or flips the notification
 * status kept by the web service. In initialize() a token stored for the running app version is
 * posted directly; otherwise registration is requested, and the token arrives later by signal, is
 * stored and then posted. The two status requests share one callback and one cached status, and
 * the toggle works out what to ask for from that cached value.
 */
#include "push/PushNotificationService.h"

#include "platform/Platform.h"
#include "platform/PushService.h"
#include "quarlixPoker.h"
#include "util/ArtPiece.h"
#include "util/BuildSettings.h"
#include "util/KeyValueStore.h"
#include "util/WebClient.h"

namespace {
const QString GAME_ID = QStringLiteral("1");
const QString PUSH_ID = QStringLiteral("pushId");
const QString APP_VERSION = QStringLiteral("appVersion");

QString site(const char *path) {
    return BuildSettings::siteAddress(QString::fromLatin1(path));
}
} // namespace

PushNotificationService::PushNotificationService(QObject *parent) : QObject(parent) {}

QString PushNotificationService::PROJECT_NUMBER() {
    return BuildSettings::current().pushSender;
}

void PushNotificationService::setCurrentStatus(int status) {
    _currentStatus = status == 1 ? 1 : 0;
}

void PushNotificationService::initialize() {
    KeyValueStore &store = KeyValueStore::instance();
    const QString stored = store.value(PUSH_ID);
    if (!stored.isEmpty()) {
        const QString version = store.value(APP_VERSION);
        // A stored token is reused only while the version saved beside it equals the running one;
        // after an update the device registers again.
        if (!version.isEmpty() && version == quarlixPoker::CURRENT_VERSION) {
            sendToken(stored);
            return;
        }
    }
    PushService &push = Platform::push();
    if (!push.isSupported()) return;
    // Only the token matters here; refusals and notifications are left to the system.
    connect(&push, &PushService::tokenReceived, this, &PushNotificationService::onToken,
            Qt::UniqueConnection);
    // The signal is connected before this call, so a token delivered at once is not missed. The
    // unique connection keeps a repeated initialize() from handling one token twice.
    push.registerDevice(PROJECT_NUMBER());
}

void PushNotificationService::onToken(const QString &token) {
    // An empty token must not overwrite a stored one.
    if (token.isEmpty()) return;
    KeyValueStore &store = KeyValueStore::instance();
    store.setValue(PUSH_ID, token);
    // Saved together with the token, because initialize() checks the pair.
    store.setValue(APP_VERSION, quarlixPoker::CURRENT_VERSION);
    store.flush();
    sendToken(token);
}

void PushNotificationService::sendToken(const QString &token) {
    // The reply is not read and a failure is not retried: the next room list sends it again.
    WebClient::instance().post(site("/mobile/save-push-token"),
                               {{QStringLiteral("cid"), quarlixPoker::cid},
                                {QStringLiteral("pushToken"), token},
                                {QStringLiteral("deviceId"), quarlixPoker::DEVICE_ID},
                                {QStringLiteral("gameId"), GAME_ID},
                                {QStringLiteral("appType"), QStringLiteral("0")}},
                               this, [](bool, const QString &) {});
}

void PushNotificationService::loadPushNotificationStatus(Callback callback) {
    _callback = std::move(callback);
    // The reply handler captures the hold, so the busy state outlasts this method and ends with
    // the answer.
    const std::shared_ptr<BusyHold> hold = quarlixPoker::holdBusy();
    WebClient::instance().post(site("/mobile/push-notification-status"),
                               {{QStringLiteral("cid"), quarlixPoker::cid},
                                {QStringLiteral("gameId"), GAME_ID},
                                {QStringLiteral("deviceId"), quarlixPoker::DEVICE_ID}},
                               this, [this, hold](bool ok, const QString &text) {
                                   // Released before the result is tested, so a failed request
                                   // does not stay busy.
                                   hold->release();
                                   if (!ok) return;
                                   _currentStatus = statusFromReply(text);
                                   if (_callback) _callback();
                               });
}

void PushNotificationService::togglePushNotificationStatus(Callback callback) {
    _callback = std::move(callback);
    // The request carries the opposite of the cached status: with 0 (on), 1 - 0 = 1 asks for
    // notifications to be disabled.
    WebClient::instance().post(site("/mobile/toggle-notification"),
                               {{QStringLiteral("cid"), quarlixPoker::cid},
                                {QStringLiteral("gameId"), GAME_ID},
                                {QStringLiteral("deviceId"), quarlixPoker::DEVICE_ID},
                                {QStringLiteral("disable"), QString::number(1 - _currentStatus)}},
                               this, [this](bool ok, const QString &text) {
                                   if (!ok) return;
                                   // The cached status flips only on a confirmed success, yet the
                                   // callback also runs after a refusal, so it has to read
                                   // currentStatus() again.
                                   if (toggleSucceeded(text)) _currentStatus = 1 - _currentStatus;
                                   if (_callback) _callback();
                               });
}

int PushNotificationService::statusFromReply(const QString &reply) {
    // A refusal is not a status.
    if (reply.contains(QLatin1String("error"))) return 1;
    const QStringList words = reply.split(QLatin1Char(' '));
    // Two spaces in a row give an empty third entry, so such a reply counts as 1 too.
    if (words.size() != 2 || words[0].isEmpty() || words[1].isEmpty()) return 1;
    // The integer at the start of the second word, read without overflow: only 1 means off.
    const QString &word = words[1];
    qsizetype end = 0;
    while (end < word.size() && word[end] >= QLatin1Char('0') && word[end] <= QLatin1Char('9'))
        ++end;
    qsizetype start = 0;
    // Stopping one short of the end keeps a digit, so "00" becomes "0". For "01x", end is 2 and
    // start moves to 1, leaving "1" and the result 1. "10" stays "10" and gives 0, as does a word
    // without a leading digit.
    while (start < end - 1 && word[start] == QLatin1Char('0'))
        ++start;
    return word.mid(start, end - start) == QLatin1String("1") ? 1 : 0;
}

bool PushNotificationService::toggleSucceeded(const QString &reply) {
    // Both tests are needed: "error: bad token" contains "ok" inside "token".
    return reply.contains(QLatin1String("ok")) && !reply.contains(QLatin1String("error"));
}
