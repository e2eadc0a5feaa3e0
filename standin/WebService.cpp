/*
 * Answers the site's HTTP requests. A request is reduced to a method, a path and a flat map of
 * form fields, answer() picks the handler from these, and the handler builds a Reply that
 * handleRequest() writes to the socket. Most handlers that act for a user find the account through
 * the session id in the cid field, and they report failure in the body as "error" with a number
 * rather than by the HTTP status. Accounts, sessions, rooms and tables are held by Site, while
 * pending guest tokens and credited purchases are remembered here between requests. Gifts and
 * guest accounts take two requests, where the second must repeat what the first one handed out.
 */
#include "WebService.h"

#include "GuestCipher.h"
#include "Lobby.h"
#include "Pictures.h"
#include "PokerTable.h"
#include "Site.h"

#include "util/Base64.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

namespace {
// One row of the chip store. packages() sends the id and the display texts, while givePoints()
// finds the row by id and credits points. The number in top is only text, so a changed amount has
// to be changed in both top and points.
struct Package {
    const char *id;
    const char *top;
    const char *bottom;
    const char *icon;
    qint64 points;
};
// The doubled backslash puts a backslash and an n into the text sent, not a line break. packages()
// inserts these texts into XML unescaped, so they must not contain an ampersand or an angle
// bracket. Ids must stay distinct, because givePoints() tells packages apart by them.
const Package Packages[] = {{"chips_small", "5.000\\npoints", "0,99 EUR", "chips1", 5000},
                            {"chips_medium", "15.000\\npoints", "2,49 EUR", "chips2", 15000},
                            {"chips_large", "50.000\\npoints", "6,99 EUR", "chips3", 50000},
                            {"chips_huge", "150.000\\npoints", "17,99 EUR", "chips4", 150000}};

// For text that is still raw. Constants that already contain entities, such as the news texts,
// must not pass through here or their ampersands would be escaped twice.
QString escaped(const QString &t) {
    return t.toHtmlEscaped();
}

// Leaves out untouched on failure, so the caller's default survives. An absent form field arrives
// as an empty string and fails, as does "12x"; "-1" is read as -1, which openGame() relies on.
bool readInt(const QString &text, qint64 *out) {
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    if (ok) *out = v;
    return ok;
}

// The country a form field names by its id; nullptr for anything else.
const Site::Country *countryField(const QString &text) {
    // Text that is no number, or a number too big for an int, ends in nullptr before any lookup,
    // so callers need just one null test for bad and unknown ids.
    bool ok = false;
    const int id = text.toInt(&ok);
    return ok ? Site::country(id) : nullptr;
}

// A name a new account may take: a plain word of 3 or more, not a guest's.
bool takableName(const QString &name) {
    // checkUsername() and both ways of making a named account share this rule, so a name refused
    // at sign-up for its form is also refused by the earlier check.
    return Site::isPlainName(name) && name.size() >= 3 && !name.startsWith(QLatin1String("guest_"));
}
} // namespace

// The handlers use the three pointers without testing them, so they must not be null and must stay
// valid as long as requests are served.
WebService::WebService(Site *site, Pictures *pictures, GuestCipher *cipher, QObject *parent)
    : QAbstractHttpServer(parent), _site(site), _pictures(pictures), _cipher(cipher) {}

// Status and type stay at the defaults of Reply. Numbered errors go out this way too, so a client
// has to read the body to notice a failure.
WebService::Reply WebService::text(const QString &t) {
    Reply r;
    r.body = t.toUtf8();
    return r;
}

// Carries the same body as missingHandler(), so both kinds of unknown address look alike to the
// client.
WebService::Reply WebService::notFound() {
    Reply r = text(QStringLiteral("error"));
    r.status = 404;
    return r;
}

// Takes finished markup: whatever is put into it must have been escaped by the caller. The
// declared charset has to match the toUtf8() conversion.
WebService::Reply WebService::xml(const QString &t) {
    Reply r;
    r.body = t.toUtf8();
    r.type = "text/xml; charset=utf-8";
    return r;
}

// Serves both query strings and posted bodies. The text is split first and decoded afterwards, so
// an escaped separator stays inside its value: "a=1%262&b" gives a = "1&2" and b = "".
WebService::Fields WebService::parseForm(const QByteArray &encoded) {
    Fields fields;
    // Splitting an empty array yields one empty piece, which would add a field with an empty name.
    if (encoded.isEmpty()) return fields;
    for (const QByteArray &pair : encoded.split('&')) {
        // Only the first equals sign separates name and value; later ones belong to the value, so
        // "receipt=abc==" keeps "abc==".
        const qsizetype eq = pair.indexOf('=');
        // Plus signs become blanks before the percent escapes are decoded. In the other order a
        // real plus, sent as %2B, would turn into a blank as well.
        auto decode = [](QByteArray b) {
            b.replace('+', ' ');
            return QString::fromUtf8(QByteArray::fromPercentEncoding(b));
        };
        const QString key = decode(eq < 0 ? pair : pair.left(eq));
        // The first of a repeated field counts.
        if (!fields.contains(key)) fields.insert(key, decode(eq < 0 ? QByteArray() : pair.mid(eq + 1)));
    }
    return fields;
}

