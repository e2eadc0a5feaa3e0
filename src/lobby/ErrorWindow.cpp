/*
 * Lays an opaque panel of 800 by 430 over its parent, with a message box and a close button beside
 * it. The message is kept as a string apart from the item that draws it, so it can be chosen
 * before or after the build. Closing is only asked for, by a closeWindow command sent upward; the
 * panel does not hide itself.
 */
#include "lobby/ErrorWindow.h"

#include "TabWindow.h"
#include "util/CustomButton.h"
#include "util/Fonts.h"
#include "util/Lang.h"
#include "util/Util.h"

#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QPen>
#include <QTextDocument>

namespace partide {

namespace {
constexpr qreal BOX_X = 20, BOX_Y = 70, BOX_W = 600, BOX_H = 90;
} // namespace

// This text stands until setErrorMessage() picks another, so the panel has a message even when no
// reason was given.
ErrorWindow::ErrorWindow(QGraphicsItem *parent)
    : BaseWindow(parent), _bodyText(Lang::getLang(QStringLiteral("standart_message00"))) {}

void ErrorWindow::build() {
    // Sibling items of equal z value stack in the order they are made: the backdrop comes first,
    // and the close button after the hit area that covers the whole panel.
    auto *background = new QGraphicsRectItem(0, 0, 800, 430, this);
    background->setBrush(QColor(0xE6, 0xE6, 0xE6));
    background->setPen(Qt::NoPen);
    // Takes the taps meant for the lobby beneath: a plain rectangle item lets them through.
    Util::createHitArea(0, 0, 800, 430, this);

    auto *box = new QGraphicsRectItem(BOX_X, BOX_Y, BOX_W, BOX_H, this);
    box->setBrush(Qt::white);
    box->setPen(QPen(QColor(0x99, 0x99, 0x99), 1));
    auto *strip = new QGraphicsRectItem(BOX_X, BOX_Y, 40, BOX_H, this);
    strip->setBrush(QColor(0xF7, 0x93, 0x1E));
    strip->setPen(Qt::NoPen);
    auto *mark = new QGraphicsSimpleTextItem(QStringLiteral("!"), this);
    mark->setFont(Fonts::font(Fonts::Bold, 72, true));
    mark->setBrush(Qt::white);
    // Measured after the font is set, since the size depends on it. A mark 24 wide would stand at
    // 20 + (40 - 24) / 2 = 28.
    const QRectF markRect = mark->boundingRect();
    mark->setPos(BOX_X + (40 - markRect.width()) / 2, BOX_Y + (BOX_H - markRect.height()) / 2);

    auto *title = new QGraphicsSimpleTextItem(TITLE, this);
    title->setFont(Fonts::font(Fonts::Bold, 20, true));
    title->setBrush(Qt::black);
    title->setPos(BOX_X + 45, BOX_Y + 4);

    _body = new QGraphicsTextItem(this);
    _body->setFont(Fonts::font(Fonts::Bold, 16, true));
    _body->setDefaultTextColor(Qt::black);
    _body->document()->setDocumentMargin(0);
    // Wraps at 550: from its start at 65 the text reaches 615 at most, 5 short of the box's right
    // edge at 620.
    _body->setTextWidth(BOX_W - 50);
    _body->setTextInteractionFlags(Qt::NoTextInteraction);
    _body->setAcceptedMouseButtons(Qt::NoButton);
    _body->setPos(BOX_X + 45, BOX_Y + 32);
    _body->setPlainText(_bodyText);

    _closeBtn = new CustomButton(this);
    _closeBtn->setSize(140, BOX_H);
    _closeBtn->setPos(BOX_X + BOX_W + 10, BOX_Y);
    _closeBtn->setLabel(Lang::getLang(QStringLiteral("close")));
    connect(_closeBtn, &CustomButton::clicked, this,
            [this] { sendGameData(QStringLiteral("closeWindow ") + TabWindow::ROOM_WINDOW); });
}

void ErrorWindow::setErrorMessage(const QString &key) {
    _bodyText = Lang::getLang(key);
    // Server-chosen keys may fall through as themselves: never read as markup.
    if (_body) _body->setPlainText(_bodyText);
}

void ErrorWindow::cleanUp() {
    if (_closeBtn) disconnect(_closeBtn, nullptr, this, nullptr);
}

} // namespace partide
