#include "payment/PaymentWindow.h"

#include "util/PlaceholderPanel.h"

PaymentWindow::PaymentWindow(QGraphicsItem *parent)
    : BaseWindow(parent) {}

void PaymentWindow::build() { PlaceholderPanel::draw(this, QStringLiteral("chip store"), 800, 430); }
