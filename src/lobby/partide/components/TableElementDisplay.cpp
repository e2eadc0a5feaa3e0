/*
 * Shows a table with its seated players and decides which button it offers. _playerArray is the
 * central state: a player's index in it is also the seat number, and the next free index is where
 * the join button goes. joinPlayer, leavePlayer and setTableOptions change the stored data and
 * then call updateGameState, which works out the buttons anew. Players may be added before build;
 * their tags are made when build runs. A tap on either button sends the line made by openLine.
 */
#include "lobby/partide/components/TableElementDisplay.h"

#include "lobby/partide/GameProperties.h"
#include "util/AssetClasses.h"
#include "util/CustomButton.h"
#include "util/Fonts.h"
#include "util/Lang.h"
#include "util/TextLabel.h"

#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <algorithm>

namespace partide {

namespace {
// Upper left corners of the tags, clockwise from the lower right. The order matters, because
// players fill the seats by index.
const QPointF SEATS[TableElementDisplay::PLAYER_NUM] = {{320, 110}, {-10, 110}, {-40, 55},
                                                        {-10, 0},   {320, 0},   {350, 55}};
constexpr qreal PICTURE_WIDTH = 460;
constexpr qreal PICTURE_HEIGHT = 140;

// A seated player: a white, rounded box with the level badge and the name.
class SeatTag : public QGraphicsObject {
public:
    SeatTag(const QString &name, int level, QGraphicsItem *parent) : QGraphicsObject(parent) {
        // The tag is painted into a cached pixmap, so moving the card does not paint its box
        // again.
        setCacheMode(DeviceCoordinateCache);
        ArtPiece *badge = AssetClasses::create(QStringLiteral("Badges"), this);
        // Keeps the level within the badge's frames: 0 shows frame 1, and a level past the end
        // shows the last frame.
        badge->gotoAndStop(std::clamp(level, 1, badge->totalFrames()));
        badge->setSize(15, 15);
        badge->setPos(6, 7.5);
        auto *label = new TextLabel(this);
        label->setFont(Fonts::font(Fonts::Regular, 16));
        label->setBrush(Qt::black);
        // A server name: plain text, cut to the tag.
        label->setText(QFontMetricsF(label->font()).elidedText(name, Qt::ElideRight, 122));
        label->setPos(25, (TableElementDisplay::TAG_HEIGHT - label->boundingRect().height()) / 2);
    }
    QRectF boundingRect() const override {
        return QRectF(0, 0, TableElementDisplay::TAG_WIDTH, TableElementDisplay::TAG_HEIGHT);
    }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(255, 255, 255, 204)); // alpha 0.8 for the box only
        painter->drawRoundedRect(boundingRect(), 5, 5);
    }
};
} // namespace

// _id is read once here; setTableOptions does not change it.
TableElementDisplay::TableElementDisplay(const TableOptions &options, QGraphicsItem *parent)
    : BaseWindow(parent), _tableOptions(options), _id(options.number()) {}

QRectF TableElementDisplay::boundingRect() const {
    // Covers the seats that stick out past the picture: the leftmost starts at -40 and the
    // rightmost ends at 350 + 150 = 500, which is 540 across. The extra 20 below holds the options
    // line.
    return QRectF(-40, 0, PICTURE_WIDTH + 80, PICTURE_HEIGHT + 20);
}

// The seat must be from 0 to 5, as it indexes the table directly.
QPointF TableElementDisplay::seatPos(int seat) {
    return SEATS[seat];
}

