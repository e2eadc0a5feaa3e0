/*
 * Draws an 800 by 480 panel and keeps its texts and flags in plain fields, which apply() copies to
 * the items on screen. setErrorMessage() and the countdown change the fields first and then call
 * apply(), so a message set before build() shows just as well as one set later. The out-of-points
 * key also hides the title and starts a timer that holds Close disabled until the time is up.
 * Pressing Close sends a command out as game data; the panel does not remove itself.
 */
#include "game/ErrorWindow.h"

#include "TabWindow.h"
#include "util/CustomButton.h"
#include "util/Fonts.h"
#include "util/Lang.h"
#include "util/TextLabel.h"
#include "util/Util.h"

#include "util/RuntimeClock.h"

#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QPen>
#include <QTextDocument>

ErrorWindow::ErrorWindow(QGraphicsItem *parent) : BaseWindow(parent), _clock(&RuntimeClock::now) {
    // As often as the timers fire, without spinning.
    _countdownTimer.setInterval(20);
    QObject::connect(&_countdownTimer, &QTimer::timeout, this, &ErrorWindow::onCountdownTick);
}

void ErrorWindow::build() {
    auto *background = new QGraphicsRectItem(0, 0, 800, 480, this);
    background->setBrush(QColor(0xE6, 0xE6, 0xE6));
    background->setPen(Qt::NoPen);
    // Takes the taps meant for the table beneath: a plain rectangle item lets them through.
    Util::createHitArea(0, 0, 800, 480, this);

    auto *box = new QGraphicsRectItem(18, 70, 750, 90, this);
    box->setBrush(Qt::white);
    box->setPen(QPen(QColor(0x99, 0x99, 0x99), 1));

    auto *strip = new QGraphicsRectItem(18, 70, 40, 90, this);
    strip->setBrush(QColor(0xF7, 0x93, 0x1E));
    strip->setPen(Qt::NoPen);
    auto *mark = new TextLabel(QStringLiteral("!"), this);
    mark->setFont(Fonts::font(Fonts::Bold, 72, true));
    mark->setBrush(Qt::white);
    const QRectF markRect = mark->boundingRect();
    // Centres the mark in the strip, 40 wide from x 18 and 90 high from y 70: a mark 20 wide lands
    // at x 28.
    mark->setPos(18 + (40 - markRect.width()) / 2, 70 + (90 - markRect.height()) / 2);

    _titleText = Lang::getLang(QStringLiteral("connection_error"));
    _title = new TextLabel(this);
    _title->setFont(Fonts::font(Fonts::Bold, 20, true));
    _title->setBrush(Qt::black);
    _title->setPos(60, 70);

    // A text set before the panel was built is kept; the default stands in when none was chosen.
    if (!_bodySet) _bodyText = Lang::getLang(QStringLiteral("standart_message28"));
    _body = new QGraphicsTextItem(this);
    _body->setFont(Fonts::font(Fonts::Bold, 16, true));
    _body->setDefaultTextColor(Qt::black);
    _body->document()->setDocumentMargin(0);
    _body->setTextWidth(630);
    _body->setTextInteractionFlags(Qt::NoTextInteraction);
    // Taps on the text fall through to the hit area beneath.
    _body->setAcceptedMouseButtons(Qt::NoButton);

    if (!_closeSet) _closeText = Lang::getLang(QStringLiteral("close"));
    _closeBtn = new CustomButton(this);
    _closeBtn->setSize(200, 80);
    _closeBtn->setPos(300, 310);
    _closeBtn->setLabelFormat(TextFormat(Fonts::Bold, 24, Qt::white, true));
    QObject::connect(_closeBtn, &CustomButton::clicked, this, &ErrorWindow::onCloseClick);

    apply();
}

void ErrorWindow::apply() {
    // Before build() there are no items, and the fields simply wait. build() makes title, body and
    // button before it calls here, so a title means the other two exist.
    if (!_title) return;
    _title->setText(_titleText);
    _title->setVisible(_titleVisible);
    // Server-chosen keys may fall through as themselves: never read as markup.
    _body->setPlainText(_bodyText);
    _body->setPos(60, _bodyY);
    _closeBtn->setLabel(_closeText);
    _closeBtn->setEnabled(_closeEnabled); // not enableButton: keeps the bold 24 label
}

void ErrorWindow::setErrorMessage(const QString &key) {
    // An ordinary key replaces the body text and leaves the title, the position and the state of
    // Close alone.
    if (key != OUT_OF_POINTS) {
        _bodyText = Lang::getLang(key);
        _bodySet = true;
        apply();
        return;
    }
    _bodyText = Lang::getLang(QStringLiteral("buy_points"));
    _bodySet = true;
    _closeText = Lang::getLang(QStringLiteral("close")) + QStringLiteral(" %1").arg(COUNTDOWN_SECONDS);
    _closeSet = true;
    _closeEnabled = false;
    _titleVisible = false;
    _bodyY = 100;
    apply();
    // Taking the start time here means a repeated call begins the count again from the full
    // length.
    _countdownStart = _clock();
    _countdownTimer.start();
}

void ErrorWindow::onCountdownTick() {
    // A direct call while no countdown runs must not touch the label or enable Close.
    if (!_countdownTimer.isActive()) return;
    // Whole seconds by the clock, not a count of ticks, so late ticks do not stretch the wait. At
    // 2300 ms s is 2 and the label shows 3; at 5000 ms Close is enabled.
    const qint64 s = (_clock() - _countdownStart) / 1000;
    const QString close = Lang::getLang(QStringLiteral("close"));
    if (s < COUNTDOWN_SECONDS) {
        const QString label = close + QStringLiteral(" %1").arg(COUNTDOWN_SECONDS - s);
        // Several ticks fall within one second, and those that would show the same number end here
        // without redrawing.
        if (label == _closeText) return;
        _closeText = label;
    } else {
        _closeText = close;
        _closeEnabled = true;
        _countdownTimer.stop();
    }
    apply();
}

void ErrorWindow::onCloseClick() {
    sendGameData(QStringLiteral("closeWindow ") + TabWindow::GAME_WINDOW);
}

void ErrorWindow::cleanUp() {
    // The button is null if the panel was never built.
    if (_closeBtn) QObject::disconnect(_closeBtn, &CustomButton::clicked, this, &ErrorWindow::onCloseClick);
    _countdownTimer.stop();
}
