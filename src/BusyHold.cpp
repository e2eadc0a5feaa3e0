#include "BusyHold.h"

#include "quarlixPoker.h"
#include "util/ArtPiece.h"

BusyHold::BusyHold() {
    ++_count;
    showIndicator();
}

BusyHold::~BusyHold() {
    release();
}

void BusyHold::release() {
    if (!_held) return;
    _held = false;
    --_count;
    showIndicator();
}

void BusyHold::showIndicator() {
    if (quarlixPoker::loadAnimation) quarlixPoker::loadAnimation->setVisible(_count > 0);
}
