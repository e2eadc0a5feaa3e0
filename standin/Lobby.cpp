/*
 * Keeps the people and tables of one room and tells everyone present about changes as text lines.
 * Humans and bots share _people; a bot is an entry with a null sink, and lines go only to entries
 * that have one. A newcomer first gets a snapshot of people, tables and seats, and after that only
 * the broadcast changes. Tables report seats and points through the signals connected in addTable.
 * Calls that carry a name and a sink take effect only while that pair matches the current entry.
 */
#include "Lobby.h"

#include "ChatLine.h"
#include "PokerTable.h"
#include "Site.h"

#include <QPointer>

Lobby::Lobby(Site *site, int room, QObject *parent) : QObject(parent), _site(site), _room(room) {
    connect(&_chatTimer, &QTimer::timeout, this, &Lobby::botChat);
    if (site->settings().lobbyChatMs > 0) _chatTimer.start(site->settings().lobbyChatMs);
}

// The pointer leads into _people and holds only until that list next changes.
Lobby::Presence *Lobby::find(const QString &name) {
    for (Presence &p : _people)
        if (p.name == name) return &p;
    return nullptr;
}

int Lobby::humans() const {
    return int(std::count_if(_people.begin(), _people.end(), [](const Presence &p) { return p.sink; }));
}

QString Lobby::authReply(const QString &login) const {
    return QStringLiteral("auth ok <r><where><game>poker</game><room>%1</room></where>"
                          "<identity><login>%2</login><id>0</id><time>0</time><hash>-</hash></identity></r>")
        .arg(_room)
        .arg(login);
}

QString Lobby::presenceLine(const Presence &p) const {
    return QStringLiteral("eAici %1 %2 x %3 %4 %5")
        .arg(p.name)
        .arg(p.points)
        .arg(p.country)
        .arg(p.level)
        .arg(p.kind);
}

QString Lobby::tableLine(const PokerTable *table) {
    const PokerTable::Options &o = table->options();
    return QStringLiteral("creeaza %1 %2 %3 %4 %5")
        .arg(o.nr)
        .arg(o.tp)
        .arg(o.timeout)
        .arg(o.rtd)
        .arg(o.opening);
}

void Lobby::broadcast(const QString &line) {
    for (const Presence &p : _people)
        if (p.sink) p.sink->sendLine(line);
}

QList<PokerTable *> Lobby::tables() const {
    QList<PokerTable *> list;
    // A QPointer turns null when its table is deleted; such entries are passed over.
    for (const QPointer<PokerTable> &t : _tables)
        if (t) list.append(t);
    return list;
}

void Lobby::addHuman(const Presence &who) {
    if (Presence *old = find(who.name)) {
        // The same person from a new lobby screen: the old connection goes.
        if (!old->sink) return;
        LineSink *previous = old->sink;
        removeHuman(who.name, previous);
        previous->closeAfter(QStringLiteral("deconecteaza"));
    }
    LineSink *sink = who.sink;
    sink->sendLine(authReply(who.name));
    // The user's own presence first: the lobby offers join buttons only once it
    // knows the user's points.
    sink->sendLine(presenceLine(who));
    // The newcomer is not in _people yet, so neither this loop nor the broadcast below sends them
    // their own line a second time.
    for (const Presence &p : _people)
        sink->sendLine(presenceLine(p));
    broadcast(presenceLine(who));
    _people.append(who);
    for (PokerTable *t : tables()) {
        sink->sendLine(tableLine(t));
        for (const QString &name : t->seatedNames())
            sink->sendLine(QStringLiteral("alatura %1 %2").arg(t->options().nr).arg(name));
    }
    const int delay = _site->settings().inviteDelayMs;
    if (delay > 0) {
        const QString name = who.name;
        // The person may have left by then, so only name and sink are kept and sendInvitation
        // looks them up again. With the lobby as context, the call lapses if the lobby is
        // destroyed.
        QTimer::singleShot(delay, this, [this, name, sink] { sendInvitation(name, sink); });
    }
}

void Lobby::remove(const QString &name, LineSink *sink) {
    const Presence *p = find(name);
    // A replaced connection may report its end late; its sink no longer matches, so the newer
    // presence under the same name stays.
    if (!p || p->sink != sink) return;
    _people.removeIf([&](const Presence &x) { return x.name == name; });
    broadcast(QStringLiteral("nuEAici ") + name);
}

void Lobby::handleLine(const QString &name, LineSink *sink, const QString &line) {
    const Presence *p = find(name);
    if (!p || p->sink != sink) return;
    if (line.startsWith(QLatin1String("chat "))) {
        const QString text = ChatLine::clean(line.mid(5));
        // The sender is in _people and gets the line back too. One arg call fills both places at
        // once, so a "%2" inside the name is left alone.
        if (!text.isEmpty()) broadcast(QStringLiteral("chat %1: %2").arg(name, text));
    }
    // "pong" and anything else: nothing.
}

void Lobby::addBot(const QString &name, qint64 points, int level, const QString &country) {
    if (find(name)) return;
    Presence p;
    p.name = name;
    p.points = points;
    p.level = level;
    p.country = country;
    p.kind = int(_site->random().bounded(3u));
    broadcast(presenceLine(p));
    _people.append(p);
}

void Lobby::addTable(PokerTable *table) {
    _tables.append(table);
    broadcast(tableLine(table));
    connect(table, &PokerTable::seated, this, [this](int nr, const QString &name) {
        broadcast(QStringLiteral("alatura %1 %2").arg(nr).arg(name));
    });
    connect(table, &PokerTable::unseated, this, [this](int nr, const QString &name) {
        broadcast(QStringLiteral("pleaca %1 %2").arg(nr).arg(name));
    });
    connect(table, &PokerTable::pointsChanged, this, [this](const QString &name, qint64 points) {
        // A table that reports 500 points for someone already at 500 causes no line.
        if (Presence *p = find(name); p && p->points != points) {
            p->points = points;
            broadcast(QStringLiteral("rating %1 %2").arg(name).arg(points));
        }
    });
}

void Lobby::removeTable(PokerTable *table) {
    // Entries of tables already deleted go too. The table passed in must still be alive, as its
    // number is read for the line below.
    _tables.removeIf([table](const QPointer<PokerTable> &t) { return !t || t == table; });
    broadcast(QStringLiteral("sterge %1").arg(table->options().nr));
}

void Lobby::sendInvitation(const QString &name, LineSink *sink) {
    const Presence *p = find(name);
    if (!p || p->sink != sink) return;
    // A bot at a public table with room for one more asks the user over.
    for (PokerTable *t : tables()) {
        if (t->options().tp != QLatin1String("0") || !t->hasFreeSeat() || t->options().opening > p->points)
            continue;
        // Only a seated bot that is also in this lobby can invite, and the first one found ends
        // the search, so a call sends at most one invitation.
        for (const QString &seatedName : t->seatedNames())
            if (const Presence *bot = find(seatedName); bot && !bot->sink) {
                sink->sendLine(QStringLiteral("invita %1 %2").arg(t->options().nr).arg(seatedName));
                return;
            }
    }
}

void Lobby::botChat() {
    if (humans() == 0) return;
    // These pointers lead into _people, so the list must not change until the speaker's name has
    // been read.
    QList<const Presence *> bots;
    for (const Presence &p : _people)
        if (!p.sink) bots.append(&p);
    if (bots.isEmpty()) return;
    const Presence *who = bots[int(_site->random().bounded(quint32(bots.size())))];
    BotBrain brain(_site->random().generate());
    broadcast(QStringLiteral("chat %1: %2").arg(who->name, brain.lobbyChat()));
}
