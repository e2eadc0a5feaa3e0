/*
 * Loads English and Romanian into Lang in turn and compares what getLang returns for real keys,
 * for unknown keys and after unknown language codes. Lang keeps the loaded language in static
 * state that outlives a test function, so the first slot depends on Qt Test running slots in the
 * order of their declaration. The later slots that read a text load the language they need
 * beforehand and so don't depend on their neighbours. The larger checks are tables: a slot ending
 * in _data fills the rows, and the slot with the rest of its name runs once for each row.
 */
#include "util/BuildSettings.h"
#include "util/Lang.h"

#include <QtTest>

// Qt Test finds its checks through the meta-object, so a check has to be a private slot. snapshot
// stands outside that section, or it would be taken for a test itself.
class tst_Lang : public QObject {
    Q_OBJECT

    static QHash<QString, QString> snapshot() {
        // Copies the texts of the loaded language out of Lang, so that two loads can be compared
        // after the second has replaced the first.
        QHash<QString, QString> texts;
        for (const QString &key : Lang::keys())
            texts.insert(key, Lang::getLang(key));
        return texts;
    }

private slots:
    // Must run first: nothing has loaded a language yet.
    void beforeAnyLoad() {
        // The language code is already set although no texts are loaded, so a lookup gives back
        // the key. Once Romanian is loaded the second check would get "inchide", which is why a
        // populateLang in an earlier slot would break this one.
        QCOMPARE(Lang::_current_lang, QStringLiteral("ro"));
        QCOMPARE(Lang::getLang(QStringLiteral("close")), QStringLiteral("close"));
    }

    // Pins both the set of keys and their order, so adding, removing or moving a key in Lang needs
    // the same change in this list and in the count below it.
    void keysInOrder() {
        const QStringList expected = {
            "guest_button", "full_room", "facebook_login", "rooms", "username", "password",
            "captcha", "other games", "no other games", "login error", "enter",
            "framework_games_create_game_button_text", "framework_games_leave_game_button_text",
            "framework_games_players_button_text", "framework_games_rating_button_text",
            "framework_games_game_button_text", "framework_games_watch_button_text",
            "framework_games_options_message_2", "framework_games_seconds_short_name",
            "framework_games_public_game_name", "framework_games_private_game_name",
            "framework_with_stake", "framework_games_join_message",
            "framework_game_table_chat_name", "framework_game_table_send_button_text",
            "framework_games_chat_message_2", "framework_games_chat_message_3",
            "framework_games_chat_message_4", "framework_chat_timeout_message",
            "framework_games_accept_button_text", "framework_games_refuze_button_text",
            "framework_games_left_game_message_start", "framework_games_left_game_message_end",
            "framework_games_poker_invite_fiends", "framework_games_game_type_name",
            "framework_games_timeout_name", "framework_games_fixed_opening_game",
            "framework_games_create_button_text", "framework_games_cancel_button_text",
            "framework_games_join_game_invitation_message",
            "framework_games_accept_question_message",
            "framework_games_spectate_game_invitation_message", "framework_games_seconds_name",
            "framework_chat_you_are_banned", "close", "tab_room", "tab_help", "tab_game",
            "tab_settings", "tab_login", "tab_room_list", "tab_registration", "tab_other_games",
            "settings_title", "registration_title", "country", "language", "save", "back",
            "framework_game_table_attention_message",
            "framework_game_table_has_joined_game_message",
            "framework_game_table_has_left_message", "renounce1_mes", "parried_mes",
            "creates_mes", "pais_mes", "check_btn", "back_to_lobby", "stand_up_btn",
            "sit_table_text", "sit_table_btn", "won_with", "won_uncontested",
            "pick_raise_amount", "call_any_btn", "renounce_btn", "sec_btn", "risebet_btn",
            "open_mes", "exchanged_mes", "change", "closed_btn", "check_connection",
            "connection_error", "standart_message00", "standart_message10",
            "standart_message98", "standart_message75", "standart_message70",
            "standart_message52", "standart_message53", "standart_message11",
            "standart_message28", "standart_message02", "standart_message07",
            "standart_message50", "standart_message76", "standart_message13",
            "standart_message08", "standart_message23", "buy_points", "nick", "rating", "level",
            "games_played", "games_won", "tournaments_won", "player_since", "stats", "players",
            "years", "table", "registration_error_1", "registration_error_2",
            "server_message_won_pot", "server_message_won_pot_comision", "leave_game_table",
            "leave", "stay", "payment_cancelled", "payment_success", "payment_error",
            "guest_request_error", "buy_points_btn", "daily_bonus", "bonus_description",
            "try_out", "back_to", "error_1", "error_2", "error_3", "error_4", "current_version",
            "navigate_to_app", "close_app", "guest_to_facebook", "guest_to_facebook_error_1",
            "guest_to_facebook_error_2", "guest_to_facebook_error_3", "guest_to_facebook_error_4"};
        // The list is counted before it is compared, and a failing QCOMPARE leaves the function. A
        // slip made while editing the list therefore shows up as a wrong count and not as a
        // difference from Lang::keys().
        QCOMPARE(expected.size(), 140);
        QCOMPARE(Lang::keys(), expected);
    }

