#include "Site.h"

#include "Lobby.h"

#include <QTimer>

const QString Site::DEMO_LOGIN = QStringLiteral("demo");
const QString Site::DEMO_PASSWORD = QStringLiteral("demo1234");

namespace {
const char *const BotNames[] = {"Mara",  "Vlad",  "Ioana",  "Radu",   "Elena", "Sorin",  "Dana",  "Tudor",
                                "Irina", "Matei", "Bianca", "Andrei", "Oana",  "Cosmin", "Livia", "Petru",
                                "Sara",  "Dinu",  "Alma",   "Horia",  "Nora",  "Emil",   "Lia",   "Toma"};
const int BotNameCount = int(sizeof(BotNames) / sizeof(BotNames[0]));
} // namespace

Site::Site(const Settings &settings, QObject *parent)
    : QObject(parent), _settings(settings),
      _random(settings.seed ? settings.seed : QRandomGenerator::global()->generate()) {
    Account &demo = createAccount(DEMO_LOGIN);
    demo.password = DEMO_PASSWORD;
    demo.email = QStringLiteral("demo@example.com");
    demo.level = 3;
    demo.played = 120;
    demo.won = 41;
    seedRooms();
}

const QList<Site::Country> &Site::countries() {
    static const QList<Country> List = {{1, QStringLiteral("Romania"), QStringLiteral("ro")},
                                        {2, QStringLiteral("Moldova"), QStringLiteral("md")},
                                        {3, QStringLiteral("Germany"), QStringLiteral("de")},
                                        {4, QStringLiteral("France"), QStringLiteral("fr")},
                                        {5, QStringLiteral("Italy"), QStringLiteral("it")},
                                        {6, QStringLiteral("Spain"), QStringLiteral("es")},
                                        {7, QStringLiteral("United Kingdom"), QStringLiteral("gb")},
                                        {8, QStringLiteral("United States"), QStringLiteral("us")}};
    return List;
}

const Site::Country *Site::country(int id) {
    for (const Country &c : countries())
        if (c.id == id) return &c;
    return nullptr;
}

QString Site::countryCode(int id) {
    const Country *c = country(id);
    return c ? c->code : QStringLiteral("ro");
}

bool Site::isPlainName(const QString &name, int maxLength) {
    if (name.isEmpty() || name.size() > maxLength) return false;
    for (QChar ch : name) {
        const char16_t u = ch.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                        u == '_' || u == '.' || u == '-';
        if (!ok) return false;
    }
    return true;
}

Site::Account *Site::account(const QString &login) {
    auto it = _accounts.find(login.toLower());
    return it == _accounts.end() ? nullptr : &it.value();
}

Site::Account *Site::accountForLogin(const QString &typed) {
    if (Account *a = account(typed)) return a;
    if (!typed.contains(QLatin1Char('@'))) return nullptr;
    for (Account &a : _accounts)
        if (a.email.compare(typed, Qt::CaseInsensitive) == 0) return &a;
    return nullptr;
}

Site::Account *Site::accountByCid(const QString &cid) {
    auto it = _sessions.find(cid);
    return it == _sessions.end() ? nullptr : account(it.value());
}

Site::Account *Site::accountByFacebook(const QString &facebookId) {
    if (facebookId.isEmpty()) return nullptr;
    for (Account &a : _accounts)
        if (a.facebookId == facebookId) return &a;
    return nullptr;
}

QString Site::cidOf(const QString &login) const {
    for (auto it = _sessions.begin(); it != _sessions.end(); ++it)
        if (it.value() == login.toLower()) return it.key();
    return QString();
}

Site::Account &Site::createAccount(const QString &login) {
    Account a;
    a.login = login;
    a.since = QDate::currentDate().addDays(-400);
    return *_accounts.insert(login.toLower(), a);
}

QString Site::newSession(const QString &login) {
    const QString existing = cidOf(login);
    if (!existing.isEmpty()) return existing;
    const QString cid = token(20);
    _sessions.insert(cid, login.toLower());
    return cid;
}

void Site::renameSession(const QString &cid, const QString &login) {
    if (_sessions.contains(cid)) _sessions.insert(cid, login.toLower());
}

QString Site::newGuestLogin() {
    QString name;
    do {
        name = QStringLiteral("guest_%1").arg(_nextGuest++);
    } while (account(name));
    return name;
}