// Returning true tells the Qt server that the request has been dealt with. That holds for a 404
// too, since answer() produces a reply for every path.
bool WebService::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) {
    // Whatever is not a POST is handled as a GET, including methods such as HEAD or PUT.
    const bool post = request.method() == QHttpServerRequest::Method::Post;
    const QString method = post ? QStringLiteral("POST") : QStringLiteral("GET");
    // The query is fetched still encoded so that parseForm() decodes it exactly once; a decoded
    // one could be split at an ampersand that belongs to a value. For a POST only the body counts
    // and the query is ignored.
    const Fields fields =
        post ? parseForm(request.body()) : parseForm(request.url().query(QUrl::FullyEncoded).toUtf8());
    const Reply reply = answer(method, request.url().path(), fields);
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.write(reply.body, reply.type, static_cast<QHttpServerResponder::StatusCode>(reply.status));
    return true;
}

// Qt calls this for requests that handleRequest() does not claim. It writes to the responder
// directly, without going through a Reply.
void WebService::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) {
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.write("error", "text/plain", QHttpServerResponder::StatusCode::NotFound);
}

WebService::Reply WebService::answer(const QString &method, const QString &path, const Fields &f) {
    const bool paymentPath =
        path.startsWith(QLatin1String("/secure/")) || path.startsWith(QLatin1String("/static/"));
    // The same class serves the payment host and the others, and the flag tells which one this
    // object is. Paths under /secure/ and /static/ are answered only with the flag set and the
    // rest only without it, so /mobile/login on the payment host gives a 404.
    if (paymentPath != _paymentHost) return notFound();
    if (path.startsWith(QLatin1String("/mobile/"))) {
        // 8 is the length of "/mobile/", so "/mobile/login" leaves "login".
        const QString name = path.mid(8);
        // These three are GETs (the captcha a picture); everything else is posted.
        const bool get = name == QLatin1String("check-connection") ||
                         name == QLatin1String("check-username") || name == QLatin1String("request-captcha");
        // Refuses both mismatches: a GET of login and a POST of check-connection. The refusal is a
        // plain "error" text, not a 404.
        if ((method == QLatin1String("GET")) != get) return text(QStringLiteral("error"));
        return mobile(name, f);
    }
    // A GET of either payment path matches nothing further down and ends in notFound().
    if (path == QLatin1String("/secure/sms/packagesiosnew") && method == QLatin1String("POST"))
        return packages();
    if (path == QLatin1String("/secure/sms/givepointsandroid") && method == QLatin1String("POST"))
        return givePoints(f);
    // The help pages are served for GET and POST alike; the language is fixed by the file name,
    // not by a field.
    if (path == QLatin1String("/swf/help_poker.xml")) return help(QStringLiteral("ro"));
    if (path == QLatin1String("/swf/help_poker_en.xml")) return help(QStringLiteral("en"));
    if (method == QLatin1String("GET") && path.endsWith(QLatin1String(".png"))) return picture(path);
    return notFound();
}