// Texts and buttons paint from a pixmap of their own: a drag moves every card
// on every frame, and laying text out again each time would cost the most.
void TableElementDisplay::build() {
    ArtPiece *picture = AssetClasses::create(QStringLiteral("TablelistTable"), this);
    picture->setSize(PICTURE_WIDTH, PICTURE_HEIGHT);

    // Gives a tag to each player who joined before the card was built.
    for (int i = 0; i < _playerArray.size(); ++i)
        _playerArray[i].tag = makeTag(_playerArray[i].playerName, _playerArray[i].level, i);

    _joinButton = new CustomButton(this);
    _joinButton->setSize(TAG_WIDTH, TAG_HEIGHT);
    _joinButton->setLabel(Lang::getLang(QStringLiteral("framework_games_join_message")));
    // Has no position yet; placeJoin sets it when a seat is offered.
    _joinButton->hide();
    connect(_joinButton, &CustomButton::clicked, this, &TableElementDisplay::open);

    _viewButton = new CustomButton(this);
    _viewButton->setSize(160, 30);
    _viewButton->setPos((PICTURE_WIDTH - 160) / 2, (PICTURE_HEIGHT - 30) / 2);
    _viewButton->setLabel(Lang::getLang(QStringLiteral("framework_games_watch_button_text")));
    _viewButton->hide();
    connect(_viewButton, &CustomButton::clicked, this, &TableElementDisplay::open);

    _nrLabel = new TextLabel(this);
    _nrLabel->setFont(Fonts::font(Fonts::Regular, 10));
    _nrLabel->setBrush(Qt::white);
    _nrLabel->setText(Lang::getLang(QStringLiteral("table")) + TableOptions::text(_tableOptions.nr));
    // Centred by the measured width, so the text has to be set first.
    _nrLabel->setPos((PICTURE_WIDTH - _nrLabel->boundingRect().width()) / 2, 33);

    _optionLabel = new TextLabel(this);
    _optionLabel->setFont(Fonts::font(Fonts::Regular, 10));
    _optionLabel->setBrush(Qt::white);
    _optionLabel->setText(optionsText());
    _optionLabel->setPos((PICTURE_WIDTH - _optionLabel->boundingRect().width()) / 2, PICTURE_HEIGHT + 3);

    // Comes last because it shows, hides and places the buttons made above.
    updateGameState();
}

QString TableElementDisplay::optionsText() const {
    const auto lang = [](const char *key) { return Lang::getLang(QString::fromLatin1(key)); };
    QString line = lang("framework_games_options_message_2") + QLatin1Char(' ') +
                   TableOptions::text(_tableOptions.tm) + QLatin1Char(' ') +
                   lang("framework_games_seconds_short_name");
    line += QStringLiteral(", ") + (_tableOptions.tp == QStringLiteral("0")
                                        ? lang("framework_games_public_game_name")
                                        : lang("framework_games_private_game_name"));
    // The parsed number decides only whether the stake is mentioned: a stake that is missing,
    // unreadable or 0 is left out. The line then shows the text as it was received.
    const std::optional<qint64> stake = ServerNumber::integerPart(ServerNumber::number(_tableOptions.extra));
    if (stake && *stake != 0)
        line +=
            QStringLiteral(", ") + lang("framework_with_stake") + QStringLiteral(": ") + *_tableOptions.extra;
    return line;
}

void TableElementDisplay::setTableOptions(const TableOptions &options) {
    _tableOptions = options;
    if (_optionLabel) {
        _optionLabel->setText(optionsText());
        // The new text may be wider or narrower, so the line is centred again.
        _optionLabel->setX((PICTURE_WIDTH - _optionLabel->boundingRect().width()) / 2);
    }
    updateGameState();
}

bool TableElementDisplay::scoreIsOK() const {
    static const QStringList ranked = {QStringLiteral("rummy"), QStringLiteral("rummy2"),
                                       QStringLiteral("table"), QStringLiteral("rentz"),
                                       QStringLiteral("poker"), QStringLiteral("holdem")};
    // Games outside this list have no points condition, so the stake is not looked at.
    if (!ranked.contains(GameProperties::_numeJoc)) return true;
    const std::optional<double> stake = ServerNumber::number(_tableOptions.extra);
    // An unknown stake or an unknown rating counts as not enough. A rating equal to the stake is
    // enough: 50 points may join a table with stake 50.
    return stake && GameProperties::_myRating && *GameProperties::_myRating >= *stake;
}

// Asks for a public table, enough points, a user who is not already seated here, and a free seat.
bool TableElementDisplay::canJoin() const {
    return _tableOptions.tp == QStringLiteral("0") && scoreIsOK() &&
           !playerNames().contains(GameProperties::_numeUtl) && _playerArray.size() < PLAYER_NUM;
}

