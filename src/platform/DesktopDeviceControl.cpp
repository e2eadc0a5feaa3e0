/*
 * Only exit acts here: it ends the Qt event loop.
 */
#include "platform/DesktopDeviceControl.h"

#include <QCoreApplication>

void DesktopDeviceControl::lockLandscape() {}
void DesktopDeviceControl::keepAwake(bool) {}
void DesktopDeviceControl::exitApplication() { QCoreApplication::quit(); }