    // A switch replaces every text: a key missing from one set would keep the
    // other language's text and show up among the shared ones.
    void switchReplacesEveryText() {
        // The loads run Romanian, English, English, Romanian, which covers a switch in both
        // directions as well as a repeated load.
        Lang::populateLang(Lang::RO_LANG);
        const auto ro = snapshot();
        Lang::populateLang(Lang::EN_LANG);
        const auto en = snapshot();
        // Loading the same language twice has to give the same texts; a load that added to texts
        // already there would show here.
        Lang::populateLang(Lang::EN_LANG);
        QCOMPARE(snapshot(), en);
        // Back in Romanian the texts must equal the first snapshot, so nothing of the English set
        // may stay behind.
        Lang::populateLang(Lang::RO_LANG);
        QCOMPARE(Lang::_current_lang, Lang::RO_LANG);
        QCOMPARE(snapshot(), ro);

        // Filled in the order of Lang::keys(), so the comparison at the end depends on that order
        // too: moving one of the two shared keys past the other would break it.
        QStringList same;
        for (const QString &key : Lang::keys()) {
            QVERIFY2(!en.value(key).isEmpty(), qPrintable(key));
            QVERIFY2(!ro.value(key).isEmpty(), qPrintable(key));
            // This also catches a key that has no text in either language. getLang returns an
            // unknown key unchanged, so both snapshots would hold the key itself and count as
            // equal.
            if (en.value(key) == ro.value(key))
                same << key;
        }
        // The only texts the two languages share.
        QCOMPARE(same, QStringList({"framework_games_seconds_short_name",
                                    "framework_game_table_chat_name"}));
    }