// Names are compared whole and case-sensitively, and an unknown one gets "error". Requests that
// need only a line or two are answered in place. The right HTTP method has already been checked by
// answer().
WebService::Reply WebService::mobile(const QString &name, const Fields &f) {
    if (name == QLatin1String("check-current-version")) return text(QStringLiteral("1.8"));
    if (name == QLatin1String("check-connection")) return text(QStringLiteral("ok"));
    if (name == QLatin1String("login")) return login(f);
    if (name == QLatin1String("request-captcha")) {
        // Looks the account up by the same field as login(), so the picture shows the code that
        // login() will compare. An unknown name still gets a picture, made from an empty string,
        // instead of an error.
        Site::Account *a = _site->accountForLogin(f.value(QStringLiteral("email")));
        Reply r;
        r.body = _pictures->captcha(a ? a->captcha : QString());
        r.type = "image/png";
        return r;
    }
    if (name == QLatin1String("rooms")) return rooms(f);
    if (name == QLatin1String("open-room")) return openRoom(f);
    if (name == QLatin1String("open-game")) return openGame(f);
    if (name == QLatin1String("get-profile-info")) return profile(f);
    if (name == QLatin1String("generate-slot-machine-data")) return gift(f);
    if (name == QLatin1String("confirm-slot-machine-data")) return confirmGift(f);
    if (name == QLatin1String("request-guest")) return requestGuest();
    if (name == QLatin1String("confirm-guest")) return confirmGuest(f);
    if (name == QLatin1String("check-facebook")) return checkFacebook(f);
    if (name == QLatin1String("create-facebook-account")) return createFacebookAccount(f);
    if (name == QLatin1String("convert-guest-to-facebook")) return convertGuest(f);
    if (name == QLatin1String("check-facebook-for-account-transfer")) return accountTransfer(f);
    if (name == QLatin1String("check-username")) return checkUsername(f);
    if (name == QLatin1String("update-country")) return updateCountry(f);
    if (name == QLatin1String("get-user-picture")) {
        const QString user = f.value(QStringLiteral("userName"));
        // The name becomes part of an address, so one that is not plain is replaced by a fixed
        // file name. No account is looked up: a plain but unknown name still yields an address of
        // its own.
        const QString file = Site::isPlainName(user, 40) ? user : QStringLiteral("nobody");
        return text(_staticUrl + QStringLiteral("/images/avatars/") + file + QStringLiteral(".png"));
    }
    if (name == QLatin1String("countryxml")) {
        QString out = QStringLiteral("<countries>");
        for (const Site::Country &c : Site::countries())
            out += QStringLiteral("<country><label>%1</label><data>%2</data></country>")
                       .arg(escaped(c.label))
                       .arg(c.id);
        return xml(out + QStringLiteral("</countries>"));
    }
    if (name == QLatin1String("save-push-token")) {
        return text(_site->accountByCid(f.value(QStringLiteral("cid"))) ? QStringLiteral("ok")
                                                                        : QStringLiteral("error 1"));
    }
    if (name == QLatin1String("push-notification-status")) {
        Site::Account *a = _site->accountByCid(f.value(QStringLiteral("cid")));
        if (!a) return text(QStringLiteral("error 1"));
        // 1 means switched off, the same sense as the disable field of toggle-notification.
        return text(QStringLiteral("status %1").arg(a->notificationsOff ? 1 : 0));
    }
    if (name == QLatin1String("toggle-notification")) {
        Site::Account *a = _site->accountByCid(f.value(QStringLiteral("cid")));
        if (!a) return text(QStringLiteral("error 1"));
        const QString d = f.value(QStringLiteral("disable"));
        // Only the exact texts "0" and "1" are accepted, so a missing field leaves the setting as
        // it was instead of counting as "0".
        if (d != QLatin1String("0") && d != QLatin1String("1")) return text(QStringLiteral("error 2"));
        a->notificationsOff = d == QLatin1String("1");
        return text(QStringLiteral("ok"));
    }
    if (name == QLatin1String("other-games")) {
        return xml(
            QStringLiteral(
                "<promo>"
                "<text bold=\"1\" size=\"20\" color=\"6684698\" posX=\"0\" posY=\"10\" width=\"280\" "
                "height=\"30\">Play on the stand-in</text>"
                "<text bold=\"0\" size=\"14\" color=\"0\" posX=\"0\" posY=\"50\" width=\"280\" "
                "height=\"60\">Log in as demo or as a guest and sit with the bots.</text>"
                "<img posX=\"90\" posY=\"130\" link=\"https://example.com/\">%1/images/promo/cards.png</img>"
                "</promo>")
                .arg(_staticUrl));
    }
    if (name == QLatin1String("all-games")) {
        QString out = QStringLiteral("<games>");
        // Each pair is the name shown to the player and the lower-case word used in both the icon
        // address and the link.
        const char *const Games[][2] = {
            {"poker", "poker"}, {"Rummy", "rummy"}, {"Backgammon", "backgammon"}, {"Whist", "whist"}};
        for (const auto &g : Games)
            out += QStringLiteral("<game><gameName>%1</gameName><gameIcon>%2/images/games/%3.png</gameIcon>"
                                  "<gameLink>https://example.com/games/%3</gameLink></game>")
                       .arg(QLatin1String(g[0]), _staticUrl, QLatin1String(g[1]));
        return xml(out + QStringLiteral("</games>"));
    }
    if (name == QLatin1String("load-rolling-feeds")) return rollingNews(f.value(QStringLiteral("language")));
    if (name == QLatin1String("load-feeds")) return news(f.value(QStringLiteral("language")));
    return text(QStringLiteral("error"));
}

namespace {
// A missing or unknown language counts as English; only the exact "ro" selects Romanian.
bool romanian(const QString &language) {
    return language == QLatin1String("ro");
}
} // namespace

// The ticker writes a blank before every run, so no run starts with punctuation.
WebService::Reply WebService::rollingNews(const QString &language) {
    if (romanian(language))
        return xml(
            QStringLiteral("<feeds><feed>Bine ai venit pe site-ul <bold>stand-in</bold></feed>"
                           "<feed>Botii joaca la fiecare masa, zi si noapte</feed>"
                           "<feed>Apasa <bold>Go Play!</bold> ca sa intri in camera cea mai plina</feed>"
                           "</feeds>"));
    return xml(QStringLiteral("<feeds><feed>Welcome to the <bold>stand-in</bold> of the site</feed>"
                              "<feed>Bots play at every table, day and night</feed>"
                              "<feed>Tap <bold>Go Play!</bold> to join the busiest room</feed></feeds>"));
}

