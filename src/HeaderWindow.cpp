/*
 * Draws the top bar and turns touches on it into commands for the root. The profile lives in
 * statics, and drawUserDetails lays the user line out from them after each change of user or
 * language, making the guest button the first time a guest name appears. The text and button items
 * take no action themselves: a press records which touch area was hit, and the release sends a
 * command only if it ends on the same one.
 */
#include "HeaderWindow.h"

#include "util/AssetClasses.h"
#include "util/Lang.h"
#include "util/TextFormat.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>

namespace {
// The parent item owns the result.
QGraphicsSimpleTextItem *textItem(QGraphicsItem *parent, const TextFormat &format) {
    // Plain text items: names and points come from the server and are never read as markup.
    auto *item = new QGraphicsSimpleTextItem(parent);
    item->setFont(format.qfont());
    item->setBrush(QBrush(format.color));
    item->setPen(Qt::NoPen);
    return item;
}
} // namespace

HeaderWindow::HeaderWindow(QGraphicsItem *parent) : BaseWindow(parent) {
    // The statics outlive a header, so a new one drops the previous user's name and starts with an
    // empty line. The other profile fields keep their values until setUserData.
    _userName.clear();
}

void HeaderWindow::build() {
    auto *background = new QGraphicsRectItem(0, 0, WIDTH, HEIGHT, this);
    QLinearGradient gradient(0, 0, 0, HEIGHT);
    gradient.setColorAt(0, QColor(0x333333));
    gradient.setColorAt(1, QColor(0x111111));
    background->setBrush(gradient);
    background->setPen(QPen(Qt::black, 1));

    AssetClasses::create(QStringLiteral("Quarlix_Logo"), this)->setPos(10, 5);

    auto *poker = textItem(this, TextFormat(Fonts::Bold, 28, Qt::white, true));
    poker->setText(QStringLiteral("poker"));
    poker->setPos(165, 9);

    _nameText = textItem(this, TextFormat(Fonts::Bold, 14, Qt::white, true));
    _restText = textItem(this, TextFormat(Fonts::Regular, 14, Qt::white));

    QPainterPath bars;
    // Three rows, each a dot and a bar. Placed at (760, 13) they cover x 763 to 791 and y 13 to
    // 32, well inside the menu's touch area.
    for (int row = 0; row < 3; ++row) {
        bars.addRect(3, 8 * row, 3, 3);
        bars.addRect(11, 8 * row, 20, 3);
    }
    auto *menuButton = new QGraphicsPathItem(bars, this);
    menuButton->setBrush(QColor(0xDDDDDD));
    menuButton->setPen(Qt::NoPen);
    menuButton->setPos(760, 13);

    // The profile may have been set before the items existed, when drawing was skipped; this call
    // catches up.
    drawUserDetails();
}

void HeaderWindow::setUserData(const QString &name, const QString &rating, const QString &level,
                               const QString &country, const QString &email) {
    _userName = name;
    _userRating = rating;
    _userLevel = level;
    _userEmail = email;
    drawUserDetails();
    _userCountry = country;
}

// Gates only the menu command on release; the look of the button and the guest button are not
// affected.
void HeaderWindow::setButtonEnabled(bool enabled) {
    _buttonEnabled = enabled;
}

void HeaderWindow::updateLang() {
    drawUserDetails();
    if (_guestLabel) {
        _guestLabel->setText(Lang::getLang(QStringLiteral("guest_to_facebook")));
        // Centred in its 160-unit box at (35, 7) on the button.
        _guestLabel->setPos(35 + (160 - _guestLabel->boundingRect().width()) / 2, 7);
    }
}

