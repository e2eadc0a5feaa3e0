#pragma once

#include <QString>
#include <functional>

class TextInput;

// The flood guard a chat panel runs on every send: ban, empty input, the
// two-second pause, capitals, long runs and repeats, in that order. Each panel
// holds its own guard. The pause is read off a clock so tests can drive it.
class ChatGuard {
public:
    using Clock = std::function<qint64()>; // milliseconds, monotonic
    static constexpr qint64 PAUSE_MS = 2000;

    struct Outcome {
        QString line;      // a refusal line for the panel's own list, or empty
        bool send = false; // send "chat " + the text
        bool clearInput = false;
    };

    explicit ChatGuard(Clock clock = {});

    Outcome check(const QString &text, bool chatBanned);
    using Line = std::function<void(const QString &)>;
    // One send from a panel's input, under the user's chat ban: a text let
    // through goes to `send` as "chat " + text, a refusal line to `show` for
    // the panel's own list, and the input is cleared as the outcome says.
    void submit(TextInput *input, const Line &send, const Line &show);

    QString lastMessage() const { return _lastMessage; }
    bool enableChat();

private:
    Clock _clock;
    QString _lastMessage;
    bool _enableChat = true;
    qint64 _pauseStart = 0;
};
