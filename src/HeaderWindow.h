#pragma once

#include "util/BaseWindow.h"

class ArtPiece;
class QGraphicsSimpleTextItem;

// The bar across the top: logo, the current user's line, the menu button and,
// for guest accounts, the button that starts the move to a Facebook account.
// Its statics are the current user's profile for the whole application.
class HeaderWindow : public BaseWindow {
    Q_OBJECT
public:
    static inline QString _userName;
    static inline QString _userRating;
    static inline QString _userLevel;
    static inline QString _userCountry;
    static inline QString _userEmail;
    static inline bool _userChatBanned = false;

    static constexpr qreal WIDTH = 800;
    static constexpr qreal HEIGHT = 50;
    // The user line is right-aligned to this x.
    static constexpr qreal USER_LINE_RIGHT = 740;

    explicit HeaderWindow(QGraphicsItem *parent = nullptr);

    void setUserData(const QString &name, const QString &rating, const QString &level, const QString &country,
                     const QString &email);
    void setButtonEnabled(bool enabled);
    bool isButtonEnabled() const { return _buttonEnabled; }
    void updateLang() override;

    // Touch areas, in the header's units.
    static QRectF menuTouchArea() { return QRectF(750, 5, 60, 40); }
    QRectF guestTouchArea() const;

    // Inspection.
    QString userLine() const;
    QGraphicsSimpleTextItem *userNameText() const { return _nameText; }
    QGraphicsSimpleTextItem *userRestText() const { return _restText; }
    qreal userLineLeft() const;
    ArtPiece *guestButton() const { return _guestButton; }
    QGraphicsSimpleTextItem *guestLabel() const { return _guestLabel; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;

protected:
    void build() override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    enum class Target { None, Menu, Guest };
    Target targetAt(const QPointF &pos) const;
    void drawUserDetails();
    void buildGuestButton();

    bool _buttonEnabled = true;
    Target _pressed = Target::None;
    QGraphicsSimpleTextItem *_nameText = nullptr;
    QGraphicsSimpleTextItem *_restText = nullptr;
    ArtPiece *_guestButton = nullptr;
    QGraphicsSimpleTextItem *_guestLabel = nullptr;
};