// Three items, one per kind of link: a word for the entry object, a screen to
// open, and a page for the browser. The first names the news tab.
WebService::Reply WebService::news(const QString &language) {
    // In title and text, index 0 is English and 1 Romanian, matching the ro index below. The texts
    // are already written for XML and are inserted as they stand, while link is raw and goes
    // through escaped().
    struct Item {
        const char *link;
        const char *picture;
        const char *title[2];
        const char *text[2];
    };
    static const Item Items[] = {
        {"goPlay",
         "cards",
         {"Bots at every table", "Boti la fiecare masa"},
         {"Every room has tables with bots waiting for a player.&amp;nTap here to sit down in the busiest "
          "room.",
          "Fiecare camera are mese cu boti care asteapta un jucator.&amp;nApasa aici ca sa te asezi in "
          "camera "
          "cea mai plina."}},
        {"openWindow helpWindow",
         "rules",
         {"How to play", "Cum se joaca"},
         {"Five cards, one opening, one change of cards and one round of bets.&amp;nTap here for the rules.",
          "Cinci carti, o deschidere, un schimb de carti si o tura de pariuri.&amp;nApasa aici pentru "
          "reguli."}},
        {"https://example.com/news",
         "chips",
         {"Daily gift", "Cadoul zilei"},
         {"Every day the slot machine spins a gift of points for you.&amp;nTap here for the news page.",
          "In fiecare zi aparatul iti da un cadou de puncte.&amp;nApasa aici pentru pagina de stiri."}}};
    const int ro = romanian(language) ? 1 : 0;
    QString out = QStringLiteral("<feeds>");
    // The first item is recognised by its address, so the loop has to bind by reference; a copy
    // would never compare equal to Items. Passing all the values in one arg() call fills the
    // markers in a single pass, so inserted text is not searched for markers again.
    for (const Item &item : Items)
        out += QStringLiteral("<feed%1><link>%2</link>"
                              "<title x=\"10\" y=\"5\" width=\"580\" height=\"30\" fontSize=\"18\" "
                              "fontColor=\"6684698\">%3</title>"
                              "<img x=\"10\" y=\"40\" width=\"90\" height=\"90\">%4/images/promo/%5.png</img>"
                              "<text x=\"110\" y=\"40\" width=\"480\" height=\"90\" bold=\"false\" "
                              "fontSize=\"14\">%6</text></feed>")
                   .arg(&item == Items ? QStringLiteral(" showInTitle=\"1\"") : QString(),
                        escaped(QLatin1String(item.link)), QLatin1String(item.title[ro]), _staticUrl,
                        QLatin1String(item.picture), QLatin1String(item.text[ro]));
    return xml(out + QStringLiteral("</feeds>"));
}

// Checks run in the order account, captcha, password. A wrong captcha therefore ends the attempt
// before the password is looked at and does not add to the count of failures.
WebService::Reply WebService::login(const Fields &f) {
    const QString name = f.value(QStringLiteral("email"));
    const QString password = f.value(QStringLiteral("password"));
    Site::Account *a = _site->accountForLogin(name);
    // An account without a password cannot be entered this way. Without this test a request with
    // no password field would match the empty one. The answer is the same as for an unknown name.
    if (!a || a->password.isEmpty()) return text(QStringLiteral("error 1"));
    // After three wrong passwords the site asks for the captcha until one login carries it.
    if (!a->captcha.isEmpty() && f.value(QStringLiteral("captcha")) != a->captcha)
        return text(QStringLiteral("error=2"));
    if (password != a->password) {
        // The first two wrong passwords give "error 1"; the third sets a captcha and gives
        // "error=2", spelled with an equals sign. The count is cleared only by a successful login,
        // so each later wrong password sent with the right captcha replaces the captcha with a new
        // one.
        if (++a->failedLogins >= 3) {
            // Gives 1000 to 9999, so the code always has four digits.
            a->captcha = QString::number(1000 + _site->random().bounded(9000u));
            return text(QStringLiteral("error=2"));
        }
        return text(QStringLiteral("error 1"));
    }
    // Count and captcha are cleared together. A captcha left behind would still be demanded at the
    // next login, even though the count had started again.
    a->failedLogins = 0;
    a->captcha.clear();
    // A broke demo account gets a fresh start, so that it can always play.
    if (a->points < 100) a->points = 5000;
    // The session is opened for the account's own login name, not for the text typed in, which
    // need not be the same.
    return text(QStringLiteral("cid=") + _site->newSession(a->login));
}

// One reply carries the room list followed by the user's own data. Room names and the e-mail
// address are escaped because they may hold characters that XML reserves.
WebService::Reply WebService::rooms(const Fields &f) {
    Site::Account *a = _site->accountByCid(f.value(QStringLiteral("cid")));
    if (!a) return text(QStringLiteral("error 1"));
    QString out = QStringLiteral("<rooms>");
    for (const Site::Room &r : _site->rooms())
        out += QStringLiteral("<room><roomId>%1</roomId><name>%2</name><level>%3</level><playersOnline>%4</"
                              "playersOnline></room>")
                   .arg(r.id)
                   .arg(escaped(r.name))
                   .arg(r.level)
                   .arg(_site->playersOnline(r.id));
    out += QStringLiteral("<userName>%1</userName><rating>%2</rating><level>%3</level><country>%4</country>"
                          "<email>%5</email><usersOnline>%6</usersOnline><chatBanned>0</chatBanned></rooms>")
               .arg(a->login)
               .arg(a->points)
               .arg(a->level)
               .arg(a->country)
               .arg(escaped(a->email))
               .arg(_site->usersOnline());
    return xml(out);
}

// The room id arrives in the field named param. It is looked up only after it has parsed as a
// number; both failures give "error 2".
WebService::Reply WebService::openRoom(const Fields &f) {
    Site::Account *a = _site->accountByCid(f.value(QStringLiteral("cid")));
    if (!a) return text(QStringLiteral("error 1"));
    qint64 id = 0;
    if (!readInt(f.value(QStringLiteral("param")), &id) || !_site->room(int(id)))
        return text(QStringLiteral("error 2"));
    // This ticket is for the room alone: -1 stands where openGame() passes a table number.
    const auto [ta, tc] = _site->issueTicket(a->login, int(id), -1, false);
    return xml(QStringLiteral("<lobby><a>%1</a><c>%2</c></lobby>").arg(ta, tc));
}

