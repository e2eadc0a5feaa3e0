/*
 * Draws the table picture with a button over it, and turns a click into the command line
 * openCreateTableWindow, sent as a game event for the owner to relay. The label is read once, in
 * build().
 */
#include "lobby/partide/components/CreateTableWindow.h"

#include "util/AssetClasses.h"
#include "util/CustomButton.h"
#include "util/Lang.h"

namespace partide {

CreateTableWindow::CreateTableWindow(QGraphicsItem *parent) : BaseWindow(parent) {}

void CreateTableWindow::build() {
    ArtPiece *picture = AssetClasses::create(QStringLiteral("TablelistTable"), this);
    picture->setSize(460, 140);
    _button = new CustomButton(this);
    _button->setSize(160, 30);
    // Centres the button on the picture, at (150, 55).
    _button->setPos((460 - 160) / 2, (140 - 30) / 2);
    _button->setLabel(Lang::getLang(QStringLiteral("framework_games_create_game_button_text")));
    connect(_button, &CustomButton::clicked, this,
            [this] { sendGameData(QStringLiteral("openCreateTableWindow")); });
}

void CreateTableWindow::cleanUp() {
    if (_button) disconnect(_button, nullptr, this, nullptr);
}

} // namespace partide
