/*
 * Passes the address to the desktop's default handler through QDesktopServices.
 */
#include "platform/DesktopBrowser.h"

#include <QDesktopServices>
#include <QUrl>

void DesktopBrowser::openUrl(const QString &address) { QDesktopServices::openUrl(QUrl(address)); }
