#pragma once

#include <QObject>
#include <QString>

class DisplayManager;

// Turns each server line of the table into calls on the router. The words the
// table screen handles itself (ping, the server's disconnect, the user's new
// points) come out as signals.
class TableWords : public QObject {
    Q_OBJECT
public:
    static inline const QString IA_LOC_ERROR_TEXT = QStringLiteral(
        "[system]: Momentan nu te poti aseza la masa (Ori nu ai sufieciente puncte, ori locul este ocupat");

    explicit TableWords(DisplayManager *router, QObject *parent = nullptr);

    void dispatch(const QString &text);

signals:
    void ping();
    void disconnectRequested(const QString &key);
    // The server reported the local user's points, word for word.
    void myRating(const QString &scoreWord);

private:
    DisplayManager *_router;
};
