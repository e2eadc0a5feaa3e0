/*
 * Shows one invitation at a time and turns the answer into a command line. show() stores the table
 * number and the text, and the buttons lead to onYes() or onNo(), which both forget the number and
 * hide the dialog. Only a yes with a number sends anything.
 */
#include "lobby/partide/components/InviteWindow.h"

#include "util/AssetClasses.h"
#include "util/CustomButton.h"
#include "util/CustomYellowButton.h"
#include "util/Lang.h"
#include "util/TextBox.h"
#include "util/Util.h"

#include <utility>

namespace partide {

InviteWindow::InviteWindow(QGraphicsItem *parent) : BaseWindow(parent) {}

void InviteWindow::build() {
    AssetClasses::create(QStringLiteral("Win_White"), this)->setSize(WIDTH, HEIGHT);
    // The dialog lies over the lobby: every tap on its face, a label or the bare
    // background, is its own and never reaches a card beneath. Its controls lie above.
    Util::createHitArea(0, 0, int(WIDTH), int(HEIGHT), this);
    TextFormat format(Fonts::Regular, 16, Qt::black);
    format.align = Qt::AlignHCenter;
    _message = Util::createTextBox(15, 15, WIDTH - 30, 80, true, format, false, this);
    _message->setWordWrap(true);
    // show() may have run before the build; its text is kept in _messageText and put in here.
    _message->setText(_messageText);

    _yes = new CustomButton(this);
    _yes->setSize(100, 45);
    _yes->setPos(15, HEIGHT - 60);
    _yes->setLabelFormat(TextFormat(Fonts::Bold, 16, Qt::white, true));
    connect(_yes, &CustomButton::clicked, this, &InviteWindow::onYes);
    _no = new CustomYellowButton(this);
    _no->setSize(100, 45);
    _no->setPos(WIDTH - 115, HEIGHT - 60);
    _no->setLabelFormat(TextFormat(Fonts::Bold, 16, Qt::black, true));
    connect(_no, &CustomYellowButton::clicked, this, &InviteWindow::onNo);
    updateLang();
    QGraphicsObject::hide();
}

// A new invitation replaces the number and text of one still open. For table 12 the message is the
// name, the join or spectate text, "12 " and the question; without a number that place stays
// empty.
void InviteWindow::show(const QString &name, std::optional<qint64> nr, bool joinable) {
    _tableNr = nr;
    _messageText =
        name +
        Lang::getLang(joinable ? QStringLiteral("framework_games_join_game_invitation_message")
                               : QStringLiteral("framework_games_spectate_game_invitation_message")) +
        (nr ? QString::number(*nr) : QString()) + QLatin1Char(' ') +
        Lang::getLang(QStringLiteral("framework_games_accept_question_message"));
    // The inviter's name is the server's: plain text.
    if (_message) _message->setText(_messageText);
    // The three-argument show() hides the inherited one, so the base class must be named.
    QGraphicsObject::show();
}

void InviteWindow::onYes() {
    // Takes the number and clears it in one step, so a second call sends nothing.
    const std::optional<qint64> nr = std::exchange(_tableNr, std::nullopt);
    QGraphicsObject::hide();
    // An invitation without a readable table number opens nothing.
    if (nr) sendGameData(QStringLiteral("invitePlayer ") + QString::number(*nr));
}

// Also called by WindowManager::checkInviteWindow, so it must work without a click.
void InviteWindow::onNo() {
    _tableNr.reset();
    QGraphicsObject::hide();
}

void InviteWindow::updateLang() {
    // build() creates both buttons before it calls this, so testing one covers both.
    if (!_yes) return;
    _yes->setLabel(Lang::getLang(QStringLiteral("framework_games_accept_button_text")));
    _no->setLabel(Lang::getLang(QStringLiteral("framework_games_refuze_button_text")));
}

void InviteWindow::cleanUp() {
    if (_yes) disconnect(_yes, nullptr, this, nullptr);
    if (_no) disconnect(_no, nullptr, this, nullptr);
}

} // namespace partide
