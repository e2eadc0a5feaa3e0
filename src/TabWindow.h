#pragma once

#include "util/BaseWindow.h"

#include <QStringList>

class ArtPiece;
class QAbstractAnimation;
class QGraphicsSimpleTextItem;
class QGraphicsWidget;

// The tab menu, and the ten window identifiers that name the screens.
// A column of tabs under the right end of the header, one per screen the user
// may pick; with the strip above it when the table screen covers the header.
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

    static constexpr qreal TAB_WIDTH = 150;
    static constexpr qreal TAB_HEIGHT = 40;
    static constexpr int SLIDE_MS = 500;
    static constexpr int STAGGER_MS = 300;

    explicit TabWindow(QGraphicsItem *parent = nullptr);
    ~TabWindow() override;

    void addTab(const QString &windowId);
    void removeTab(const QString &windowId);
    QStringList tabs() const;
    void animate();
    void showLines();
    bool linesShown() const;
    void updateLang() override;

    // A tap on a tab.
    void selectTab(const QString &windowId);

    // The text key of a tab's label; empty for the screens whose tab has none.
    static QString labelKey(const QString &windowId);

    // Inspection.
    QGraphicsObject *tabRow(const QString &windowId) const;
    QString tabLabel(const QString &windowId) const;
    ArtPiece *background() const { return _background; }
    QGraphicsItem *menuStrip() const { return _strip; }
    // The slide of the last animate(); null before the first and after a removeTab.
    QAbstractAnimation *animation() const { return _animation; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF &point) const override;
    bool collidesWithPath(const QPainterPath &path, Qt::ItemSelectionMode mode) const override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    struct Tab {
        QString windowId;
        QGraphicsWidget *row;
        QGraphicsSimpleTextItem *label;
    };
    void buildStrip();
    void setLabel(Tab &tab);
    void placeRows();
    void stopAnimation();
    // "" for none, "strip" for the strip, else the window id of the tab under pos.
    QString targetAt(const QPointF &pos) const;
    static QPainterPath rowTouchShape();

    QList<Tab> _rows;
    ArtPiece *_background = nullptr;
    QGraphicsItem *_strip = nullptr;
    QAbstractAnimation *_animation = nullptr;
    QString _pressed;
};
