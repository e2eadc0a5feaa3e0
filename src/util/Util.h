#pragma once

#include "util/TextFormat.h"

#include "util/CardRecord.h"

#include <QList>
#include <QString>

class HitArea;
class QGraphicsItem;
class TextBox;
class TextInput;

// Shared helpers and constants.
class Util {
public:
    static inline const QString FLURRY_EVENT_GAME = QStringLiteral("Entered_in_game");
    static inline const QString FLURRY_EVENT_LOBBY = QStringLiteral("Entered_in_lobby");
    static inline const QString FLURRY_EVENT_PAYMENT = QStringLiteral("Entered_in_payment");
    static inline const QString FLURRY_EVENT_LOGIN = QStringLiteral("Entered_in_login");
    static inline const QString FLURRY_EVENT_ROOMLIST = QStringLiteral("Entered_in_roomList");
    static inline const QString FLURRY_EVENT_OTHER = QStringLiteral("Entered_in_other");

    // Build settings.
    static QString GOOGLE_PLAY_LICENSE_KEY();
    static QString ENCRIPTION_KEY();

    // Widget factories. The result belongs to `parent` when one is given,
    // otherwise to the caller until it is parented or added to a scene.
    static TextBox *createTextBox(qreal x, qreal y, qreal width, qreal height, bool embedFonts,
                                  const TextFormat &format, bool selectable, QGraphicsItem *parent = nullptr);
    static TextInput *createTextInput(qreal x, qreal y, qreal width, qreal height, bool embedFonts,
                                      const TextFormat &format, QGraphicsItem *parent = nullptr);
    // An unseen touch area; hand it the control with HitArea::setControl (or
    // the control's setHitArea) and put it in the control's parent.
    static HitArea *createHitArea(qreal x, qreal y, int width, int height, QGraphicsItem *parent = nullptr);
    // An http or https address with a host: the only kind of outside link
    // that is opened, and of outside picture that is loaded.
    static bool isWebAddress(const QString &address);
    // Hand evaluator. The cards of the best poker hand among five distinct
    // cards: five cards, or the four of four of a kind. Anything else (invalid
    // records, repeats, another count) gives its valid cards, highest first.
    static QList<CardRecord> evaluateHand(QList<CardRecord> cards);
    // Value sign and suit sign of each card, separated by single blanks.
    static QString convertArrayToString(const QList<CardRecord> &cards);

    // Guest handshake cipher, over the symbol table of the build settings.
    // encrypt gives "" for a text it cannot encipher (a unit above 4228, or no
    // usable table); decrypt gives "false" for anything that is not a text
    // enciphered with this key and table.
    static QString encrypt(const QString &text, const QString &key);
    static QString decrypt(const QString &data, const QString &key);
    // encrypt with a given pad of 66 table symbols instead of a random one
    // (checks against known vectors).
    static QString encryptWithPad(const QString &text, const QString &key, const QString &pad);
};
