/*
 * Assembles the box from a background picture, a text box and a button, all children of this item,
 * and centres the text vertically again on each setMessage().
 */
#include "util/BeigeDialog.h"

#include "util/AssetClasses.h"
#include "util/CustomButton.h"
#include "util/TextBox.h"
#include "util/Util.h"

#include <QGraphicsSceneMouseEvent>

namespace {
constexpr qreal MessageWidth = 260;
constexpr qreal MessageHeight = 100;
constexpr qreal MessageTop = 8;
} // namespace

BeigeDialog::BeigeDialog(QGraphicsItem *parent) : BaseWindow(parent) {
    AssetClasses::create(QStringLiteral("Win_Beige"), this)->setSize(WIDTH, HEIGHT);

    TextFormat format(Fonts::Bold, 14, Qt::black, true);
    format.align = Qt::AlignHCenter;
    _message = Util::createTextBox((WIDTH - MessageWidth) / 2, MessageTop, MessageWidth, MessageHeight, true,
                                   format, false, this);
    _message->setWordWrap(true);

    _ok = new CustomButton(this);
    _ok->setSize(120, 30);
    _ok->setLabel(QStringLiteral("OK"));
    _ok->setPos((WIDTH - 120) / 2, HEIGHT - 30 - 10);
    // The click is only passed on as a signal; the box does not hide itself here.
    connect(_ok, &SkinButton::clicked, this, &BeigeDialog::okClicked);
}

void BeigeDialog::setMessage(const QString &message) {
    _message->setText(message);
    // Middle of the message area, whatever the number of lines.
    const qreal textHeight = qMin(MessageHeight, _message->contentHeight());
    // A text 40 high lands at 8 + (100 - 40) / 2 = 38; one taller than 100 starts at 8.
    _message->setY(MessageTop + (MessageHeight - textHeight) / 2);
}

QString BeigeDialog::message() const {
    return _message->text();
}

void BeigeDialog::mousePressEvent(QGraphicsSceneMouseEvent *event) {
    // An ignored press would go on to the items beneath.
    event->accept();
}
