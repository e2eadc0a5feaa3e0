/*
 * The constructor only keeps the type; build() makes the parts and reads the text for it, and
 * show(int) reuses the same box for another type.
 */
#include "login/GuestToFacebookError.h"

#include "util/AssetClasses.h"
#include "util/CustomButton.h"
#include "util/Lang.h"
#include "util/TextBox.h"
#include "util/Util.h"

GuestToFacebookError::GuestToFacebookError(int type, QGraphicsItem *parent)
    : BaseWindow(parent), _type(type) {
    // Without an accepted button the scene would pass presses on to the items beneath, and the
    // empty mousePressEvent would not run.
    setAcceptedMouseButtons(Qt::LeftButton);
}

void GuestToFacebookError::build() {
    ArtPiece *window = AssetClasses::create(QStringLiteral("Win_White"), this);
    window->setSize(WIDTH, HEIGHT);
    TextFormat format(Fonts::Bold, 13, Qt::black, true);
    format.align = Qt::AlignHCenter;
    _message = Util::createTextBox(20, 20, WIDTH - 40, 70, true, format, false, this);
    _message->setWordWrap(true);
    _okButton = new CustomButton(this);
    _okButton->setSize(130, 40);
    _okButton->setPos((WIDTH - 130) / 2, HEIGHT - 40 - 15);
    _okButton->setLabel(QStringLiteral("ok"));
    connect(_okButton, &CustomButton::clicked, this, [this] { setVisible(false); });
    readText();
}

void GuestToFacebookError::show(int type) {
    _type = type;
    readText();
    setVisible(true);
}

void GuestToFacebookError::readText() {
    // show(int) may run before build() has made the message: the type is kept and build() reads
    // it.
    if (_message)
        _message->setText(Lang::getLang(QStringLiteral("guest_to_facebook_error_") + QString::number(_type)));
}
