#include "HeaderWindow.h"

#include "util/PlaceholderPanel.h"

HeaderWindow::HeaderWindow(QGraphicsItem *parent) : BaseWindow(parent) {}

void HeaderWindow::build() { PlaceholderPanel::draw(this, QStringLiteral("header"), 800, 50); }

void HeaderWindow::setUserData(const QString &name, const QString &rating, const QString &level,
                               const QString &country, const QString &email) {
    _userName = name;
    _userRating = rating;
    _userLevel = level;
    _userCountry = country;
    _userEmail = email;
}

void HeaderWindow::setButtonEnabled(bool enabled) { _buttonEnabled = enabled; }

void HeaderWindow::updateLang() {}
