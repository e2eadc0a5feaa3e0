#include "FrontpageWindow.h"

#include "util/PlaceholderPanel.h"

#include <QTimer>

FrontpageWindow::FrontpageWindow(QGraphicsItem *parent) : BaseWindow(parent) {}

void FrontpageWindow::build() {
    PlaceholderPanel::draw(this, QStringLiteral("splash"), 800, 480);
    _timer = new QTimer(this);
    _timer->setSingleShot(true);
    connect(_timer, &QTimer::timeout, this, [this] { sendGameData(QStringLiteral("hideFrontpage")); });
    _timer->start(1500);
}