    // Several rows miss a real key by a little: "Country" by case, "country " by a blank at the
    // end, "other_games" by an underscore where the key has a blank. The lookup is exact, so none
    // of them may find a text.
    void unknownKeyComesBackUnchanged_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("no text of its own") << "standart_message99";
        QTest::newRow("case differs") << "Country";
        QTest::newRow("upper case") << "CLOSE";
        QTest::newRow("trailing blank") << "country ";
        QTest::newRow("underscore for blank") << "other_games";
        QTest::newRow("empty") << "";
    }
    void unknownKeyComesBackUnchanged() {
        QFETCH(QString, key);
        // Both languages are tried, because the fallback to the key must not depend on which texts
        // are loaded.
        for (const QString &code : {Lang::EN_LANG, Lang::RO_LANG}) {
            Lang::populateLang(code);
            QCOMPARE(Lang::getLang(key), key);
        }
    }

    void otherCodesLoadRomanian_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("fr") << "fr";
        // The code is compared with its case, so "EN" counts as unknown and brings Romanian.
        QTest::newRow("upper-case EN") << "EN";
        QTest::newRow("empty") << "";
    }
    void otherCodesLoadRomanian() {
        QFETCH(QString, code);
        // English goes first so that the Romanian texts below can come only from the second load.
        // If populateLang ignored a code it doesn't know, "close" would still give "close" here
        // and not "inchide".
        Lang::populateLang(Lang::EN_LANG);
        Lang::populateLang(code);
        // The code is kept as it was given, even when it names no language of its own: after "fr",
        // _current_lang is "fr" while the texts are Romanian. It therefore can't tell which texts
        // are loaded.
        QCOMPARE(Lang::_current_lang, code);
        QCOMPARE(Lang::getLang("close"), QStringLiteral("inchide"));
        QCOMPARE(Lang::getLang("country"), QStringLiteral("Tara:"));
    }

    // The payment error names the support address of the build, the text
    // otherwise as it stands.
    void paymentErrorNamesTheSupportAddress_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("text");
        const QString en =
            "An error occurred while processing your payment. If you were charged, please contact ";
        const QString ro =
            "A aparut o eroare la procesarea platii. Daca ai fost taxat, te rugam sa contactezi ";
        // An empty address means that the row leaves the default settings alone, so its expected
        // text ends in the default address.
        QTest::newRow("en, built") << Lang::EN_LANG << QString() << en + "support@velmor.com";
        QTest::newRow("ro, built") << Lang::RO_LANG << QString() << ro + "support@velmor.com";
        QTest::newRow("en, set") << Lang::EN_LANG << "help@example.org" << en + "help@example.org";
        QTest::newRow("ro, set") << Lang::RO_LANG << "help@example.org" << ro + "help@example.org";
    }
    void paymentErrorNamesTheSupportAddress() {
        QFETCH(QString, language);
        QFETCH(QString, address);
        QFETCH(QString, text);
        // Starts from the defaults, so that the support address is the one setting a row can
        // change.
        BuildSettings settings = BuildSettings::defaults();
        if (!address.isEmpty()) settings.supportEmail = address;
        BuildSettings::setForTest(settings);
        // The address goes into the text while the language is loaded. By the time getLang runs
        // the defaults are back, and the "set" rows still expect their own address, so a later
        // change of settings shows up only after another populateLang.
        Lang::populateLang(language);
        // Put back before the comparison, because a failing QCOMPARE returns at once and would
        // leave this row's address in force for the tests that follow.
        BuildSettings::setForTest(BuildSettings::defaults());
        QCOMPARE(Lang::getLang("payment_error"), text);
    }

    // How callers join the texts.
    void joinedTexts() {
        Lang::populateLang(Lang::EN_LANG);
        // A number is joined straight on, so the text itself decides about the blank: English
        // gives "table12", while the Romanian text ends in a blank and gives "masa 12". Trimming
        // the texts would change the second.
        QCOMPARE(Lang::getLang("table") + "12", QStringLiteral("table12"));
        const QString open = Lang::getLang("open_mes");
        // Cuts the text at its last blank, which must leave the single word "opened".
        QCOMPARE(open.left(open.lastIndexOf(' ')), QStringLiteral("opened"));
        QVERIFY(Lang::getLang("no other games").endsWith("velmor.com!"));
        QVERIFY(Lang::getLang("payment_error").endsWith("support@velmor.com"));

        Lang::populateLang(Lang::RO_LANG);
        QCOMPARE(Lang::getLang("table") + "12", QStringLiteral("masa 12"));
        const QString roOpen = Lang::getLang("open_mes");
        // Asks for a blank after the first character. Without any blank lastIndexOf gives -1, and
        // left(-1) returns the whole text, so the cut would do nothing; a blank at position 0
        // would leave an empty string.
        QVERIFY(roOpen.lastIndexOf(' ') > 0);
        QVERIFY(Lang::getLang("no other games").endsWith("velmor.com!"));
        QVERIFY(Lang::getLang("payment_error").endsWith("support@velmor.com"));
        for (const char *key : {"won_with", "payment_success"}) {
            Lang::populateLang(Lang::EN_LANG);
            // The number of [x] marks has to agree between the languages: two in won_with, one in
            // payment_success. A translation that drops or doubles a mark would leave a value
            // without its place.
            const int enSlots = Lang::getLang(key).count("[x]");
            Lang::populateLang(Lang::RO_LANG);
            QCOMPARE(Lang::getLang(key).count("[x]"), enSlots);
        }
    }

    // Texts quoted word for word; an empty Romanian column means none is quoted.
    void quotedTexts_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("ro");
        // The key doubles as the row's name, so a failure tells which text is wrong. fromLatin1
        // turns each byte into one character, so these literals should stay plain ASCII: a letter
        // such as ș, two bytes in UTF-8, would become two wrong characters.
        auto row = [](const char *key, const char *en, const char *ro = "") {
            QTest::newRow(key) << QString::fromLatin1(key) << QString::fromLatin1(en)
                               << QString::fromLatin1(ro);
        };
        row("won_with", "won with [x] ([x]).", "a castigat [x] ([x]).");
        row("won_uncontested", "won uncontested.");
        row("payment_success",
            "Your payment tranzaction was successful. [x] points were added to your account.",
            "Tranzactie s-a incheiat cu succes. [x] puncte au fost alocate.");
        // These two texts number their slots, $1$ to $3$, where the ones above repeat a bare [x].
        // The marks are part of the quoted text, so a change of style fails here.
        row("server_message_won_pot", "$1$ won $2$ points.",
            "$1$ a castigat potul de $2$ de puncte.");
        row("server_message_won_pot_comision", "$1$ won $2$ points ($3$ commission)",
            "$1$ a castigat potul de $2$ de puncte ($3$ comision)");
        row("close", "close", "inchide");
        row("framework_games_rating_button_text", "points", "puncte");
        // Blanks at the start or the end belong to a text and are compared with it: "Attention: "
        // without its last blank would fail.
        row("framework_game_table_attention_message", "Attention: ", "Atentie: ");
        row("framework_game_table_has_joined_game_message", " has joined the game.",
            " s-a alaturat.");
        row("framework_game_table_has_left_message", " has left the game.", " a plecat.");
        row("framework_games_options_message_2", "Options: timeout ", "Optiuni: timeout ");
        row("framework_games_seconds_short_name", "sec.", "sec.");
        row("framework_with_stake", "with stake");
        row("table", "table", "masa ");
        row("framework_games_join_game_invitation_message",
            " invites you to join the game number ",
            " te invita sa te alaturi la partida cu numarul");
        row("framework_games_accept_question_message", "Do you accept?");
        row("framework_games_spectate_game_invitation_message",
            " invites you to watch the game number ", " te invita sa privesti partida cu numarul");
        row("try_out", "try out ", "incearca ");
        row("back_to", "back to ", "inapoi la ");
        row("framework_games_chat_message_2", "[local]: TOO MUCH CAPS are annoying for the others.",
            "[local]: PREA MULTE LITERE MARI sunt deranjante pentru ceilalti");
        row("framework_games_chat_message_3",
            "[local]: A block too large made up of the same character does not say anything "
            "useful.");
        row("framework_games_chat_message_4", "[local]: You are repeating yourself!",
            "[local]: Te repeti!");
        row("framework_chat_timeout_message", "[local]: Max. a reply every two seconds.",
            "[local]: Maxim o replica la doua secunde.");
        row("framework_chat_you_are_banned", "You are banned from using the chat.", "Esti banat.");
        row("other games", "Other games by Velmor", "Alte jocuri de la Velmor");
        row("country", "Country:", "Tara:");
        row("tab_login", "login", "inregistrare");
        row("tab_registration", "registration", "inregistrare");
        row("rooms", "Rooms:");
        row("enter", "Enter");
        row("framework_games_players_button_text", "players");
        row("framework_games_game_button_text", "game");
        row("framework_games_left_game_message_start", "You left the game nr.");
        row("framework_games_left_game_message_end", "before it ends. Do you want to reconnect?");
        row("back_to_lobby", "Back to lobby");
        row("tab_room", "lobby");
        row("tab_help", "help");
        row("tab_game", "game table");
        row("tab_settings", "settings");
        row("tab_room_list", "room list");
        row("tab_other_games", "other games");
        row("framework_game_table_chat_name", "chat:", "chat:");
        row("framework_game_table_send_button_text", "send", "trimite");
        row("framework_games_cancel_button_text", "cancel", "renunta");
        row("buy_points", "Ups, you're out of points! In 10 minutes the system will deliver "
                          "automatically 500 points or, wait no more, load now!");
        row("leave_game_table", "Do you want to leave this table?");
        row("leave", "Leave");
        row("stay", "Stay");
        row("current_version",
            "You are using an outdated version. Please update this application.");
        row("navigate_to_app", "Navigate to the app");
        row("close_app", "Close the app");
        row("check_connection", "Please check your internet connection!");
        row("connection_error", "Connection error");
        row("error_1", "You must be logged in to spin!");
        row("error_3", "Incorrect data!");
        row("error_4", "You have received this gift!");
        row("stand_up_btn", "Stand up");
        row("sit_table_text", "Press the green button to rejoin the game!");
        row("sit_table_btn", "Rejoin the game");
        row("parried_mes", "bets");
        row("check_btn", "check");
        row("sec_btn", "call");
        row("risebet_btn", "raise");
        row("exchanged_mes", "changed");
        row("renounce_btn", "fold");
        row("call_any_btn", "call any");
        row("change", "change");
        row("closed_btn", "open");
        row("years", "years", "ani");
    }
    void quotedTexts() {
        QFETCH(QString, key);
        QFETCH(QString, en);
        QFETCH(QString, ro);
        Lang::populateLang(Lang::EN_LANG);
        // English is checked in each row. Romanian needs a second load, since Lang holds one
        // language at a time, and is skipped when the row quotes none.
        QCOMPARE(Lang::getLang(key), en);
        if (!ro.isEmpty()) {
            Lang::populateLang(Lang::RO_LANG);
            QCOMPARE(Lang::getLang(key), ro);
        }
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the moc output has to be included after it;
// without that the linker finds no meta-object for the class.
QTEST_MAIN(tst_Lang)
#include "tst_Lang.moc"
