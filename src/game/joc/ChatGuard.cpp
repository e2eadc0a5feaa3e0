/*
 * Decides whether a typed chat text may go out and applies the answer to the input. check() tries
 * the refusals in a fixed order, and only a text that passes them all is remembered and starts the
 * next pause. submit() then acts through the caller's two callbacks.
 */
#include "game/joc/ChatGuard.h"

#include "HeaderWindow.h"
#include "game/joc/ChatRules.h"
#include "util/Lang.h"
#include "util/RuntimeClock.h"
#include "util/TextInput.h"

ChatGuard::ChatGuard(Clock clock) : _clock(clock ? std::move(clock) : Clock(&RuntimeClock::now)) {}

bool ChatGuard::enableChat() {
    // Nothing times the pause: the flag flips back on the first call made 2000 ms or more after
    // the last accepted text.
    if (!_enableChat && _clock() - _pauseStart >= PAUSE_MS) _enableChat = true;
    return _enableChat;
}

ChatGuard::Outcome ChatGuard::check(const QString &text, bool chatBanned) {
    if (chatBanned)
        return {QStringLiteral("[system]: ") + Lang::getLang(QStringLiteral("framework_chat_you_are_banned")),
                false, true};
    if (text.isEmpty()) return {};
    // The text stays in the input here, so it can be sent again once the pause is over.
    if (!enableChat()) return {Lang::getLang(QStringLiteral("framework_chat_timeout_message")), false, false};
    if (ChatRules::getCapsProcent(text) > 40)
        return {Lang::getLang(QStringLiteral("framework_games_chat_message_2")), false, true};
    if (ChatRules::getMaxSameLetterBlock(text) > 10)
        return {Lang::getLang(QStringLiteral("framework_games_chat_message_3")), false, true};
    if (ChatRules::repeatsLast(text, _lastMessage))
        return {Lang::getLang(QStringLiteral("framework_games_chat_message_4")), false, true};
    _lastMessage = text;
    _enableChat = false;
    _pauseStart = _clock();
    return {QString(), true, true};
}

void ChatGuard::submit(TextInput *input, const Line &send, const Line &show) {
    if (!input) return;
    const QString text = input->text();
    const Outcome out = check(text, HeaderWindow::_userChatBanned);
    if (out.send) send(QStringLiteral("chat ") + text);
    if (!out.line.isEmpty()) show(out.line);
    if (out.clearInput) input->setText(QString());
}
