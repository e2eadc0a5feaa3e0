#pragma once

#include <QAbstractHttpServer>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// The site's web service as a test sees it: 127.0.0.1 on a port the system
// picks, scripted replies per path, every request recorded.
class FakeWebService : public QAbstractHttpServer {
    Q_OBJECT
public:
    struct Request {
        QString method;
        QString path;
        QList<QPair<QString, QString>> fields;
        QByteArray body;
        QString field(const QString &key) const;
    };

    explicit FakeWebService(QObject *parent = nullptr);
    bool start();
    QString url() const;
    quint16 port() const { return _port; }
    // Points the client's site, payment, static and help hosts here.
    void installAsSite() const;

    void setReply(const QString &path, const QString &text) { _replies.insert(path, text.toUtf8()); }
    void setBytesReply(const QString &path, const QByteArray &bytes) { _replies.insert(path, bytes); }
    void setStatus(const QString &path, int httpStatus) { _statuses.insert(path, httpStatus); }
    QList<Request> requests() const { return _requests; }
    QList<Request> requestsTo(const QString &path) const;
    void clearRequests() { _requests.clear(); }

signals:
    void requestReceived(const QString &path);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    quint16 _port = 0;
    QHash<QString, QByteArray> _replies;
    QHash<QString, int> _statuses;
    QList<Request> _requests;
};
