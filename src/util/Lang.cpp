/*
 * Holds the English and Romanian texts as compile-time tables and copies one of them into a shared
 * hash at run time. populateLang() picks the table, load() turns its entries into QStrings and
 * fills in the support address, and getLang() then reads the hash. Until populateLang() has run,
 * the hash is empty and getLang() hands back the key it was given. The static_asserts stop the
 * build when the two tables differ in keys or order, which is what lets one load fully replace the
 * other and lets keys() read the English table alone.
 */
#include "util/Lang.h"

#include "util/BuildSettings.h"

#include <array>
#include <string_view>

namespace {

// Both members are views of string literals, which live as long as the program. An entry therefore
// owns nothing, and whole tables of them can be constexpr and checked by the compiler.
struct LangEntry {
    // Matched exactly, with case and inner blanks counting: "other games" is a key of its own,
    // distinct from "tab_other_games".
    std::string_view key;
    // May carry markers. load() replaces "[support]" alone; others, such as "[x]" in `won_with` or
    // "$1$" in `server_message_won_pot`, stay in the text that getLang() returns.
    std::string_view text;
};

// Both sets write every key, in the same order, so a switch leaves no text of
// the other language behind. `country` is written twice: the labels that end
// in a colon (registration, settings, statistics) want the second text.
// Blanks at either end of a text are part of it: callers join texts directly.
// "[support]" stands for the support address of the build.
constexpr std::array kEnglish = std::to_array<LangEntry>({
    {"guest_button", "Play as guest"},
    {"full_room", "full"},
    {"facebook_login", "Login with Facebook"},
    {"rooms", "Rooms:"},
    {"username", "User name:"},
    {"password", "Password:"},
    {"captcha", "Captcha:"},
    {"other games", "Other games by Velmor"},
    {"no other games", "There are no other games here yet. Visit us at velmor.com!"},
    {"login error", "Please check your user name and password!"},
    {"enter", "Enter"},
    {"framework_games_create_game_button_text", "Create table"},
    {"framework_games_leave_game_button_text", "Leave room"},
    {"framework_games_players_button_text", "players"},
    {"framework_games_rating_button_text", "points"},
    {"framework_games_game_button_text", "game"},
    {"framework_games_watch_button_text", "Watch"},
    {"framework_games_options_message_2", "Options: timeout "},
    {"framework_games_seconds_short_name", "sec."},
    {"framework_games_public_game_name", "public"},
    {"framework_games_private_game_name", "private"},
    {"framework_with_stake", "with stake"},
    {"framework_games_join_message", "Join"},
    {"framework_game_table_chat_name", "chat:"},
    {"framework_game_table_send_button_text", "send"},
    {"framework_games_chat_message_2", "[local]: TOO MUCH CAPS are annoying for the others."},
    {"framework_games_chat_message_3",
     "[local]: A block too large made up of the same character does not say anything useful."},
    {"framework_games_chat_message_4", "[local]: You are repeating yourself!"},
    {"framework_chat_timeout_message", "[local]: Max. a reply every two seconds."},
    {"framework_games_accept_button_text", "Yes"},
    {"framework_games_refuze_button_text", "No"},
    {"framework_games_left_game_message_start", "You left the game nr."},
    {"framework_games_left_game_message_end", "before it ends. Do you want to reconnect?"},
    {"framework_games_poker_invite_fiends", "Invite friends"},
    {"framework_games_game_type_name", "Game type:"},
    {"framework_games_timeout_name", "Timeout:"},
    {"framework_games_fixed_opening_game", "Fixed opening:"},
    {"framework_games_create_button_text", "Create"},
    {"framework_games_cancel_button_text", "cancel"},
    {"framework_games_join_game_invitation_message", " invites you to join the game number "},
    {"framework_games_accept_question_message", "Do you accept?"},
    {"framework_games_spectate_game_invitation_message", " invites you to watch the game number "},
    {"framework_games_seconds_name", "seconds"},
    {"framework_chat_you_are_banned", "You are banned from using the chat."},
    {"close", "close"},
    {"tab_room", "lobby"},
    {"tab_help", "help"},
    {"tab_game", "game table"},
    {"tab_settings", "settings"},
    {"tab_login", "login"},
    {"tab_room_list", "room list"},
    {"tab_registration", "registration"},
    {"tab_other_games", "other games"},
    {"settings_title", "Settings"},
    {"registration_title", "Registration"},
    {"country", "Country"},
    {"language", "Language:"},
    {"save", "Save"},
    {"back", "Back"},
    {"framework_game_table_attention_message", "Attention: "},
    {"framework_game_table_has_joined_game_message", " has joined the game."},
    {"framework_game_table_has_left_message", " has left the game."},
    {"renounce1_mes", "folds"},
    {"parried_mes", "bets"},
    {"creates_mes", "raises bet with"},
    {"pais_mes", "calls"},
    {"check_btn", "check"},
    {"back_to_lobby", "Back to lobby"},
    {"stand_up_btn", "Stand up"},
    {"sit_table_text", "Press the green button to rejoin the game!"},
    {"sit_table_btn", "Rejoin the game"},
    {"won_with", "won with [x] ([x])."},
    {"won_uncontested", "won uncontested."},
    {"pick_raise_amount", "Pick the raise amount:"},
    {"call_any_btn", "call any"},
    {"renounce_btn", "fold"},
    {"sec_btn", "call"},
    {"risebet_btn", "raise"},
    // The seat shows this only up to its last blank ("opened").
    {"open_mes", "opened with"},
    {"exchanged_mes", "changed"},
    {"change", "change"},
    {"closed_btn", "open"},
    {"check_connection", "Please check your internet connection!"},
    {"connection_error", "Connection error"},
    {"standart_message00", "The connection to the server was closed. Please try again later."},
    {"standart_message10", "You were disconnected by the server (code 10)."},
    {"standart_message98", "You were disconnected by the server (code 98)."},
    {"standart_message75", "You were disconnected by the server (code 75)."},
    {"standart_message70", "You were disconnected by the server (code 70)."},
    {"standart_message52", "You were disconnected by the server (code 52)."},
    {"standart_message53", "You were disconnected by the server (code 53)."},
    {"standart_message11", "You were disconnected by the server (code 11)."},
    {"standart_message28",
     "You were disconnected because of a technical error. You are welcome to reconnect!"},
    {"standart_message02", "You were disconnected by the server (code 02)."},
    {"standart_message07", "You were disconnected by the server (code 07)."},
    {"standart_message50", "You were disconnected by the server (code 50)."},
    {"standart_message76", "You were disconnected by the server (code 76)."},
    {"standart_message13", "You were disconnected by the server (code 13)."},
    {"standart_message08", "You were disconnected by the server (code 08)."},
    {"standart_message23", "You were disconnected by the server (code 23)."},
    {"buy_points", "Ups, you're out of points! In 10 minutes the system will deliver automatically "
                   "500 points or, wait no more, load now!"},
    {"nick", "Nick:"},
    {"rating", "Points:"},
    {"level", "Level:"},
    {"games_played", "Games played:"},
    {"games_won", "Games won:"},
    {"tournaments_won", "Tournaments won:"},
    {"player_since", "Player since:"},
    {"country", "Country:"},
    {"stats", "Statistics"},
    {"players", "Players"},
    {"years", "years"},
    {"table", "table"},
    {"registration_error_1", "The e-mail address is invalid or already has an account!"},
    {"registration_error_2", "The user name is invalid or already taken!"},
    {"server_message_won_pot", "$1$ won $2$ points."},
    {"server_message_won_pot_comision", "$1$ won $2$ points ($3$ commission)"},
    {"leave_game_table", "Do you want to leave this table?"},
    {"leave", "Leave"},
    {"stay", "Stay"},
    {"payment_cancelled", "The payment was cancelled."},
    {"payment_success",
     "Your payment tranzaction was successful. [x] points were added to your account."},
    {"payment_error", "An error occurred while processing your payment. If you were charged, "
                      "please contact [support]"},
    {"guest_request_error", "Guest login failed. Please try again later."},
    {"buy_points_btn", "Buy chips"},
    {"daily_bonus", "Daily bonus"},
    {"bonus_description", "Come back every day for a bigger bonus!"},
    {"try_out", "try out "},
    {"back_to", "back to "},
    {"error_1", "You must be logged in to spin!"},
    {"error_2", "Please try again later!"},
    {"error_3", "Incorrect data!"},
    {"error_4", "You have received this gift!"},
    {"current_version", "You are using an outdated version. Please update this application."},
    {"navigate_to_app", "Navigate to the app"},
    {"close_app", "Close the app"},
    {"guest_to_facebook", "Connect to Facebook"},
    {"guest_to_facebook_error_1", "Facebook login is not supported on this device."},
    {"guest_to_facebook_error_2", "An error occurred while getting your Facebook data."},
    {"guest_to_facebook_error_3", "This Facebook account already exists."},
    {"guest_to_facebook_error_4",
     "An unexpected error occurred while connecting your account to Facebook."},
});

// Entry by entry the counterpart of kEnglish: a key added, removed or moved there needs the same
// change at the same place here, or the build stops. Texts have to be written without diacritics
// ("Tara", "Inapoi"), because plainAscii() rejects every byte above 0x7e. Where a text is split
// over two lines the compiler joins the literals with nothing between them, so the blank at the
// end of the first piece, as in `buy_points`, keeps two words apart.
constexpr std::array kRomanian = std::to_array<LangEntry>({
    {"guest_button", "Joaca ca invitat"},
    {"full_room", "plina"},
    {"facebook_login", "Conectare cu Facebook"},
    {"rooms", "Camere:"},
    {"username", "Nume utilizator:"},
    {"password", "Parola:"},
    {"captcha", "Cod captcha:"},
    {"other games", "Alte jocuri de la Velmor"},
    {"no other games", "Nu exista alte jocuri deocamdata. Viziteaza-ne pe velmor.com!"},
    {"login error", "Verifica numele de utilizator si parola!"},
    {"enter", "Intra"},
    {"framework_games_create_game_button_text", "Creeaza masa"},
    {"framework_games_leave_game_button_text", "Paraseste camera"},
    {"framework_games_players_button_text", "jucatori"},
    {"framework_games_rating_button_text", "puncte"},
    {"framework_games_game_button_text", "joc"},
    {"framework_games_watch_button_text", "Priveste"},
    {"framework_games_options_message_2", "Optiuni: timeout "},
    {"framework_games_seconds_short_name", "sec."},
    {"framework_games_public_game_name", "publica"},
    {"framework_games_private_game_name", "privata"},
    {"framework_with_stake", "cu miza"},
    {"framework_games_join_message", "Intra in joc"},
    {"framework_game_table_chat_name", "chat:"},
    {"framework_game_table_send_button_text", "trimite"},
    {"framework_games_chat_message_2",
     "[local]: PREA MULTE LITERE MARI sunt deranjante pentru ceilalti"},
    {"framework_games_chat_message_3",
     "[local]: Un sir prea lung din acelasi caracter nu spune nimic util."},
    {"framework_games_chat_message_4", "[local]: Te repeti!"},
    {"framework_chat_timeout_message", "[local]: Maxim o replica la doua secunde."},
    {"framework_games_accept_button_text", "Da"},
    {"framework_games_refuze_button_text", "Nu"},
    {"framework_games_left_game_message_start", "Ai parasit jocul nr."},
    {"framework_games_left_game_message_end", "inainte de final. Vrei sa te reconectezi?"},
    {"framework_games_poker_invite_fiends", "Invita prieteni"},
    {"framework_games_game_type_name", "Tip joc:"},
    {"framework_games_timeout_name", "Timp de gandire:"},
    {"framework_games_fixed_opening_game", "Deschidere fixa:"},
    {"framework_games_create_button_text", "Creeaza"},
    {"framework_games_cancel_button_text", "renunta"},
    {"framework_games_join_game_invitation_message",
     " te invita sa te alaturi la partida cu numarul"},
    {"framework_games_accept_question_message", "Accepti?"},
    {"framework_games_spectate_game_invitation_message", " te invita sa privesti partida cu numarul"},
    {"framework_games_seconds_name", "secunde"},
    {"framework_chat_you_are_banned", "Esti banat."},
    {"close", "inchide"},
    {"tab_room", "camera"},
    {"tab_help", "ajutor"},
    {"tab_game", "masa de joc"},
    {"tab_settings", "setari"},
    {"tab_login", "inregistrare"},
    {"tab_room_list", "lista camere"},
    {"tab_registration", "inregistrare"},
    {"tab_other_games", "alte jocuri"},
    {"settings_title", "Setari"},
    {"registration_title", "Inregistrare"},
    {"country", "Tara"},
    {"language", "Limba:"},
    {"save", "Salveaza"},
    {"back", "Inapoi"},
    {"framework_game_table_attention_message", "Atentie: "},
    {"framework_game_table_has_joined_game_message", " s-a alaturat."},
    {"framework_game_table_has_left_message", " a plecat."},
    {"renounce1_mes", "renunta"},
    {"parried_mes", "pariaza"},
    {"creates_mes", "mareste cu"},
    {"pais_mes", "plateste"},
    {"check_btn", "pas"},
    {"back_to_lobby", "Inapoi in camera"},
    {"stand_up_btn", "Ridica-te"},
    {"sit_table_text", "Apasa butonul verde pentru a reveni in joc!"},
    {"sit_table_btn", "Revino in joc"},
    {"won_with", "a castigat [x] ([x])."},
    {"won_uncontested", "a castigat fara adversar."},
    {"pick_raise_amount", "Alege suma:"},
    {"call_any_btn", "plateste orice"},
    {"renounce_btn", "renunta"},
    {"sec_btn", "plateste"},
    {"risebet_btn", "mareste"},
    {"open_mes", "a deschis cu"},
    {"exchanged_mes", "a schimbat"},
    {"change", "schimba"},
    {"closed_btn", "deschide"},
    {"check_connection", "Verifica conexiunea la internet!"},
    {"connection_error", "Eroare de conectare"},
    {"standart_message00", "Conexiunea cu serverul a fost inchisa. Incearca din nou mai tarziu."},
    {"standart_message10", "Ai fost deconectat de server (cod 10)."},
    {"standart_message98", "Ai fost deconectat de server (cod 98)."},
    {"standart_message75", "Ai fost deconectat de server (cod 75)."},
    {"standart_message70", "Ai fost deconectat de server (cod 70)."},
    {"standart_message52", "Ai fost deconectat de server (cod 52)."},
    {"standart_message53", "Ai fost deconectat de server (cod 53)."},
    {"standart_message11", "Ai fost deconectat de server (cod 11)."},
    {"standart_message28",
     "Ai fost deconectat din cauza unei erori tehnice. Te poti reconecta oricand!"},
    {"standart_message02", "Ai fost deconectat de server (cod 02)."},
    {"standart_message07", "Ai fost deconectat de server (cod 07)."},
    {"standart_message50", "Ai fost deconectat de server (cod 50)."},
    {"standart_message76", "Ai fost deconectat de server (cod 76)."},
    {"standart_message13", "Ai fost deconectat de server (cod 13)."},
    {"standart_message08", "Ai fost deconectat de server (cod 08)."},
    {"standart_message23", "Ai fost deconectat de server (cod 23)."},
    {"buy_points", "Ups, ai ramas fara puncte! In 10 minute sistemul iti va aloca automat "
                   "500 de puncte sau, nu mai astepta, incarca acum!"},
    {"nick", "Porecla:"},
    {"rating", "Puncte:"},
    {"level", "Nivel:"},
    {"games_played", "Jocuri jucate:"},
    {"games_won", "Jocuri castigate:"},
    {"tournaments_won", "Turnee castigate:"},
    {"player_since", "Jucator din:"},
    {"country", "Tara:"},
    {"stats", "Statistici"},
    {"players", "Jucatori"},
    {"years", "ani"},
    {"table", "masa "},
    {"registration_error_1", "Adresa de e-mail este invalida sau are deja un cont!"},
    {"registration_error_2", "Numele de utilizator este invalid sau deja folosit!"},
    {"server_message_won_pot", "$1$ a castigat potul de $2$ de puncte."},
    {"server_message_won_pot_comision", "$1$ a castigat potul de $2$ de puncte ($3$ comision)"},
    {"leave_game_table", "Vrei sa parasesti aceasta masa?"},
    {"leave", "Pleaca"},
    {"stay", "Ramai"},
    {"payment_cancelled", "Plata a fost anulata."},
    {"payment_success", "Tranzactie s-a incheiat cu succes. [x] puncte au fost alocate."},
    {"payment_error", "A aparut o eroare la procesarea platii. Daca ai fost taxat, "
                      "te rugam sa contactezi [support]"},
    {"guest_request_error", "Conectarea ca invitat a esuat. Incearca din nou mai tarziu."},
    {"buy_points_btn", "Cumpara jetoane"},
    {"daily_bonus", "Bonus zilnic"},
    {"bonus_description", "Revino zilnic pentru un bonus mai mare!"},
    {"try_out", "incearca "},
    {"back_to", "inapoi la "},
    {"error_1", "Trebuie sa fii autentificat ca sa invarti!"},
    {"error_2", "Incearca din nou mai tarziu!"},
    {"error_3", "Date incorecte!"},
    {"error_4", "Ai primit acest cadou!"},
    {"current_version", "Folosesti o versiune veche. Te rugam sa actualizezi aplicatia."},
    {"navigate_to_app", "Mergi la aplicatie"},
    {"close_app", "Inchide aplicatia"},
    {"guest_to_facebook", "Conecteaza cu Facebook"},
    {"guest_to_facebook_error_1", "Conectarea cu Facebook nu este disponibila pe acest dispozitiv."},
    {"guest_to_facebook_error_2", "A aparut o eroare la preluarea datelor de pe Facebook."},
    {"guest_to_facebook_error_3", "Acest cont de Facebook exista deja."},
    {"guest_to_facebook_error_4", "A aparut o eroare neasteptata la conectarea contului cu Facebook."},
});

// Compares the tables position by position, not as sets. The order matters for a key that occurs
// twice: the later entry wins in load(), so both languages must place the two `country` entries
// alike. The sizes are separate template parameters so that tables of unequal length can still be
// passed in and give a plain false, which brings up the message of the static_assert.
template <std::size_t N, std::size_t M>
constexpr bool sameKeys(const std::array<LangEntry, N> &a, const std::array<LangEntry, M> &b) {
    // Has to come before the loop, which runs to N and indexes both tables: with M smaller than N
    // it would read past the end of `b`.
    if (N != M)
        return false;
    // The first difference decides. If "save" and "back" were swapped in one table only, the
    // comparison would end at the first of the two.
    for (std::size_t i = 0; i < N; ++i)
        if (a[i].key != b[i].key)
            return false;
    // Reached only when the lengths agree and every position holds the same key; the texts are not
    // compared.
    return true;
}

// Texts are stored as Latin-1 below; keep them plain ASCII.
template <std::size_t N> constexpr bool plainAscii(const std::array<LangEntry, N> &set) {
    // Walks the key and the text of each entry and accepts bytes from 0x20 (blank) to 0x7e
    // (tilde), so tabs, line breaks and any byte of a multi-byte UTF-8 character are refused. The
    // cast gives the same result whether plain char is signed or not: byte 0xc4 is compared as
    // 196, never as -60.
    for (const LangEntry &e : set)
        for (std::string_view s : {e.key, e.text})
            for (char c : s)
                if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e)
                    return false;
    return true;
}

