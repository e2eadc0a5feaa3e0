#pragma once

#include "PokerTable.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QRandomGenerator>
#include <QSet>
#include <QString>

class Lobby;

// The site's records for one run: accounts, logins, rooms with their lobbies
// and tables, and the one-use credentials that open a lobby or a table.
class Site : public QObject {
    Q_OBJECT
public:
    struct Account {
        QString login;
        QString password; // empty: no password login (guests, Facebook accounts)
        QString email;
        QString facebookId;
        bool guest = false;
        qint64 points = 5000;
        int level = 1;
        int country = 1;
        int played = 0;
        int won = 0;
        QDate since;
        int failedLogins = 0;
        QString captcha;
        QDate giftDay;
        QString gift; // the gift on offer, as sent: the record a confirmation is checked against
        bool notificationsOff = false;
    };
    struct Country {
        int id;
        QString label;
        QString code;
    };
    struct Room {
        int id;
        QString name;
        int level;
        Lobby *lobby;
    };
    struct Ticket {
        QString c;
        QString login;
        int room = 0;
        int table = -1; // -1: the room's lobby
        bool wantSeat = true;
        QDateTime expires;
    };
    struct Settings {
        PokerTable::Timing timing;
        quint32 seed = 0;
        int inviteDelayMs = 40000;
        int lobbyChatMs = 60000;
        bool giftOn = true; // the day's gift is offered; off withholds it
        int botsPerTable = 3;
        int turnSeconds = 20; // the time-out of the site's own tables
    };

    explicit Site(const Settings &settings, QObject *parent = nullptr);

    static const QString DEMO_LOGIN;
    static const QString DEMO_PASSWORD;
    static const QList<Country> &countries();
    // The country of an id; nullptr for an id the site does not know.
    static const Country *country(int id);
    // Its code; "ro" for an unknown id.
    static QString countryCode(int id);
    // Logins the site makes and accepts: letters, digits, "_", "." and "-".
    static bool isPlainName(const QString &name, int maxLength = 24);

    Account *account(const QString &login);
    // The account of a name as typed at the login: its login or its e-mail address.
    Account *accountForLogin(const QString &typed);
    Account *accountByCid(const QString &cid);
    Account *accountByFacebook(const QString &facebookId);
    QString cidOf(const QString &login) const;
    Account &createAccount(const QString &login);
    QString newSession(const QString &login);
    void renameSession(const QString &cid, const QString &login);
    QString newGuestLogin();

    QList<Room> rooms() const { return _rooms; }
    const Room *room(int id) const;
    int playersOnline(int roomId) const;
    int usersOnline() const;

    // Credentials for a lobby (table -1) or a table; each pair opens one connection.
    QPair<QString, QString> issueTicket(const QString &login, int room, int table, bool wantSeat);
    bool redeem(const QString &a, const QString &c, Ticket *out);

    // A new table made by a user in a room; nullptr when the options are refused.
    PokerTable *createTable(int room, const QString &tp, int timeout, qint64 opening);
    PokerTable *table(int nr) const;

    QString token(int length = 24);
    QRandomGenerator &random() { return _random; }
    const Settings &settings() const { return _settings; }

private:
    void seedRooms();
    PokerTable *addTable(int room, PokerTable::Options options, int bots);
    void addBotTo(PokerTable *table);
    QString freeBotName();
    void onPointsChanged(const QString &name, qint64 points, bool bot);

    Settings _settings;
    QRandomGenerator _random;
    QHash<QString, Account> _accounts; // by login
    QHash<QString, QString> _sessions; // cid -> login
    QHash<QString, Ticket> _tickets;   // a -> ticket
    QList<Room> _rooms;
    QHash<int, PokerTable *> _tables;
    QSet<QString> _botNames;
    int _nextTable = 1;
    int _nextGuest = 1;
};