QStringList TableElementDisplay::playerNames() const {
    QStringList names;
    for (const Seated &s : _playerArray)
        names << s.playerName;
    return names;
}

QGraphicsObject *TableElementDisplay::tag(int seat) const {
    // Null for an empty or impossible seat, and for a player added before the card was built.
    return seat >= 0 && seat < _playerArray.size() ? _playerArray[seat].tag : nullptr;
}

QGraphicsObject *TableElementDisplay::makeTag(const QString &name, int level, int seat) {
    auto *t = new SeatTag(name, level, this);
    t->setPos(SEATS[seat]);
    return t;
}

void TableElementDisplay::placeJoin(int seat) {
    // Stored even when there is no button yet, so joinSeat gives the right answer before build. A
    // seat of -1 takes the button off the card.
    _joinSeat = seat;
    if (!_joinButton) return;
    _joinButton->setVisible(seat >= 0);
    if (seat >= 0) _joinButton->setPos(SEATS[seat]);
}

// Offers join at the next free seat, or else watch, or neither when the user is seated here. With
// two players seated, join goes to seat 2 at (-40, 55). The game, user name and rating are read
// from GameProperties on each call, so a change there shows on the card only after this runs
// again.
void TableElementDisplay::updateGameState() {
    if (canJoin()) {
        placeJoin(int(_playerArray.size()));
        if (_viewButton) _viewButton->hide();
    } else {
        placeJoin(-1);
        if (_viewButton) _viewButton->setVisible(!playerNames().contains(GameProperties::_numeUtl));
    }
}

// Adds the player at the end of the list, which is the next free seat. A name already seated is
// ignored, and its rating and level stay as they were; leavePlayer relies on names being unique,
// since it looks players up by name.
void TableElementDisplay::joinPlayer(const QString &name, double rating, int level) {
    // A seventh player has no seat; the card is full already.
    if (playerNames().contains(name) || _playerArray.size() >= PLAYER_NUM) return;
    placeJoin(-1);
    Seated s{name, rating, level, nullptr};
    // The size is read before the append, so it is the new player's own index. Without a built
    // card the tag stays null and build makes it.
    if (isBuilt()) s.tag = makeTag(name, level, int(_playerArray.size()));
    _playerArray << s;
    updateGameState();
}

// An unknown name changes nothing. Otherwise the players behind the gap each move up one seat, so
// that index and seat stay equal.
void TableElementDisplay::leavePlayer(const QString &name) {
    const qsizetype at = playerNames().indexOf(name);
    if (at < 0) return;
    placeJoin(-1);
    // The list holds plain pointers, so removing the entry would leave the tag standing on the
    // card.
    delete _playerArray[at].tag;
    _playerArray.removeAt(at);
    // If the second of three players leaves, the third moves from seat 2 to seat 1, and join can
    // then stand at seat 2.
    for (qsizetype k = at; k < _playerArray.size(); ++k)
        if (_playerArray[k].tag) _playerArray[k].tag->setPos(SEATS[k]);
    updateGameState();
}

// With nr 12, tp 0, tm 30, rtd "f" and extra 50 this gives "openGame 12 0 30 1 50". Any rtd other
// than "f" is written as 0.
QString TableElementDisplay::openLine() const {
    const TableOptions &o = _tableOptions;
    return QStringLiteral("openGame ") + TableOptions::text(o.nr) + QLatin1Char(' ') +
           TableOptions::text(o.tp) + QLatin1Char(' ') + TableOptions::text(o.tm) + QLatin1Char(' ') +
           (o.rtd == QStringLiteral("f") ? QStringLiteral("1") : QStringLiteral("0")) + QLatin1Char(' ') +
           TableOptions::text(o.extra);
}

void TableElementDisplay::open() {
    sendGameData(openLine());
}

void TableElementDisplay::invitePlayer() {
    open();
}

// Cuts the buttons' connections to this card; both pointers are null if build has not run.
void TableElementDisplay::cleanUp() {
    if (_joinButton) disconnect(_joinButton, nullptr, this, nullptr);
    if (_viewButton) disconnect(_viewButton, nullptr, this, nullptr);
}

} // namespace partide
