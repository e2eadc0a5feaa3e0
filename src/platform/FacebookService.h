#pragma once

#include <QObject>
#include <QVariantMap>

// Facebook login: a dialog with the "email" permission, the access token, the
// graph request "me" and log-out. Outcomes arrive as signals.
class FacebookService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isSupported() const = 0;
    virtual void init(const QString &appId) = 0;
    virtual void login(const QStringList &permissions) = 0;
    virtual QString accessToken() const = 0;
    virtual void requestMe(const QString &fields) = 0;
    virtual void logout() = 0;
signals:
    void loginFinished(bool success);
    // The profile of "me": id, name, email.
    void profileReceived(const QVariantMap &profile);
    // The graph request "me" failed: no profile will come.
    void profileFailed();
};
