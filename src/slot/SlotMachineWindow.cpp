/*
 * Shows a gift that is already decided as the result of a slot machine spin, then confirms it by a
 * web request. The constructor parses the gift, build() creates the items, and onSpin() runs four
 * reels to stops computed from the gift. When the last reel stops, the gift is posted, and the
 * reply moves the state on to Confirmed, Refused or back to Ready. The state guards against a
 * second spin and tells the destructor whether the post is still due.
 */
#include "slot/SlotMachineWindow.h"

#include "TabWindow.h"
#include "platform/Platform.h"
#include "platform/SystemBrowser.h"
#include "quarlixPoker.h"
#include "slot/BonusWindow.h"
#include "slot/MessageDialog.h"
#include "slot/ReelStrip.h"
#include "slot/SlotMachineButton.h"
#include "util/AssetClasses.h"
#include "util/BuildSettings.h"
#include "util/Lang.h"
#include "util/Tween.h"
#include "util/Util.h"
#include "util/WebClient.h"

#include <QBrush>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QPainterPath>
#include <QPen>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {
// This name is the table's first row and also the text on the back button; drawing it hides the
// try-out button.
const QString OWN_GAME = QStringLiteral("poker");

// The reels, their whole turns and run times, by column; column 4 never moves.
constexpr int Turns[4] = {7, 6, 7, 8};
// Column 3 runs longest, which is why onSpin() hangs the completion callback on it.
constexpr int RunMs[4] = {2000, 3000, 4000, 5000};

// Rounds towards minus infinity, where plain division rounds towards zero: -5 / 100 is 0, but
// floorDiv(-5, 100) is -1.
qint64 floorDiv(qint64 a, qint64 b) {
    const qint64 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// A missing field and one that is not a number both read as 0, so short or empty gift data still
// gives a usable set of numbers.
int field(const QStringList &fields, int i) {
    bool ok = false;
    const int value = fields.value(i).trimmed().toInt(&ok);
    return ok ? value : 0;
}

// A clip container: what lies outside the rectangle is not drawn.
QGraphicsRectItem *clipBox(const QRectF &rect, QGraphicsItem *parent) {
    // The rectangle starts at the box's own origin and the box is moved into place, so children
    // use coordinates relative to the clipped area's corner.
    auto *box = new QGraphicsRectItem(QRectF(QPointF(0, 0), rect.size()), parent);
    box->setPos(rect.topLeft());
    box->setPen(Qt::NoPen);
    box->setBrush(Qt::NoBrush);
    box->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    return box;
}
} // namespace

SlotMachineWindow::SlotMachineWindow(const QString &giftData, QGraphicsItem *parent, QRandomGenerator *random)
    : BaseWindow(parent), _giftData(giftData), _random(random ? random : QRandomGenerator::global()) {
    // The fields are gift id, game id, bonus and points: "17_2_5_340" is gift 17, game 2, bonus
    // level 5 and 340 points.
    const QStringList fields = giftData.split(QLatin1Char('_'));
    _giftId = field(fields, 0);
    _gameId = field(fields, 1);
    _bonus = field(fields, 2);
    _points = field(fields, 3);
    _gameArray = gameTable(Lang::_current_lang);
    // A game id outside the table leaves the name empty, and build() then hides the try-out
    // button.
    if (_gameId >= 0 && _gameId < _gameArray.size()) _drawnGame = _gameArray.at(_gameId).name;
}

SlotMachineWindow::~SlotMachineWindow() {
    // Dropped while the reels run: the gift is still confirmed when the last
    // reel would have stopped; what the reply says reaches nobody.
    if (_state != Spinning) return;
    const int left = int(qMax<qint64>(0, LAST_STOP_MS - _spinClock.elapsed()));
    // The values are copied because the timer fires after this object is gone; the web client
    // serves as the timer's context for the same reason.
    const int giftId = _giftId, gameId = _gameId, bonus = _bonus, points = _points;
    QTimer::singleShot(left, &WebClient::instance(), [giftId, gameId, bonus, points] {
        postConfirmation(giftId, gameId, bonus, points, nullptr, [](bool, const QString &) {});
    });
}

// A row's position is the game id, so the order of the names must match both the ids in the gift
// data and slotGameIds. Id 2, for example, is "rentz". An id list that is too short yields empty
// store ids.
QList<SlotMachineWindow::GameRow> SlotMachineWindow::gameTable(const QString &langCode) {
    const bool en = langCode == Lang::EN_LANG;
    const QStringList names{OWN_GAME,
                            QStringLiteral("holdem"),
                            QStringLiteral("rentz"),
                            QStringLiteral("whist"),
                            en ? QStringLiteral("backgammon") : QStringLiteral("table"),
                            en ? QStringLiteral("chess") : QStringLiteral("sah"),
                            QStringLiteral("stack rummy"),
                            QStringLiteral("rummy")};
    const QStringList &ids = BuildSettings::current().slotGameIds;
    QList<GameRow> rows;
    for (int i = 0; i < names.size(); ++i)
        rows.append({names.at(i), ids.value(i).trimmed()});
    return rows;
}

