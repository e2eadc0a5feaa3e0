#include "platform/DesktopAds.h"
