#include "platform/DesktopPush.h"
