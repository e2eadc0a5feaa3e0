/*
 * Draws a small centred box over a backdrop and turns its two buttons into messages. It closes
 * nothing itself: Leave passes on the identifier given at construction, Stay sends a plain
 * command, and the receiver acts on them.
 */
#include "login/WantToLeaveGame.h"

#include "login/OverlayBackdrop.h"
#include "util/AssetClasses.h"
#include "util/CustomButton.h"
#include "util/CustomYellowButton.h"
#include "util/Lang.h"
#include "util/TextBox.h"
#include "util/Util.h"

namespace {
constexpr qreal BOX_W = 245;
constexpr qreal BOX_H = 165;
// Centred on an 800 by 480 stage: x = (800 - 245) / 2 = 277.5 and y = (480 - 165) / 2 = 157.5.
constexpr qreal BOX_X = (800 - BOX_W) / 2;
constexpr qreal BOX_Y = (480 - BOX_H) / 2;
} // namespace

WantToLeaveGame::WantToLeaveGame(const QString &windowId, QGraphicsItem *parent)
    : BaseWindow(parent), _windowId(windowId) {}

void WantToLeaveGame::build() {
    // Added first, so the box, text and buttons, as later siblings, paint over it.
    new OverlayBackdrop(0.5, this);
    ArtPiece *box = AssetClasses::create(QStringLiteral("Win_White"), this);
    box->setPos(BOX_X, BOX_Y);
    box->setSize(BOX_W, BOX_H);

    TextFormat format(Fonts::Regular, 16, Qt::black);
    format.align = Qt::AlignHCenter;
    _text = Util::createTextBox(BOX_X + 15, BOX_Y + 22, BOX_W - 30, 60, true, format, false, this);
    _text->setWordWrap(true);
    _text->setText(Lang::getLang(QStringLiteral("leave_game_table")));

    _leave = new CustomButton(this);
    _leave->setSize(100, 45);
    _leave->setPos(BOX_X + 15, BOX_Y + 100);
    _leave->setLabelFormat(TextFormat(Fonts::Bold, 16, Qt::white, true));
    _leave->setLabel(Lang::getLang(QStringLiteral("leave")));
    connect(_leave, &CustomButton::clicked, this, &WantToLeaveGame::onLeave);

    _stay = new CustomYellowButton(this);
    _stay->setSize(100, 45);
    // 115 is the button's width plus a margin of 15, matching the left side; the gap between the
    // buttons is 15 too.
    _stay->setPos(BOX_X + BOX_W - 115, BOX_Y + 100);
    _stay->setLabelFormat(TextFormat(Fonts::Bold, 16, Qt::black, true));
    _stay->setLabel(Lang::getLang(QStringLiteral("stay")));
    connect(_stay, &CustomYellowButton::clicked, this, &WantToLeaveGame::onStay);
}

void WantToLeaveGame::onLeave() {
    sendGameData(QStringLiteral("closeGameWindow ") + _windowId);
}

void WantToLeaveGame::onStay() {
    sendGameData(QStringLiteral("hideWantToLeaveGame"));
}

void WantToLeaveGame::cleanUp() {
    // The buttons are null until build has run. Once disconnected, a late click sends no message.
    if (_leave) disconnect(_leave, nullptr, this, nullptr);
    if (_stay) disconnect(_stay, nullptr, this, nullptr);
}