// Checked by the compiler, so a mismatch never reaches a running program. load() relies on it: it
// does not empty the hash first, and a key present in one table only would keep its old text after
// a switch.
static_assert(sameKeys(kEnglish, kRomanian), "both languages must write the same keys in order");
// toQString() relies on this: it reads one byte as one character, which would garble UTF-8 text
// outside ASCII.
static_assert(plainAscii(kEnglish) && plainAscii(kRomanian));

// The length is passed along because a string_view does not promise a terminating zero. The
// conversion to QString copies the characters, so the result does not depend on the view.
QString toQString(std::string_view s) {
    return QLatin1String(s.data(), static_cast<qsizetype>(s.size()));
}

// Writes every entry of the set into `dic`, replacing the text already held under the same key.
// Entries go in table order, so for a repeated key the last one stays: after the English set,
// `country` gives "Country:" and not "Country". Keys found in `dic` but not in the set would be
// left as they are.
template <std::size_t N>
void load(QHash<QString, QString> &dic, const std::array<LangEntry, N> &set) {
    // Fetched once for the whole table. The address becomes part of the stored text, so a
    // different one would show only after the next load.
    const QString support = BuildSettings::current().supportEmail;
    // Each text passes through the replacement, though only `payment_error` has the marker, in
    // both languages; the others come out unchanged. Keys are stored as written, without
    // replacement.
    for (const LangEntry &e : set)
        dic.insert(toQString(e.key), toQString(e.text).replace(QLatin1String("[support]"), support));
}

} // namespace