// A numarJoc of -1 makes a new table from tm, clr and tp; another number picks an existing one.
// Error 2 means a bad room or number, 3 bad settings for a new table, 4 an opening above the
// player's points, and 5 a table that does not exist in that room.
WebService::Reply WebService::openGame(const Fields &f) {
    Site::Account *a = _site->accountByCid(f.value(QStringLiteral("cid")));
    if (!a) return text(QStringLiteral("error 1"));
    qint64 room = 0, nr = 0;
    if (!readInt(f.value(QStringLiteral("camera")), &room) || !_site->room(int(room)) ||
        !readInt(f.value(QStringLiteral("numarJoc")), &nr))
        return text(QStringLiteral("error 2"));
    // Past both branches t is never null. The ticket takes its number from the table's options
    // rather than from nr, which is still -1 when the table has just been made.
    PokerTable *t = nullptr;
    if (nr == -1) {
        qint64 timeout = 0, opening = 0;
        if (!readInt(f.value(QStringLiteral("tm")), &timeout) ||
            !readInt(f.value(QStringLiteral("clr")), &opening))
            return text(QStringLiteral("error 3"));
        // Tested before the table is created, so a refused request leaves no table behind. An
        // opening equal to the player's points is allowed: 500 with 500 points passes.
        if (opening > a->points) return text(QStringLiteral("error 4"));
        t = _site->createTable(int(room), f.value(QStringLiteral("tp")), int(timeout), opening);
        if (!t) return text(QStringLiteral("error 3"));
    } else {
        t = _site->table(int(nr));
        // A table that exists in another room is refused as well, because the ticket is issued for
        // the room named in the request.
        if (!t || t->options().room != room) return text(QStringLiteral("error 5"));
    }
    // Join and watch send the same request: a free seat and enough points seat the user.
    const auto [ta, tc] = _site->issueTicket(a->login, int(room), t->options().nr, true);
    return xml(QStringLiteral("<game><a>%1</a><c>%2</c></game>").arg(ta, tc));
}

// Needs no session: whoever is named in userName is looked up. The reply is one line of values
// separated by blanks, so their order is the format and a value may not contain a blank.
WebService::Reply WebService::profile(const Fields &f) {
    Site::Account *a = _site->accountForLogin(f.value(QStringLiteral("userName")));
    if (!a) return text(QStringLiteral("error 1"));
    const Site::Country *known = Site::country(a->country);
    QString country = known ? known->label : QString();
    // Keeps a country of several words in one field, for example "United Kingdom" becomes
    // "United_Kingdom".
    country.replace(QLatin1Char(' '), QLatin1Char('_'));
    // Each arg() call fills the lowest marker left, so the calls must follow the order of the
    // line. The 0 and the numbers after the country are constants, the same for every account.
    return text(QStringLiteral("%1 %2 %3 %4 %5 0 %6 %7 812 403 220 97 41 12 5 2")
                    .arg(a->login)
                    .arg(a->points)
                    .arg(a->level)
                    .arg(a->played)
                    .arg(a->won)
                    .arg(a->since.toString(QStringLiteral("dd-MM-yyyy")), country));
}

// Offers a gift without crediting it; confirmGift() does that. The offer is stored in the account,
// so asking again before confirming returns the same gift and not a new draw. Error 5 means gifts
// are switched off, 4 that today's has been taken.
WebService::Reply WebService::gift(const Fields &f) {
    Site::Account *a = _site->accountByCid(f.value(QStringLiteral("cid")));
    if (!a) return text(QStringLiteral("error 1"));
    if (!_site->settings().giftOn) return text(QStringLiteral("error 5"));
    const QDate today = QDate::currentDate();
    if (a->giftDay == today) return text(QStringLiteral("error 4"));
    if (a->gift.isEmpty()) {
        // The four parts are an id from 1000 to 9999, a game from 0 to 7, a bonus from 1 to 9 and
        // points from 10 to 990 in tens, for example "4821_3_2_150". confirmGift() splits the text
        // at the underscores and depends on this order.
        QRandomGenerator &r = _site->random();
        a->gift = QStringLiteral("%1_%2_%3_%4")
                      .arg(1000 + r.bounded(9000u))
                      .arg(r.bounded(8u))
                      .arg(1 + r.bounded(9u))
                      .arg(10 * (1 + r.bounded(99u)));
    }
    return text(a->gift);
}

// Takes the amounts from the stored offer and uses the request only for comparison. The day is
// tested first, so a repeated confirmation gets "error 4".
WebService::Reply WebService::confirmGift(const Fields &f) {
    Site::Account *a = _site->accountByCid(f.value(QStringLiteral("cid")));
    if (!a) return text(QStringLiteral("error 1"));
    if (a->giftDay == QDate::currentDate()) return text(QStringLiteral("error 4"));
    // The confirmation must name the gift this site offered, field for field.
    const QStringList parts = a->gift.split(QLatin1Char('_'));
    // The keys stand in the order in which gift() joins the parts, because the two lists are
    // compared by index.
    const QStringList keys = {QStringLiteral("giftId"), QStringLiteral("gameId"), QStringLiteral("bonus"),
                              QStringLiteral("points")};
    // With no offer open the stored text is empty and splits into a single part, which ends here
    // before parts[2] and parts[3] are read.
    if (parts.size() != 4) return text(QStringLiteral("error 2"));
    for (int i = 0; i < 4; ++i)
        if (f.value(keys[i]) != parts[i]) return text(QStringLiteral("error 3"));
    // The bonus multiplies the points: "4821_3_2_150" credits 150 * 2 = 300. The highest possible
    // gift is 990 * 9 = 8910.
    a->points += parts[3].toLongLong() * parts[2].toLongLong();
    // The day blocks another gift until tomorrow, and clearing the offer makes gift() draw a new
    // one then.
    a->giftDay = QDate::currentDate();
    a->gift.clear();
    return text(QStringLiteral("ok"));
}

