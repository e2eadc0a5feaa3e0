/*
 * Runs the dialog that asks for a new table's access, timeout and opening. build makes the
 * controls once and leaves the dialog hidden; show puts the defaults back and reveals it. onCreate
 * checks the inputs one after another and either corrects a field and stays open, or sends the
 * command and hides. updateLang fills in the texts and then has layoutRows place the rows, since
 * their positions depend on the text widths.
 */
#include "lobby/partide/components/PokerWindow.h"

#include "lobby/partide/GameProperties.h"
#include "lobby/partide/ServerNumber.h"
#include "lobby/partide/components/OptionBox.h"
#include "util/AssetClasses.h"
#include "util/CustomButton.h"
#include "util/CustomYellowButton.h"
#include "util/Lang.h"
#include "util/TextInput.h"
#include "util/Util.h"

#include <QGraphicsSimpleTextItem>
#include <cmath>

namespace partide {

namespace {
constexpr qreal LEFT = 15;
QString lang(const char *key) {
    return Lang::getLang(QString::fromLatin1(key));
}
QGraphicsSimpleTextItem *makeLabel(QGraphicsItem *parent) {
    auto *label = new QGraphicsSimpleTextItem(parent);
    label->setFont(Fonts::font(Fonts::Regular, 16));
    label->setBrush(Qt::black);
    return label;
}
// A digits-only input read as a number of any length (no wrap-around).
std::optional<double> inputNumber(const QString &text) {
    return ServerNumber::leadingReal(text);
}
} // namespace

PokerWindow::PokerWindow(QGraphicsItem *parent) : BaseWindow(parent) {}

void PokerWindow::build() {
    AssetClasses::create(QStringLiteral("Win_White"), this)->setSize(WIDTH, HEIGHT);
    // The dialog lies over the lobby: every tap on its face, a label or the bare
    // background, is its own and never reaches a card beneath. Its controls lie above.
    Util::createHitArea(0, 0, int(WIDTH), int(HEIGHT), this);

    _invite = new OptionBox(OptionBox::Check, this);
    _typeLabel = makeLabel(this);
    _public = new OptionBox(OptionBox::Radio, this);
    _private = new OptionBox(OptionBox::Radio, this);
    // The tapped box has already turned itself on and this turns the other off. setSelected raises
    // no toggled, so the two handlers cannot set each other off.
    connect(_public, &OptionBox::toggled, this, [this] { _private->setSelected(false); });
    connect(_private, &OptionBox::toggled, this, [this] { _public->setSelected(false); });

    const TextFormat inputs(Fonts::Regular, 16, Qt::black);
    _timeoutLabel = makeLabel(this);
    _timeout = Util::createTextInput(0, 0, 50, 24, true, inputs, this);
    _timeout->setDigitsOnly(true);
    _secondsLabel = makeLabel(this);
    _openingLabel = makeLabel(this);
    _opening = Util::createTextInput(0, 0, 70, 24, true, inputs, this);
    _opening->setDigitsOnly(true);

    _create = new CustomButton(this);
    _create->setSize(110, 50);
    _create->setPos(LEFT + 5, HEIGHT - 65);
    _create->setLabelFormat(TextFormat(Fonts::Bold, 16, Qt::white, true));
    connect(_create, &CustomButton::clicked, this, &PokerWindow::onCreate);
    _cancel = new CustomYellowButton(this);
    _cancel->setSize(110, 50);
    _cancel->setPos(WIDTH - LEFT - 5 - 110, HEIGHT - 65);
    _cancel->setLabelFormat(TextFormat(Fonts::Bold, 16, Qt::black, true));
    connect(_cancel, &CustomYellowButton::clicked, this, &PokerWindow::onCancel);

    // Needs every control above to exist, as it writes their texts and then places the rows.
    updateLang();
    QGraphicsObject::hide();
}

void PokerWindow::layoutRows() {
    // The labels take their texts' widths and the inputs stand right after them.
    _invite->setPos(LEFT, 14);
    _typeLabel->setPos(LEFT, 38);
    // With a type label 60 wide, the public box stands at 15 + 60 + 8 = 83.
    _public->setPos(LEFT + _typeLabel->boundingRect().width() + 8, 41);
    // Reads the public box's new position and width, so it must follow the line above. With that
    // box at 83 and 70 wide, this one stands at 83 + 70 + 10 = 163.
    _private->setPos(_public->x() + _public->width() + 10, 41);
    _timeoutLabel->setPos(LEFT, 70);
    _timeout->setPos(LEFT + _timeoutLabel->boundingRect().width() + 6, 67);
    // Depends on the timeout input having been placed first.
    _secondsLabel->setPos(_timeout->x() + _timeout->width() + 6, 70);
    _openingLabel->setPos(LEFT, 104);
    _opening->setPos(LEFT + _openingLabel->boundingRect().width() + 6, 101);
}

// Does nothing before build. It hides the base class's show, which is not virtual: a call through
// a QGraphicsItem pointer would reveal the dialog without resetting the fields.
void PokerWindow::show() {
    if (!_invite) return;
    _invite->setSelected(true);
    _public->setSelected(true);
    // Both radio boxes are set by hand, because setSelected does not reach the handlers that clear
    // the other one.
    _private->setSelected(false);
    _timeout->setText(QStringLiteral("30"));
    _opening->setText(QStringLiteral("10"));
    QGraphicsObject::show();
}

// Checks the lower bound of the opening, then the user's points, then the timeout. The first check
// that fails rewrites its field and returns, so the user sees the corrected value and must tap
// again; nothing is sent on that tap.
void PokerWindow::onCreate() {
    const QString opening = _opening->text();
    const std::optional<double> open = inputNumber(opening);
    // No readable number is treated like one that is too low. Exactly 10 passes.
    if (!open || *open < 10) {
        _opening->setText(QStringLiteral("10"));
        return;
    }
    const std::optional<double> &points = GameProperties::_myRating;
    // Unknown points count as 0 in the correction. With 57.8 points an opening of 80 is rewritten
    // as 57.
    if (!points || *open > *points) {
        // Whole points, rounded down, so the written value itself passes.
        _opening->setText(QString::number(std::floor(points.value_or(0)), 'f', 0));
        return;
    }
    const QString timeout = _timeout->text();
    const std::optional<double> time = inputNumber(timeout);
    if (!time || *time < 10) {
        _timeout->setText(QStringLiteral("10"));
        return;
    }
    // The fields stand in the same order as in TableElementDisplay::openLine, with -1 in the place
    // of the table number. The untouched defaults give "openGame -1 0 30 0 10". The typed texts
    // are sent, not the parsed numbers.
    sendGameData(QStringLiteral("openGame -1 ") +
                 (_private->selected() ? QStringLiteral("1") : QStringLiteral("0")) + QLatin1Char(' ') +
                 timeout + QStringLiteral(" 0 ") + opening);
    QGraphicsObject::hide();
}

void PokerWindow::onCancel() {
    QGraphicsObject::hide();
}

void PokerWindow::updateLang() {
    // Before build there are no controls to fill; build calls this itself once they exist.
    if (!_invite) return;
    _invite->setLabel(lang("framework_games_poker_invite_fiends"));
    _typeLabel->setText(lang("framework_games_game_type_name"));
    _public->setLabel(lang("framework_games_public_game_name"));
    _private->setLabel(lang("framework_games_private_game_name"));
    _timeoutLabel->setText(lang("framework_games_timeout_name"));
    _secondsLabel->setText(lang("framework_games_seconds_name"));
    _openingLabel->setText(lang("framework_games_fixed_opening_game"));
    _create->setLabel(lang("framework_games_create_button_text"));
    _cancel->setLabel(lang("framework_games_cancel_button_text"));
    // New texts have new widths, so the rows are placed again after the last one is set.
    layoutRows();
}

void PokerWindow::cleanUp() {
    // Drops every connection from this button to the dialog. The pointer is null if build has not
    // run.
    if (_create) disconnect(_create, nullptr, this, nullptr);
    if (_cancel) disconnect(_cancel, nullptr, this, nullptr);
}

} // namespace partide
