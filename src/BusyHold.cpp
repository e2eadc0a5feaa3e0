#include "BusyHold.h"

#include "quarlixPoker.h"
#include "util/ArtPiece.h"

BusyHold::BusyHold() : _round(_rounds) {
    ++_count;
    showIndicator();
}

BusyHold::~BusyHold() {
    release();
}

void BusyHold::release() {
    if (!_held) return;
    _held = false;
    if (_round != _rounds) return;
    --_count;
    showIndicator();
}

void BusyHold::forgetAll() {
    // The indicator is left alone: it may belong to a scene already gone.
    ++_rounds;
    _count = 0;
}

void BusyHold::showIndicator() {
    if (quarlixPoker::loadAnimation) quarlixPoker::loadAnimation->setVisible(_count > 0);
}
