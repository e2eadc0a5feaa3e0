/*
 * Covers the screen with a backdrop, a wrapped message and two buttons side by side. One hands the
 * application's address to the system browser, the other exits; neither hides the window, so it is
 * still up after a visit to the browser.
 */
#include "login/CurrentVersionWindow.h"

#include "login/OverlayBackdrop.h"
#include "platform/DeviceControl.h"
#include "platform/Platform.h"
#include "platform/SystemBrowser.h"
#include "quarlixPoker.h"
#include "util/CustomButton.h"
#include "util/CustomYellowButton.h"
#include "util/Lang.h"
#include "util/TextBox.h"
#include "util/Util.h"

CurrentVersionWindow::CurrentVersionWindow(QGraphicsItem *parent) : BaseWindow(parent) {}

void CurrentVersionWindow::build() {
    new OverlayBackdrop(0.8, this);

    TextFormat format(Fonts::Bold, 16, Qt::white, true);
    format.align = Qt::AlignHCenter;
    _text = Util::createTextBox(200, 150, 400, 100, true, format, false, this);
    _text->setWordWrap(true);
    _text->setText(Lang::getLang(QStringLiteral("current_version")));
    // Centres the text in its 100-high area, which needs the height after wrapping: 40 high gives
    // y = 180. Text taller than 100 would give a negative offset, so it stays at 150.
    _text->setY(150 + qMax<qreal>(0, (100 - _text->contentHeight()) / 2));

    _navigate = new CustomButton(this);
    _navigate->setSize(200, 40);
    _navigate->setPos(190, 270);
    _navigate->setLabel(Lang::getLang(QStringLiteral("navigate_to_app")));
    connect(_navigate, &CustomButton::clicked, this, &CurrentVersionWindow::onNavigate);

    _close = new CustomYellowButton(this);
    _close->setSize(200, 40);
    _close->setPos(410, 270);
    _close->setLabelFormat(TextFormat(Fonts::Regular, 16, Qt::white));
    _close->setLabel(Lang::getLang(QStringLiteral("close_app")));
    connect(_close, &CustomYellowButton::clicked, this, &CurrentVersionWindow::onClose);
}

void CurrentVersionWindow::onNavigate() {
    const QString address = quarlixPoker::APP_URL();
    // Without an address the press does nothing.
    if (!address.isEmpty()) Platform::browser().openUrl(address);
}

// At once: the usage period is deliberately left open.
void CurrentVersionWindow::onClose() {
    Platform::deviceControl().exitApplication();
}