// First half of making a guest. The token is remembered in plain form and sent enciphered; no
// account exists until confirmGuest() gets it back.
WebService::Reply WebService::requestGuest() {
    if (!_cipher->ready()) return text(QStringLiteral("error 1"));
    const QString token = _site->token(16);
    _pendingGuests.insert(token);
    // Requests that are never confirmed would otherwise pile up. The set holds at most 1000
    // tokens, and a dropped one can no longer be confirmed.
    if (_pendingGuests.size() > 1000) _pendingGuests.erase(_pendingGuests.begin());
    return text(_cipher->encrypt(token));
}

// Expects the deciphered data to be the token, one blank and the token again. remove() stands last
// in the test, so a token is used up only when the halves agree, and it both checks and deletes,
// so one token makes one guest.
WebService::Reply WebService::confirmGuest(const Fields &f) {
    if (!_cipher->ready()) return text(QStringLiteral("error 1"));
    const QString plain = _cipher->decrypt(f.value(QStringLiteral("data")));
    const QStringList halves = plain.split(QLatin1Char(' '));
    // The client proves it holds the key by sending the token back twice, enciphered anew.
    if (halves.size() != 2 || halves[0] != halves[1] || !_pendingGuests.remove(halves[0]))
        return text(QStringLiteral("error 2"));
    Site::Account &guest = _site->createAccount(_site->newGuestLogin());
    // The account is changed through a reference, so flag and starting points land in the stored
    // account itself. The reply carries the new session id, so the guest needs no separate login.
    guest.guest = true;
    guest.points = 2000;
    const QString cid = _site->newSession(guest.login);
    return xml(QStringLiteral("<guest><cid>%1</cid><userName>%2</userName></guest>").arg(cid, guest.login));
}

namespace {
// Facebook is not reachable here: the stand-in takes access tokens of the form
// "fb-" and the Facebook id.
QString facebookIdOf(const QString &token) {
    // The lower limit refuses a bare "fb-", and the upper one includes the prefix, leaving room
    // for 37 digits. "fb-1234" gives "1234"; an empty result means the token was refused, which is
    // what the callers test.
    if (!token.startsWith(QLatin1String("fb-")) || token.size() < 4 || token.size() > 40) return QString();
    for (QChar ch : token.mid(3))
        if (!ch.isDigit()) return QString();
    return token.mid(3);
}
} // namespace

// Error 1 means a token of the wrong form and 2 that no account is linked to the id yet. A known
// id gets a new session at once, without a password.
WebService::Reply WebService::checkFacebook(const Fields &f) {
    const QString id = facebookIdOf(f.value(QStringLiteral("accessToken")));
    if (id.isEmpty()) return text(QStringLiteral("error 1"));
    Site::Account *a = _site->accountByFacebook(id);
    if (!a) return text(QStringLiteral("error 2"));
    return xml(QStringLiteral("<fb><cid>%1</cid><username>%2</username></fb>")
                   .arg(_site->newSession(a->login), a->login));
}

// Here 2 means an unusable name and 1 a taken one; the account-making handlers report the same
// cases as 3 and 4. An "ok" reserves nothing, which is why those handlers test the name again.
WebService::Reply WebService::checkUsername(const Fields &f) {
    const QString name = f.value(QStringLiteral("username"));
    if (!takableName(name)) return text(QStringLiteral("error 2"));
    return text(_site->account(name) ? QStringLiteral("error 1") : QStringLiteral("ok"));
}

namespace {
bool plausibleEmail(const QString &e) {
    const qsizetype at = e.indexOf(QLatin1Char('@'));
    return at > 0 && at < e.size() - 3 && e.indexOf(QLatin1Char('.'), at) > at &&
           !e.contains(QLatin1Char(' ')) && e.size() <= 80;
}
} // namespace

// All tests come before createAccount(), so a refused form leaves no half-filled account. The
// order decides which error is reported when several fields are wrong.
WebService::Reply WebService::createFacebookAccount(const Fields &f) {
    const QString email = f.value(QStringLiteral("regEmail"));
    const QString name = f.value(QStringLiteral("regUsername"));
    const QString id = f.value(QStringLiteral("regFacebookId"));
    if (!plausibleEmail(email)) return text(QStringLiteral("error 1"));
    if (_site->accountForLogin(email) || _site->accountByFacebook(id)) return text(QStringLiteral("error 2"));
    if (!takableName(name)) return text(QStringLiteral("error 3"));
    if (_site->account(name)) return text(QStringLiteral("error 4"));
    const Site::Country *country = countryField(f.value(QStringLiteral("regCountry")));
    if (id.isEmpty() || !country) return text(QStringLiteral("error 6"));
    // Bound as a reference so that the lines below fill in the stored account and not a copy.
    Site::Account &a = _site->createAccount(name);
    a.email = email;
    a.facebookId = id;
    a.country = country->id;
    return text(QStringLiteral("cid=") + _site->newSession(a.login));
}

