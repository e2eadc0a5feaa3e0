#include "platform/DesktopAnalytics.h"
