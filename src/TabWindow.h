#pragma once

#include "util/BaseWindow.h"

#include <QStringList>

// The tab menu, and the ten window identifiers that name the screens.
class TabWindow : public BaseWindow {
    Q_OBJECT
public:
    static inline const QString ROOM_WINDOW = QStringLiteral("roomWindow");
    static inline const QString HELP_WINDOW = QStringLiteral("helpWindow");
    static inline const QString GAME_WINDOW = QStringLiteral("gameWindow");
    static inline const QString SETTINGS_WINDOW = QStringLiteral("settingsWindow");
    static inline const QString LOGIN_WINDOW = QStringLiteral("loginWindow");
    static inline const QString ROOM_LIST_WINDOW = QStringLiteral("roomListWindow");
    static inline const QString REGISTRATION_WINDOW = QStringLiteral("registrationWindow");
    static inline const QString OTHERGAMES_WINDOW = QStringLiteral("otherGamesWindow");
    static inline const QString SLOT_MACHINE_WINDOW = QStringLiteral("slotmachineWindow");
    static inline const QString GUEST_TO_FACEBOOK_WINDOW = QStringLiteral("guestToFacebookWindow");

    explicit TabWindow(QGraphicsItem *parent = nullptr);

    void addTab(const QString &windowId);
    void removeTab(const QString &windowId);
    QStringList tabs() const { return _tabs; }
    void animate();
    void showLines();
    bool linesShown() const { return _linesShown; }
    void updateLang() override;

    // A tap on a tab.
    void selectTab(const QString &windowId);

protected:
    void build() override;

private:
    QStringList _tabs;
    bool _linesShown = false;
};
