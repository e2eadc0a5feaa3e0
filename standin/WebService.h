#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

class Pictures;
class Site;
class GuestCipher;

// The site's web service, the payment service, the static pictures and the
// help files, answered in the forms the client reads. Requests are plain
// form posts or GETs; every refusal is an "error" text.
class WebService : public QAbstractHttpServer {
    Q_OBJECT
public:
    struct Reply {
        QByteArray body;
        QByteArray type = "text/plain; charset=utf-8";
        int status = 200;
    };
    using Fields = QHash<QString, QString>;

    WebService(Site *site, Pictures *pictures, GuestCipher *cipher, QObject *parent = nullptr);

    // Answers one request; public so that tests can call it without a socket.
    Reply answer(const QString &method, const QString &path, const Fields &fields);
    static Fields parseForm(const QByteArray &encoded);
    // Where user pictures, icons and flags are served.
    void setStaticUrl(const QString &url) { _staticUrl = url; }
    // The payment host answers only the payment service and the room pictures;
    // the plain host everything else.
    void setPaymentHost(bool payment) { _paymentHost = payment; }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    Reply mobile(const QString &name, const Fields &f);
    Reply login(const Fields &f);
    Reply rooms(const Fields &f);
    Reply openRoom(const Fields &f);
    Reply openGame(const Fields &f);
    Reply profile(const Fields &f);
    Reply gift(const Fields &f);
    Reply confirmGift(const Fields &f);
    Reply requestGuest();
    Reply confirmGuest(const Fields &f);
    Reply checkFacebook(const Fields &f);
    Reply createFacebookAccount(const Fields &f);
    Reply convertGuest(const Fields &f);
    Reply accountTransfer(const Fields &f);
    Reply checkUsername(const Fields &f);
    Reply updateCountry(const Fields &f);
    Reply packages();
    Reply givePoints(const Fields &f);
    Reply rollingNews(const QString &language);
    Reply news(const QString &language);
    Reply help(const QString &language);
    Reply picture(const QString &path);

    static Reply text(const QString &t);
    static Reply xml(const QString &t);
    static Reply notFound();

    Site *_site;
    Pictures *_pictures;
    GuestCipher *_cipher;
    QString _staticUrl;
    bool _paymentHost = false;
    QSet<QString> _pendingGuests;               // tokens handed out and not yet used
    QHash<QString, QString> _creditedPurchases; // purchase token -> login
};