void HeaderWindow::drawUserDetails() {
    // The text items exist only after build, while setUserData and updateLang may come earlier.
    if (!isBuilt()) return;
    if (_userName.isEmpty()) {
        _nameText->setText(QString());
        _restText->setText(QString());
    } else {
        _nameText->setText(_userName);
        _restText->setText(QStringLiteral(" - ") + _userRating + QLatin1Char(' ') +
                           Lang::getLang(QStringLiteral("framework_games_rating_button_text")));
    }
    // Right-aligned at 740: the line grows to the left with its text.
    const qreal restWidth = _restText->boundingRect().width();
    const qreal nameWidth = _nameText->boundingRect().width();
    // The rating part is placed first from the right and the name ends where it begins. With
    // widths of 120 and 60 they start at 620 and 560.
    _restText->setPos(USER_LINE_RIGHT - restWidth, 15);
    _nameText->setPos(USER_LINE_RIGHT - restWidth - nameWidth, 15);

    // Matches the word anywhere in the name, in lower case only: guest_17 gets the button,
    // Guest_17 does not.
    if (_userName.contains(QLatin1String("guest"))) {
        // Made once and afterwards only shown or hidden. The texts must be set by now, because the
        // button's place is measured from their widths.
        if (!_guestButton) buildGuestButton();
        _guestButton->setVisible(true);
    } else if (_guestButton) {
        _guestButton->setVisible(false);
    }
}

void HeaderWindow::buildGuestButton() {
    _guestButton = AssetClasses::create(QStringLiteral("FacebookLogin"), this);
    // Placed once, from where the user line starts now; later names do not move it.
    _guestButton->setPos(userLineLeft() - 220, 10);
    _guestLabel = textItem(_guestButton, TextFormat(Fonts::Bold, 11, Qt::white, true));
    _guestLabel->setAcceptedMouseButtons(Qt::NoButton);
    // This calls drawUserDetails again, from which this method was called. The nested call finds
    // _guestButton already set and does not build a second one, so the assignment must stay ahead
    // of this line.
    updateLang();
}

// Computed from the text widths, not the item positions; before build it is the right edge, 740.
qreal HeaderWindow::userLineLeft() const {
    if (!_nameText) return USER_LINE_RIGHT;
    return USER_LINE_RIGHT - _restText->boundingRect().width() - _nameText->boundingRect().width();
}

QString HeaderWindow::userLine() const {
    if (!_nameText) return QString();
    return _nameText->text() + _restText->text();
}

QRectF HeaderWindow::guestTouchArea() const {
    // An empty rectangle contains no point, so a missing or hidden button can never be hit.
    if (!_guestButton || !_guestButton->isVisible()) return QRectF();
    return _guestButton->mapRectToParent(_guestButton->boundingRect());
}

QRectF HeaderWindow::boundingRect() const {
    // The menu's touch area reaches to x = 810, ten units past the bar, and the item must cover it
    // to receive touches there.
    return QRectF(0, 0, WIDTH, HEIGHT).united(menuTouchArea());
}

QPainterPath HeaderWindow::shape() const {
    // The whole bar takes touches, so nothing under it sees them; only the two buttons act.
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

HeaderWindow::Target HeaderWindow::targetAt(const QPointF &pos) const {
    // The guest button lies over the bar, left of the menu's area; test it first.
    if (guestTouchArea().contains(pos)) return Target::Guest;
    if (menuTouchArea().contains(pos)) return Target::Menu;
    return Target::None;
}

void HeaderWindow::mousePressEvent(QGraphicsSceneMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    _pressed = targetAt(event->pos());
    // Accepting the press makes this item the mouse grabber, which is what brings the release
    // here.
    event->accept();
}

void HeaderWindow::mouseReleaseEvent(QGraphicsSceneMouseEvent *event) {
    const Target pressed = _pressed;
    // Cleared before a command goes out, so that no old press is left behind whatever the command
    // sets off.
    _pressed = Target::None;
    if (pressed == Target::None || targetAt(event->pos()) != pressed) return;
    if (pressed == Target::Menu) {
        // A disabled menu button still swallows the touch but sends nothing.
        if (_buttonEnabled) sendGameData(QStringLiteral("toggleTabWindow"));
    } else {
        sendGameData(QStringLiteral("guestToFacebook"));
    }
}
