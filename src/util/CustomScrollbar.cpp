/*
 * Gives both arrows and the thumb a pair of skin names each; scrolling behaviour comes from
 * ScrollBar.
 */
#include "util/CustomScrollbar.h"

CustomScrollbar::CustomScrollbar(QGraphicsItem *parent) : ScrollBar(parent) {
    setSkin(UpArrow, QStringLiteral("UpArrow"), QStringLiteral("UpArrowOver"));
    setSkin(DownArrow, QStringLiteral("DownArrow"), QStringLiteral("DownArrowOver"));
    setSkin(Thumb, QStringLiteral("Tracker"), QStringLiteral("TrackerOver"));
}