// 340 points split into 3, 4 and 0. Floor division keeps tens and units within 0 to 9 for negative
// points too: -5 gives -1, 9 and 5. The hundreds may exceed one digit, as 1234 gives 12;
// ReelStrip::stopOffset() wraps them.
SlotMachineWindow::Stops SlotMachineWindow::stopsOf(qint64 gameId, qint64 points) {
    const qint64 h = floorDiv(points, 100);
    const qint64 t = floorDiv(points - 100 * h, 10);
    const qint64 u = points - 100 * h - 10 * t;
    return {gameId, h, t, u};
}

qreal SlotMachineWindow::finalOffset(int column, const Stops &stops) {
    const qint64 values[4] = {stops.game, stops.hundreds, stops.tens, stops.units};
    if (column < 0 || column > 3) return 0;
    const int cells = column == 0 ? GAMES : DIGITS;
    // Whole turns do not alter the picture at the end, only the distance travelled. The stop adds
    // between one cell and one full turn: a hundreds value of 1 adds a full turn to the 6 of
    // column 1, making 7.
    return Turns[column] * cells * ReelStrip::CELL_HEIGHT + ReelStrip::stopOffset(values[column], cells);
}

int SlotMachineWindow::runMs(int column) {
    return column >= 0 && column < 4 ? RunMs[column] : 0;
}

// Siblings are drawn in order of creation, so the order here is the layering: background, reels,
// machine front, buttons, ladder and finally the message box, which has to lie over everything
// else.
void SlotMachineWindow::build() {
    AssetClasses::create(QStringLiteral("SlotmachineBackground"), this)->setSize(800, 430);

    for (int c = 0; c < REELS; ++c) {
        const qreal x = REEL_X + REEL_STEP * c;
        AssetClasses::create(QStringLiteral("WheelBgSlotMachine"), this)->setPos(x, REEL_TOP);
        QGraphicsRectItem *window = clipBox(QRectF(x, REEL_TOP, ReelStrip::CELL_WIDTH, REEL_HEIGHT), this);
        auto *strip = c == 0 ? new ReelStrip(QStringLiteral("GamesSlotMachine"), GAMES, window)
                             : new ReelStrip(QStringLiteral("NumbersSlotMachine"), DIGITS, window);
        // The strip is a child of the clip box, so the zero line is converted from window to box
        // coordinates.
        strip->setY(ZERO_LINE - REEL_TOP);
        _reels.append(strip);
        AssetClasses::create(QStringLiteral("WheelTopLayerSlotMachine"), this)->setPos(x, REEL_TOP);
    }
    // Where the reels stand before the spin; the fifth stays at 0 and shows 1.
    for (int c = 0; c <= 3; ++c)
        _reels[c]->setOffset(_reels[c]->stopOffset(_random->bounded(_reels[c]->cells())));

    AssetClasses::create(QStringLiteral("TheSlotMachine"), this);

    // The buttons sink into the machine: what goes below the strip is cut off.
    QGraphicsRectItem *strip = clipBox(QRectF(0, BUTTON_STRIP_Y, 800, BUTTON_STRIP_HEIGHT), this);

    _tryOut = new SlotMachineButton(153, 40, 7, strip);
    _tryOut->setSkins(QStringLiteral("YellowButtonSlotMachine"), QStringLiteral("YellowButtonSlotMachine"),
                      QStringLiteral("YellowButtonGraySlotMachine"));
    _tryOut->setPos(70, 12);
    _tryOut->setTiltedLabel(Lang::getLang(QStringLiteral("try_out")),
                            TextFormat(Fonts::Bold, 12, Qt::black, true));
    // Stays disabled until onReelsStopped(), which also adds the game's name to the label, so the
    // result is not given away early.
    _tryOut->disableButton();
    if (_drawnGame.isEmpty() || _drawnGame == OWN_GAME) _tryOut->setVisible(false);

    _spin = new SlotMachineButton(300, 92, 5, strip);
    _spin->setSkins(QStringLiteral("SpinButtonSlotMachine"), QStringLiteral("SpinButtonOffSlotMachine"),
                    QStringLiteral("SpinButtonDisabledSlotMachine"));
    _spin->setPos(250, 0);

    _back = new SlotMachineButton(153, 40, 7, strip);
    _back->setSkins(QStringLiteral("RedButtonSlotMachine"), QStringLiteral("RedButtonSlotMachine"),
                    QStringLiteral("RedButtonGraySlotMachine"));
    _back->setPos(577, 12);
    _back->setTiltedLabel(Lang::getLang(QStringLiteral("back_to")) + OWN_GAME,
                          TextFormat(Fonts::Bold, 12, Qt::white, true));

    connect(_spin, &SkinButton::clicked, this, &SlotMachineWindow::onSpin);
    connect(_back, &SkinButton::clicked, this, &SlotMachineWindow::onBack);
    connect(_tryOut, &SkinButton::clicked, this, &SlotMachineWindow::onTryOut);

    // The ladder stands on the fifth reel, on a dark panel so that its yellow reads.
    const QPointF ladderAt(REEL_X + REEL_STEP * 4 + (ReelStrip::CELL_WIDTH - BonusWindow::WIDTH) / 2, 84);
    QPainterPath panelShape;
    panelShape.addRoundedRect(QRectF(ladderAt - QPointF(4, 6), QSizeF(BonusWindow::WIDTH + 8, 250)), 8, 8);
    auto *panel = new QGraphicsPathItem(panelShape, this);
    panel->setPen(QPen(QColor(0xF2, 0xC1, 0x4E), 1.5));
    panel->setBrush(QColor(0x1A, 0x12, 0x0E));
    panel->setOpacity(0.88);
    _bonusWindow = new BonusWindow(this);
    _bonusWindow->setPos(ladderAt);
    _bonusWindow->setBonusValue(_bonus);

    _messageDialog = new MessageDialog(this);
    _messageDialog->setPos((800 - MessageDialog::WIDTH) / 2, (430 - MessageDialog::HEIGHT) / 2);
}

