#include "util/Util.h"

#include "util/BuildSettings.h"

QString Util::GOOGLE_PLAY_LICENSE_KEY() { return BuildSettings::current().storePublicKey; }
QString Util::ENCRIPTION_KEY() { return BuildSettings::current().handshakeKey; }
