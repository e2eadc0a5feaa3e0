#pragma once

#include <QString>
#include <QStringList>

// What both chat panels share: reading a chat line, the system line template
// and the measures the flood guard applies to a typed text. Pure functions.
class ChatRules {
public:
    // The lines a chat list keeps; older ones are dropped as new ones come.
    static constexpr int MAX_LINES = 200;

    static inline const QStringList SYSTEM_SENDERS = {QStringLiteral("[system]"), QStringLiteral("[local]"),
                                                      QStringLiteral("ATENTIE"), QStringLiteral("IMPORTANT")};

    static bool isSystemSender(const QString &sender);
    // The text before the first ":"; empty when the line has none.
    static QString senderOf(const QString &line);
    // The text after the first ":"; the whole line when it has none.
    static QString textOf(const QString &line);

    // "<" and ">" as entities; nothing else changes.
    static QString replaceWords(const QString &line);
    // The text a system sender's line shows: a text-table key with its slots filled.
    static QString resolve(const QString &text);
    // Fills the first "$1$", "$2$", ... of a template with the arguments, once each.
    static QString fillSlots(const QString &pattern, const QStringList &args);

    // Capitals among the ASCII letters, 0 to 100; 0 with fewer than three letters.
    static double getCapsProcent(const QString &text);
    // The longest run of one character.
    static int getMaxSameLetterBlock(const QString &text);
    // Whether a text begins as the last sent one did (the repeat rule).
    static bool repeatsLast(const QString &text, const QString &lastMessage);
};
