#pragma once

#include <QString>
#include <QStringList>

class BaseWindow;
class HeaderWindow;
class TabWindow;

// Builds the objects the entry object owns. Tests hand the entry object a
// factory of their own to watch the screens without their web requests.
class ScreenFactory {
public:
    // Overlay kinds that are not screens.
    static inline const QString PAYMENT = QStringLiteral("paymentWindow");
    static inline const QString LEAVE_TABLE = QStringLiteral("wantToLeaveGame");
    static inline const QString NO_CONNECTION = QStringLiteral("checkConnectionWindow");
    static inline const QString UPDATE_REQUIRED = QStringLiteral("currentVersionWindow");
    static inline const QString SPLASH = QStringLiteral("frontpageWindow");

    virtual ~ScreenFactory() = default;
    virtual HeaderWindow *createHeader();
    virtual TabWindow *createTabMenu();
    // A screen by its window identifier, or an overlay by its kind, with the
    // arguments its constructor takes.
    virtual BaseWindow *create(const QString &kind, const QStringList &args = {});
};