// Turns a guest into a named account by making a new one and copying the guest's data over. Errors
// 6 to 8 concern the guest and the Facebook id, 1 to 4 the e-mail address and the name. No country
// is asked for: the copy brings the guest's own.
WebService::Reply WebService::convertGuest(const Fields &f) {
    Site::Account *guest = _site->account(f.value(QStringLiteral("guestName")));
    const QString id = facebookIdOf(f.value(QStringLiteral("accessToken")));
    const QString email = f.value(QStringLiteral("regEmail"));
    const QString name = f.value(QStringLiteral("regUsername"));
    if (!guest || !guest->guest) return text(QStringLiteral("error 6"));
    if (id.isEmpty()) return text(QStringLiteral("error 7"));
    if (_site->accountByFacebook(id)) return text(QStringLiteral("error 8"));
    if (!plausibleEmail(email)) return text(QStringLiteral("error 1"));
    if (_site->accountForLogin(email)) return text(QStringLiteral("error 2"));
    if (!takableName(name)) return text(QStringLiteral("error 3"));
    if (_site->account(name)) return text(QStringLiteral("error 4"));
    // The guest's points and session move to the new name.
    const QString guestName = guest->login;
    // The guest's data is copied before createAccount() and the pointer is not used after it; the
    // old account is looked up again by name. So nothing here depends on the pointer staying valid
    // while an account is added.
    Site::Account converted = *guest;
    const QString cid = _site->cidOf(guestName);
    Site::Account &a = _site->createAccount(name);
    // The assignment below overwrites everything in the new account, so login and guest must be
    // corrected in the copy first, or the account would carry the guest's name and flag.
    converted.login = name;
    converted.guest = false;
    converted.email = email;
    converted.facebookId = id;
    a = converted;
    // The reply is a bare "ok" without a session id, so the one the client already holds has to
    // lead to the new account.
    _site->renameSession(cid, name);
    // The points were copied along with the rest and would otherwise exist twice. The old guest
    // account itself stays.
    if (Site::Account *old = _site->account(guestName)) old->points = 0;
    return text(QStringLiteral("ok"));
}

// Asks the reverse of checkFacebook(): "ok" means that no account has this id yet, and a known id
// is error 2.
WebService::Reply WebService::accountTransfer(const Fields &f) {
    const QString id = facebookIdOf(f.value(QStringLiteral("accessToken")));
    if (id.isEmpty()) return text(QStringLiteral("error 1"));
    return text(_site->accountByFacebook(id) ? QStringLiteral("error 2") : QStringLiteral("ok"));
}

// The id is stored only after the country was found, so an unknown one leaves the account
// unchanged.
WebService::Reply WebService::updateCountry(const Fields &f) {
    Site::Account *a = _site->accountByCid(f.value(QStringLiteral("cid")));
    if (!a) return text(QStringLiteral("error 1"));
    const Site::Country *country = countryField(f.value(QStringLiteral("regCountry")));
    if (!country) return text(QStringLiteral("error 2"));
    a->country = country->id;
    return text(QStringLiteral("ok"));
}

WebService::Reply WebService::packages() {
    QString out = QStringLiteral("<list>");
    for (const Package &p : Packages)
        out += QStringLiteral(
                   "<packages><packageID>%1</packageID><topText>%2</topText><bottomText>%3</bottomText>"
                   "<enabled>true</enabled><chipIcon>%4</chipIcon></packages>")
                   .arg(QLatin1String(p.id), QLatin1String(p.top), QLatin1String(p.bottom),
                        QLatin1String(p.icon));
    return xml(out + QStringLiteral("</list>"));
}

namespace {
// What identifies one purchase in its receipt: the store's purchase token when
// the receipt carries one, else the whole receipt as compact JSON.
QString purchaseTokenOf(const QJsonValue &receipt) {
    // Tries the forms a receipt can take, from the most specific to the most general. The result
    // serves as the key that keeps a purchase from being credited twice, so the same purchase must
    // give the same text each time.
    if (receipt.isString()) return receipt.toString();
    if (receipt.isObject()) {
        const QJsonObject o = receipt.toObject();
        // The order counts: purchaseToken wins when both keys are present. An empty or non-string
        // value is passed over.
        for (const char *key : {"purchaseToken", "token"})
            if (const QString t = o.value(QLatin1String(key)).toString(); !t.isEmpty()) return t;
        // Compact output from a parsed object does not depend on the spacing or key order of the
        // text received, so the same receipt written differently still gives the same key.
        return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    }
    if (receipt.isArray())
        return QString::fromUtf8(QJsonDocument(receipt.toArray()).toJson(QJsonDocument::Compact));
    // 17 significant digits are enough to keep any two different doubles apart as text.
    if (receipt.isDouble()) return QString::number(receipt.toDouble(), 'g', 17);
    // A missing, null or boolean receipt gives an empty key, which givePoints() refuses.
    return QString();
}
} // namespace

