#pragma once

#include "game/joc/components/Player.h"

#include <QGraphicsObject>
#include <QHash>
#include <QPointer>
#include <array>

class ActionManager;
class ArtPiece;
class BetManager;
class CustomButton;
class CustomSitDownButton;
class GameManager;
class HitArea;
class QGraphicsItem;
class QGraphicsSimpleTextItem;
class TextLabel;
class SitDownManager;

// What the hand logic shows: the table, the six seats with their seat views,
// the action bar, the free-seat buttons and the local user's controls. It
// follows the hand logic's signals and hands the views' words back to it.
class TableDisplay : public QGraphicsObject {
    Q_OBJECT
public:
    static constexpr std::array<QPointF, 6> SEAT_POS = {QPointF(460, 290), QPointF(240, 290),
                                                        QPointF(85, 160),  QPointF(160, 20),
                                                        QPointF(550, 20),  QPointF(585, 160)};

    // The seat holder whose user's cards stand raised lies above the chip layer.
    static constexpr qreal RaisedSeatZ = 1;

    explicit TableDisplay(GameManager *model);

    QRectF boundingRect() const override { return QRectF(0, 0, 800, 480); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

    // The change request of the user's own seat; a null text without one.
    QString changeValue(const QString &name);
    void updateLang();
    void cleanUp();

    Player *seatView(const QString &name) const { return _views.value(name); }
    ActionManager *actionBar() const { return _actionBar; }
    SitDownManager *freeSeats() const { return _sitDown; }
    BetManager *chips() const { return _chips; }
    QGraphicsItem *rejoinBar() const { return _rejoinBar; }
    QGraphicsItem *standUpControl() const { return _standUp; }
    QGraphicsItem *sitOutControl() const { return _sitOut; }

private:
    Player *view(const QString &name) const { return _views.value(name); }
    void onListed(const QString &name);
    void onUnlisted(const QString &name);
    void redraw();
    void restack();
    void showControls();
    QGraphicsObject *makeControl(const QString &text, qreal y, qreal iconTurn,
                                 TextLabel *&label, HitArea *&area);
    void layoutControl(QGraphicsSimpleTextItem *label, HitArea *area, qreal y);

    GameManager *_model;
    QHash<QString, QPointer<Player>> _views;
    std::array<QGraphicsItem *, 6> _holders{};
    ActionManager *_actionBar = nullptr;
    SitDownManager *_sitDown = nullptr;
    BetManager *_chips = nullptr;
    QGraphicsObject *_rejoinBar = nullptr;
    TextLabel *_rejoinText = nullptr;
    CustomButton *_rejoinButton = nullptr;
    QGraphicsObject *_standUp = nullptr;
    TextLabel *_standUpText = nullptr;
    HitArea *_standUpArea = nullptr;
    QGraphicsObject *_sitOut = nullptr;
    TextLabel *_sitOutText = nullptr;
    HitArea *_sitOutArea = nullptr;
};
