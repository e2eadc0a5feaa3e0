/*
 * Puts a white box, a message and an ok button together in the constructor, with no later build
 * step. It starts out visible, so its creator hides it until a guest login fails.
 */
#include "login/GuestRequestError.h"

#include "util/AssetClasses.h"
#include "util/CustomButton.h"
#include "util/Lang.h"
#include "util/TextBox.h"
#include "util/Util.h"

#include <QGraphicsSceneMouseEvent>

GuestRequestError::GuestRequestError(QGraphicsItem *parent) : QGraphicsObject(parent) {
    setFlag(ItemHasNoContents);
    AssetClasses::create(QStringLiteral("Win_White"), this)->setSize(300, 150);

    TextFormat format(Fonts::Bold, 13, Qt::black, true);
    format.align = Qt::AlignHCenter;
    _text = Util::createTextBox(15, 20, 270, 60, true, format, false, this);
    _text->setWordWrap(true);
    _text->setText(Lang::getLang(QStringLiteral("guest_request_error")));

    _ok = new CustomButton(this);
    _ok->setSize(130, 40);
    _ok->setPos(85, 92);
    _ok->setLabel(QStringLiteral("ok"));
    connect(_ok, &CustomButton::clicked, this, [this] { setVisible(false); });
}

// Accepting the press makes this item the mouse grabber, so the scene does not offer it to items
// beneath.
void GuestRequestError::mousePressEvent(QGraphicsSceneMouseEvent *event) {
    event->accept();
}
