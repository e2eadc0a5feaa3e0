/*
 * Keeps a table of free seats apart from the buttons that show them, and turns a tap on a button
 * into a request with its seat number. A player who sits down or gets up always changes the table,
 * but the buttons follow at once just for a spectator. For a user who stops playing, showSeats()
 * brings them back in line with the table. Until build() has filled the button list, visibility
 * calls do nothing while the table still changes.
 */
#include "game/joc/components/SitDownManager.h"

#include "util/AssetClasses.h"
#include "util/HitArea.h"
#include "util/Util.h"

SitDownManager::SitDownManager(QGraphicsItem *parent) : BaseWindow(parent) {
    // Both lists are indexed by seat and need Seats entries in the same order.
    _buttonPos = {{535, 350}, {240, 350}, {60, 180}, {160, 20}, {620, 20}, {710, 180}};
    _hitAreas = {{485, 310, 80, 70}, {240, 310, 80, 70}, {60, 180, 80, 70},
                 {160, 20, 80, 70},  {570, 20, 80, 70},  {660, 180, 80, 70}};
    for (bool &free : _occupied)
        free = true;
}

void SitDownManager::build() {
    for (int seat = 0; seat < Seats; ++seat) {
        ArtPiece *button = AssetClasses::create(QStringLiteral("BtnSitDownSeat"), this);
        button->setSize(25, 25);
        button->setPos(_buttonPos[seat]);
        button->hide();
        // The touch area rides on the button so a hidden button takes no taps.
        const QPointF at = _hitAreas[seat].topLeft() - _buttonPos[seat];
        // Relative to the button: seat 0 gives 485 - 535 = -50 and 310 - 350 = -40, seat 1 gives 0
        // and 0.
        HitArea *area = Util::createHitArea(at.x(), at.y(), int(_hitAreas[seat].width()),
                                            int(_hitAreas[seat].height()), button);
        connect(area, &HitArea::clicked, this,
                [this, seat] { sendSendData(QStringLiteral("iaLoc %1").arg(seat)); });
        _buttons.append(button);
        _areas.append(area);
    }
}

bool SitDownManager::isButtonVisible(int seat) const {
    return seat >= 0 && seat < _buttons.size() && _buttons[seat]->isVisible();
}

void SitDownManager::setButtonVisible(int seat, bool visible) {
    if (seat >= 0 && seat < _buttons.size()) _buttons[seat]->setVisible(visible);
}

void SitDownManager::playerSitDown(int seat, bool spectator) {
    if (seat < 0 || seat >= Seats) return;
    _occupied[seat] = false;
    if (spectator) setButtonVisible(seat, false);
}

void SitDownManager::playerGotUp(int seat, bool spectator) {
    if (seat < 0 || seat >= Seats) return;
    _occupied[seat] = true;
    if (spectator) setButtonVisible(seat, true);
}

void SitDownManager::showSeats() {
    for (int seat = 0; seat < Seats; ++seat)
        setButtonVisible(seat, _occupied[seat]);
}

void SitDownManager::hideSeats() {
    for (int seat = 0; seat < Seats; ++seat)
        setButtonVisible(seat, false);
}

void SitDownManager::cleanUp() {
    for (HitArea *area : _areas)
        area->disconnect(this);
}
