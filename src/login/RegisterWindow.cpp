#include "login/RegisterWindow.h"

#include "util/PlaceholderPanel.h"

RegisterWindow::RegisterWindow(const QString &facebookId, const QString &email, QGraphicsItem *parent)
    : BaseWindow(parent), _facebookId(facebookId), _email(email) {}

void RegisterWindow::build() { PlaceholderPanel::draw(this, QStringLiteral("registration"), 800, 430); }
