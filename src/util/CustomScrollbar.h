#pragma once

#include "util/ScrollBar.h"

// The scroll bar in the application's art: arrows and thumb only, no track.
class CustomScrollbar : public ScrollBar {
    Q_OBJECT
public:
    explicit CustomScrollbar(QGraphicsItem *parent = nullptr);
};
