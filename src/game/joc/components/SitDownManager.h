#pragma once

#include "util/BaseWindow.h"

#include <QList>
#include <QPointF>

class ArtPiece;
class HitArea;

// One button on every free seat for a user who watches the table; a tap asks
// the server for that seat. Keeps which seats are free also while the user
// plays, so the buttons can show at once when he becomes a spectator.
class SitDownManager : public BaseWindow {
    Q_OBJECT
public:
    static constexpr int Seats = 6;

    explicit SitDownManager(QGraphicsItem *parent = nullptr);

    void playerSitDown(int seat, bool spectator);
    void playerGotUp(int seat, bool spectator);
    void showSeats();
    void hideSeats();
    void cleanUp() override;

    bool isFree(int seat) const { return seat >= 0 && seat < Seats && _occupied[seat]; }
    bool isButtonVisible(int seat) const;

protected:
    void build() override;

private:
    void setButtonVisible(int seat, bool visible);
    QList<QPointF> _buttonPos;
    bool _occupied[Seats]; // true while the seat is free
    QList<ArtPiece *> _buttons;
    QList<QRectF> _hitAreas;
    QList<HitArea *> _areas;
};
