/*
 * Builds a small card for a player and keeps its texts in step with the stored name, score and
 * status. The setters store a value and call applyTexts, which does nothing until build has made
 * the labels; build ends with the same call, so values set earlier still show. Pictures go their
 * own way: loadPictures asks for the flag and the user picture, and each callback scales the
 * result into an item that build created empty.
 */
#include "lobby/partide/components/Player.h"

#include "game/joc/components/UserPictureRequest.h"
#include "util/AssetClasses.h"
#include "util/BuildSettings.h"
#include "util/Fonts.h"
#include "util/PictureLoader.h"
#include "util/TextLabel.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QGraphicsPixmapItem>
#include <QGraphicsSimpleTextItem>
#include <QRegularExpression>
#include <cmath>

namespace partide {

namespace {
constexpr qreal TEXT_X = 33;
// 100 - 33 - 2 = 65 units are left for the name.
constexpr qreal NAME_WIDTH = Player::WIDTH - TEXT_X - 2;
constexpr qreal FLAG_HEIGHT = 11;
const QColor HERE(Qt::white);
const QColor AWAY(0x99, 0x99, 0x99);
} // namespace

Player::Player(const QString &name, std::optional<double> score, const QString &country, int kind,
               QGraphicsItem *parent)
    : BaseWindow(parent), _name(name), _score(score), _country(country), _mobile(kind) {}

QString Player::formatPoints(std::optional<double> score) {
    if (!score) return QString();
    const double v = *score;
    // Rounds down to whole thousands: 123456 gives 123.456 and then "123k".
    if (v > 99999) return QString::number(std::floor(v / 1000), 'f', 0) + QLatin1Char('k');
    // Up to 15 significant digits with no padding zeros: 50 stays "50" and 12.5 stays "12.5".
    return QString::number(v, 'g', 15);
}

QString Player::flagAddress(const QString &country) {
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!safe.match(country).hasMatch()) return QString();
    return BuildSettings::current().staticUrl + QStringLiteral("/images/ui/flags/") + country +
           QStringLiteral(".png");
}

QString Player::pointsText() const {
    return formatPoints(_score);
}

QColor Player::textColour() const {
    return _status == STATUS_AWAY ? AWAY : HERE;
}

void Player::build() {
    _picture = new QGraphicsPixmapItem(this);
    _picture->setTransformationMode(Qt::SmoothTransformation);
    _picture->setPos(0, 2);

    // Labels, so the list scrolls under cached pictures of the texts.
    _nameField = new TextLabel(this);
    _nameField->setFont(Fonts::font(Fonts::Regular, 12, true));
    _nameField->setPos(TEXT_X, 1);

    _flag = new QGraphicsPixmapItem(this);
    _flag->setTransformationMode(Qt::SmoothTransformation);
    _flag->setPos(TEXT_X, 20);

    _pointsField = new TextLabel(this);
    _pointsField->setFont(Fonts::font(Fonts::Regular, 12, true));
    _pointsField->setPos(TEXT_X + 19, 17);

    if (mobile() || facebook()) {
        _kindIcon = AssetClasses::create(
            mobile() ? QStringLiteral("MobilePhone") : QStringLiteral("FacebookIcon"), this);
        // Puts the icon's lower right corner at (32, 32), over the corner of the picture, which
        // covers 0 to 30 across and 2 to 32 down.
        _kindIcon->setPos(32 - _kindIcon->width(), 32 - _kindIcon->height());
    }
    applyTexts();
}

void Player::applyTexts() {
    if (!_nameField) return;
    // Names come from the server: plain text, cut to the card's width.
    const QFontMetricsF metrics(_nameField->font());
    _nameField->setText(metrics.elidedText(_name, Qt::ElideRight, NAME_WIDTH));
    _nameField->setBrush(textColour());
    _pointsField->setText(pointsText());
    _pointsField->setBrush(textColour());
}

void Player::setScore(std::optional<double> score) {
    _score = score;
    applyTexts();
}

void Player::setStatus(const QString &status) {
    // Any word but STATUS_AWAY counts as here, so _status holds one of the two constants.
    _status = status == STATUS_AWAY ? STATUS_AWAY : STATUS_HERE;
    applyTexts();
}

void Player::loadPictures() {
    if (_picturesRequested) return;
    // Set before the requests go out and not cleared afterwards, so a load that fails is not
    // repeated by a later call.
    _picturesRequested = true;
    PictureLoader::load(flagAddress(_country), this, [this](const QPixmap &pixmap) {
        // The width follows the height: a flag of 32 by 22 becomes 16 by 11 and ends before the
        // points text, which starts 19 units from the flag's left edge.
        if (_flag) _flag->setPixmap(pixmap.scaledToHeight(int(FLAG_HEIGHT), Qt::SmoothTransformation));
    });
    UserPictureRequest::load(_name, this, [this](const QPixmap &pixmap) {
        if (_picture)
            _picture->setPixmap(pixmap.scaled(30, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    });
}

} // namespace partide