// Finds account and package, checks the record against the package, and credits only after
// everything has passed. Unlike the /mobile/ handlers it reports each failure as a bare "error"
// without a number.
WebService::Reply WebService::givePoints(const Fields &f) {
    const QString packageId = f.value(QStringLiteral("packageId"));
    // The login name, as the client sends it; an e-mail address names nobody here.
    Site::Account *a = _site->account(f.value(QStringLiteral("userName")));
    const Package *package = nullptr;
    for (const Package &p : Packages)
        if (packageId == QLatin1String(p.id)) package = &p;
    if (!a || !package) return text(QStringLiteral("error"));
    // The receipt is the purchase record: it must name the package bought (and
    // so must the store's receipt inside it, when it names one), each purchase
    // is credited once, and the points are the package's own, whatever was asked.
    const QJsonDocument record =
        QJsonDocument::fromJson(Base64::utf8_encode(Base64::Decode(f.value(QStringLiteral("receipt")))));
    // Text that is not valid JSON gives a null document, so a missing or damaged receipt field
    // ends here too.
    if (!record.isObject() || record.object().value(QStringLiteral("productId")).toString() != packageId)
        return text(QStringLiteral("error"));
    const QJsonValue receipt = record.object().value(QStringLiteral("receipt"));
    // The inner product id is compared only when it is present; a receipt that is a plain string
    // or lacks the key goes on to the token check.
    if (receipt.isObject() && receipt.toObject().contains(QStringLiteral("productId")) &&
        receipt.toObject().value(QStringLiteral("productId")).toString() != packageId)
        return text(QStringLiteral("error"));
    const QString token = purchaseTokenOf(receipt);
    // The lookup is by token alone, so a purchase credited to one account is refused for every
    // other as well.
    if (token.isEmpty() || _creditedPurchases.contains(token)) return text(QStringLiteral("error"));
    // Recorded together with the credit and with no return in between, so a credited purchase is
    // always on record. The reply names package and amount, for example "chips_small 5000".
    _creditedPurchases.insert(token, a->login);
    a->points += package->points;
    return text(QStringLiteral("%1 %2").arg(packageId).arg(package->points));
}

// The bodies contain markup for the client and travel in CDATA sections, so their tags need no
// escaping, but a body must not contain the sequence that closes such a section. Titles go into an
// attribute unescaped and must not contain quotes or ampersands.
WebService::Reply WebService::help(const QString &language) {
    struct Page {
        const char *title;
        const char *body;
    };
    static const Page En[] = {
        {"Rules",
         "<font size=\"20\" color=\"#66001A\"><b>Five-card draw with a fixed opening</b></font><br>"
         "Every player gets five cards. In turn each player opens or folds: the first to open names the "
         "amount, the others open with exactly that amount.<p>Then every player still in may change up to "
         "five cards, one round of bets follows, and the best hand wins the pot.</p>"
         "<i>Equal hands share the pot.</i>"},
        {"Hands", "<b>From best to worst</b><br>Straight flush<br>Four of a kind<br>Full "
                  "house<br>Flush<br>Straight<br>"
                  "Three of a kind<br>Two pairs<br>A pair<br>High card"},
        {"Tables",
         "<b>Sitting down</b><br>Join a table from the lobby or tap <b>Go Play!</b> on the room list. A turn "
         "lasts as long as the table says; when the time runs out the table plays for you: a fold in the "
         "opening, no change of cards, a check when nothing is due.<p><u>Points</u>: the day's gift and the "
         "chip store add to them.</p>"}};
    static const Page Ro[] = {
        {"Reguli",
         "<font size=\"20\" color=\"#66001A\"><b>Poker cu cinci carti si deschidere fixa</b></font><br>"
         "Fiecare jucator primeste cinci carti. Pe rand, fiecare deschide sau renunta: primul care deschide "
         "alege suma, ceilalti deschid cu exact aceeasi suma.<p>Apoi fiecare jucator ramas poate schimba "
         "pana "
         "la cinci carti, urmeaza o tura de pariuri, iar cea mai buna mana castiga potul.</p>"
         "<i>Mainile egale impart potul.</i>"},
        {"Maini",
         "<b>De la cea mai buna la cea mai slaba</b><br>Chinta de culoare<br>Careu<br>Full<br>Culoare<br>"
         "Chinta<br>Trei de un fel<br>Doua perechi<br>O pereche<br>Carte mare"},
        {"Mese",
         "<b>Cum te asezi</b><br>Intra la o masa din camera sau apasa <b>Go Play!</b> in lista camerelor. O "
         "mutare dureaza cat spune masa; cand timpul trece, masa joaca pentru tine.<p><u>Puncte</u>: cadoul "
         "zilei si magazinul de jetoane le adauga.</p>"}};
    // Both arrays are static, so the pointer stays good; any language but the exact "ro" selects
    // English.
    const Page *pages = language == QLatin1String("ro") ? Ro : En;
    QString out = QStringLiteral("<help>");
    // The count is fixed for both languages: a page added to one array needs a counterpart in the
    // other and a new limit here.
    for (int i = 0; i < 3; ++i)
        out += QStringLiteral("<TEXT TITLE=\"%1\"><![CDATA[%2]]></TEXT>")
                   .arg(QLatin1String(pages[i].title), QLatin1String(pages[i].body));
    return xml(out + QStringLiteral("</help>"));
}

// An empty result from the picture store means there is no such picture and becomes a 404, so the
// client never receives an empty PNG.
WebService::Reply WebService::picture(const QString &path) {
    Reply r;
    r.body = _pictures->forPath(path);
    if (r.body.isEmpty()) return notFound();
    r.type = "image/png";
    return r;
}
