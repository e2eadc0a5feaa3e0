/*
 * Lays out a backdrop, a message and one ok button, the latter two centred on x = 400. Pressing ok
 * hides the window and sends the checkConnection command.
 */
#include "login/CheckConnectionWindow.h"

#include "login/OverlayBackdrop.h"
#include "util/CustomButton.h"
#include "util/Lang.h"
#include "util/TextBox.h"
#include "util/Util.h"

CheckConnectionWindow::CheckConnectionWindow(QGraphicsItem *parent) : BaseWindow(parent) {}

void CheckConnectionWindow::build() {
    new OverlayBackdrop(0.8, this);

    TextFormat format(Fonts::Bold, 16, Qt::white, true);
    format.align = Qt::AlignHCenter;
    _text = Util::createTextBox(100, 195, 600, 30, true, format, false, this);
    _text->setText(Lang::getLang(QStringLiteral("check_connection")));

    _ok = new CustomButton(this);
    _ok->setSize(150, 30);
    _ok->setPos(325, 245);
    _ok->setLabel(QStringLiteral("ok"));
    connect(_ok, &CustomButton::clicked, this, &CheckConnectionWindow::onOk);
}

void CheckConnectionWindow::onOk() {
    // Hiding comes first: should handling the command show this window again at once, that is not
    // undone here.
    setVisible(false);
    sendGameData(QStringLiteral("checkConnection"));
}