// Cuts off the buttons but does not stop running reels. If these finish before the window is
// deleted, the gift is still posted, and the flag makes onConfirmation() ignore the reply.
void SlotMachineWindow::cleanUp() {
    _cleanedUp = true;
    for (SlotMachineButton *b : {_spin, _back, _tryOut})
        if (b) disconnect(b, &SkinButton::clicked, this, nullptr);
}

void SlotMachineWindow::onSpin() {
    // Ready is the one state that allows a spin; leaving it here keeps a second click from
    // starting another run and another post.
    if (_state != Ready) return;
    _spin->disableButton();
    _state = Spinning;
    _spinClock.start();
    const Stops stops = stopsOf(_gameId, _points);
    // Each run must start from 0, because the targets are absolute. After a failed post the reels
    // still stand at those targets, and without the reset a new spin would show no movement.
    for (ReelStrip *r : _reels)
        r->setOffset(0);
    for (int c = 0; c < 4; ++c) {
        std::function<void()> done;
        if (c == 3) done = [this] { onReelsStopped(); };
        Tween::to(_reels[c], "offset", finalOffset(c, stops), runMs(c), QEasingCurve::OutQuad, 0, done);
    }
}

void SlotMachineWindow::onReelsStopped() {
    _tryOut->setTiltedText(Lang::getLang(QStringLiteral("try_out")) + _drawnGame);
    _tryOut->enableButton();
    // The state changes before the post, so that a window deleted while waiting for the reply does
    // not schedule a second one in its destructor.
    _state = Confirming;
    postConfirmation(_giftId, _gameId, _bonus, _points, this,
                     [this](bool ok, const QString &reply) { onConfirmation(ok, reply); });
}

// Shared by the normal end of a spin and by the destructor, which passes no receiver because the
// window no longer exists by then. It therefore takes all gift values as arguments.
void SlotMachineWindow::postConfirmation(int giftId, int gameId, int bonus, int points, QObject *receiver,
                                         std::function<void(bool, const QString &)> handler) {
    WebClient::instance().post(
        BuildSettings::siteAddress(QStringLiteral("/mobile/confirm-slot-machine-data")),
        {{QStringLiteral("giftId"), QString::number(giftId)},
         {QStringLiteral("gameId"), QString::number(gameId)},
         {QStringLiteral("bonus"), QString::number(bonus)},
         {QStringLiteral("points"), QString::number(points)},
         {QStringLiteral("cid"), quarlixPoker::cid}},
        receiver, std::move(handler));
}

void SlotMachineWindow::onConfirmation(bool ok, const QString &reply) {
    if (_cleanedUp) return; // dropped, waiting to be deleted
    if (!ok) {
        // Back to ready: a new spin runs to the same stops and posts the same gift.
        _state = Ready;
        _spin->enableButton();
        sendGameData(QStringLiteral("checkConnection"));
        return;
    }
    // The request itself can succeed and still carry a refusal, so the text is tested before the
    // gift counts as confirmed. The spin button stays disabled after a refusal, as it does after
    // success; only a failed request enables it again.
    if (reply.contains(QLatin1String("error"))) {
        _state = Refused;
        _messageDialog->showWindow(reply, 1);
        return;
    }
    _state = Confirmed;
    sendGameData(QStringLiteral("updateUserData"));
}

// Only sends the command and changes no state. The button also works during a spin; if the window
// is then deleted, the destructor takes over the confirmation.
void SlotMachineWindow::onBack() {
    sendGameData(QStringLiteral("closeWindow ") + TabWindow::SLOT_MACHINE_WINDOW);
}

void SlotMachineWindow::onTryOut() {
    for (const GameRow &row : _gameArray) {
        if (row.name != _drawnGame) continue;
        // Without a store id no page is opened, but the loop still ends and the window is asked to
        // close, just as after a page was opened.
        if (!row.storeId.isEmpty()) {
            QUrl page(BuildSettings::current().storeUrl + QStringLiteral("/store/apps/details"));
            page.setQuery(QUrlQuery{{QStringLiteral("id"), row.storeId}});
            const QString address = page.toString(QUrl::FullyEncoded);
            if (Util::isWebAddress(address)) Platform::browser().openUrl(address);
        }
        break;
    }
    onBack();
}