QString Site::token(int length) {
    static const char Symbols[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    QString out;
    for (int i = 0; i < length; ++i)
        out.append(QLatin1Char(Symbols[_random.bounded(quint32(sizeof(Symbols) - 1))]));
    return out;
}

const Site::Room *Site::room(int id) const {
    for (const Room &r : _rooms)
        if (r.id == id) return &r;
    return nullptr;
}

int Site::playersOnline(int roomId) const {
    const Room *r = room(roomId);
    return r ? r->lobby->count() : 0;
}

int Site::usersOnline() const {
    int n = 0;
    for (const Room &r : _rooms)
        n += r.lobby->count();
    return n;
}

void Site::seedRooms() {
    struct Seed {
        const char *name;
        int level;
        QList<qint64> stakes;
    };
    const QList<Seed> seeds = {{"Beginners", 1, {10, 20, 50}},
                               {"Regulars", 2, {100, 200}},
                               {"Pros", 4, {500, 1000}},
                               {"High Rollers", 6, {5000}}};
    int id = 1;
    for (const Seed &s : seeds) {
        Room r{id, QString::fromLatin1(s.name), s.level, new Lobby(this, id, this)};
        _rooms.append(r);
        for (qint64 stake : s.stakes) {
            PokerTable::Options o;
            o.room = id;
            o.opening = stake;
            o.timeout = _settings.turnSeconds;
            addTable(id, o, _settings.botsPerTable - int(_random.bounded(2u)));
        }
        ++id;
    }
}

PokerTable *Site::addTable(int roomId, PokerTable::Options options, int bots) {
    const Room *r = room(roomId);
    if (!r) return nullptr;
    options.nr = _nextTable++;
    options.room = roomId;
    auto *t = new PokerTable(options, _settings.timing, _random.generate(), this);
    _tables.insert(options.nr, t);
    connect(t, &PokerTable::pointsChanged, this, &Site::onPointsChanged);
    connect(t, &PokerTable::botLeft, this, [this, t](int, const QString &name) {
        if (const Room *at = room(t->options().room)) at->lobby->removeBot(name);
        _botNames.remove(name);
        QTimer::singleShot(5000, t, [this, t] { addBotTo(t); });
    });
    r->lobby->addTable(t);
    for (int i = 0; i < bots; ++i)
        addBotTo(t);
    return t;
}

QString Site::freeBotName() {
    for (int round = 1; round < 100; ++round)
        for (int i = 0; i < BotNameCount; ++i) {
            const QString name = round == 1
                                     ? QString::fromLatin1(BotNames[i])
                                     : QStringLiteral("%1%2").arg(QLatin1String(BotNames[i])).arg(round);
            if (!_botNames.contains(name) && !account(name)) return name;
        }
    return token(8);
}

void Site::addBotTo(PokerTable *table) {
    if (!table->hasFreeSeat()) return;
    const QString name = freeBotName();
    // Enough points for many hands at the table's stake.
    const qint64 points = std::max<qint64>(1000, table->options().opening * (40 + _random.bounded(80u)));
    _botNames.insert(name);
    const Room *r = room(table->options().room);
    r->lobby->addBot(name, points, 1 + int(_random.bounded(7u)), countryCode(1 + int(_random.bounded(8u))));
    table->addBot(name, points);
}

void Site::onPointsChanged(const QString &name, qint64 points, bool bot) {
    if (bot) return;
    if (Account *a = account(name)) a->points = std::max<qint64>(0, points);
}

PokerTable *Site::table(int nr) const {
    return _tables.value(nr);
}

PokerTable *Site::createTable(int roomId, const QString &tp, int timeout, qint64 opening) {
    if (!room(roomId) || timeout < 10 || timeout > 300 || opening < 10) return nullptr;
    PokerTable::Options o;
    o.tp = tp == QLatin1String("0") ? QStringLiteral("0") : QStringLiteral("1");
    o.timeout = timeout;
    o.opening = opening;
    PokerTable *t = addTable(roomId, o, 0);
    // Bots come over once the maker has sat down, so he is the host.
    auto *once = new QObject(t);
    connect(t, &PokerTable::seated, once, [this, t, once](int, const QString &name) {
        if (_botNames.contains(name)) return;
        delete once;
        QTimer::singleShot(2000, t, [this, t] { addBotTo(t); });
        QTimer::singleShot(3500, t, [this, t] { addBotTo(t); });
    });
    connect(t, &PokerTable::noHumansLeft, this, [this, t] {
        if (t->humanCount() > 0) return;
        if (const Room *r = room(t->options().room)) {
            for (const QString &name : t->seatedNames()) {
                r->lobby->removeBot(name);
                _botNames.remove(name);
            }
            r->lobby->removeTable(t);
        }
        _tables.remove(t->options().nr);
        t->deleteLater();
    });
    return t;
}

QPair<QString, QString> Site::issueTicket(const QString &login, int roomId, int tableNr, bool wantSeat) {
    // Drop what has expired, so tickets never pile up.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    _tickets.removeIf([&](const QHash<QString, Ticket>::iterator it) { return it.value().expires < now; });
    Ticket t;
    t.c = token(24);
    t.login = login;
    t.room = roomId;
    t.table = tableNr;
    t.wantSeat = wantSeat;
    t.expires = now.addSecs(120);
    const QString a = token(24);
    _tickets.insert(a, t);
    return {a, t.c};
}

bool Site::redeem(const QString &a, const QString &c, Ticket *out) {
    auto it = _tickets.find(a);
    if (it == _tickets.end() || it.value().c != c || it.value().expires < QDateTime::currentDateTimeUtc())
        return false;
    *out = it.value();
    _tickets.erase(it);
    return true;
}
