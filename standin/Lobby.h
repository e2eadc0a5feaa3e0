#pragma once

#include "LineSink.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class PokerTable;
class Site;

// The lobby of one room: who is here, the room's tables and who sits at them,
// and the room's chat, relayed as sent (the client filters words itself).
class Lobby : public QObject {
    Q_OBJECT
public:
    struct Presence {
        QString name;
        qint64 points = 0;
        int level = 1;
        QString country;
        int kind = 0;             // 1 phone, 2 Facebook
        LineSink *sink = nullptr; // nullptr for bots
    };

    Lobby(Site *site, int room, QObject *parent = nullptr);

    void addHuman(const Presence &who);
    void removeHuman(const QString &name, LineSink *sink) { remove(name, sink); }
    void handleLine(const QString &name, LineSink *sink, const QString &line);

    void addBot(const QString &name, qint64 points, int level, const QString &country);
    void removeBot(const QString &name) { remove(name, nullptr); }
    void addTable(PokerTable *table);
    void removeTable(PokerTable *table);
    QList<PokerTable *> tables() const;
    int count() const { return int(_people.size()); }
    int humans() const;
    QString authReply(const QString &login) const;

private:
    void broadcast(const QString &line);
    QString presenceLine(const Presence &p) const;
    static QString tableLine(const PokerTable *table);
    // The presence of `name` held by `sink` (nullptr: a bot's) leaves.
    void remove(const QString &name, LineSink *sink);
    Presence *find(const QString &name);
    void sendInvitation(const QString &name, LineSink *sink);
    void botChat();

    Site *_site;
    int _room;
    QList<Presence> _people;
    QList<QPointer<PokerTable>> _tables;
    QTimer _chatTimer;
};