// The one hash shared by loading and lookup. It is returned by reference, since load() has to fill
// the very object that getLang() reads; a copy would lose the texts. There is no lock around it,
// so a load must not run while another thread looks up a text.
QHash<QString, QString> &Lang::dictionary() {
    // Built on the first call and not at program start, so even code that runs during static
    // initialisation finds a constructed, if empty, hash.
    static QHash<QString, QString> _lang_dic;
    return _lang_dic;
}

// Switches the whole table in one go. The comparison is exact, so "EN" also selects Romanian.
// Texts that getLang() returned earlier are separate strings and keep the old language: whatever
// shows them has to ask again after a switch.
void Lang::populateLang(const QString &code) {
    // Records the code asked for, not the table chosen: after "de" this holds "de" while the texts
    // are Romanian. Loading does not read it, and assigning it directly changes no text.
    _current_lang = code;
    if (code == EN_LANG)
        populateEnLang();
    else
        populateRoLang();
}

// The key doubles as the default value, so an unknown key shows up as itself instead of as an
// empty text. With English loaded, "level" gives "Level:", while "no_such_key" gives
// "no_such_key". The lookup adds nothing to the hash.
QString Lang::getLang(const QString &key) { return dictionary().value(key, key); }

// Reads the compile-time table and not the hash, because a QHash has no useful order and is empty
// before the first load. The English table can stand for both languages, as sameKeys() has proved
// their keys equal. The result is thus the same whatever language is loaded.
QStringList Lang::keys() {
    // The lambda is called on the spot to initialise the static, so the list is built on the first
    // call only and reused afterwards.
    static const QStringList ordered = [] {
        QStringList list;
        // A repeated key is listed once, at its first place: `country` comes right after
        // "registration_title", although the text in use is that of its second entry. The search
        // through the list for each key is repeated work, but it is done only once per run.
        for (const LangEntry &e : kEnglish) {
            const QString key = toQString(e.key);
            if (!list.contains(key))
                list.append(key);
        }
        return list;
    }();
    // Returned by value; QStringList shares its data until one side changes, so the copy is cheap
    // and a caller may alter its own without touching the static one.
    return ordered;
}

// Also the way back from Romanian: each key that set wrote is written again here.
void Lang::populateEnLang() { load(dictionary(), kEnglish); }

// Serves every code other than "en", through populateLang().
void Lang::populateRoLang() { load(dictionary(), kRomanian); }
