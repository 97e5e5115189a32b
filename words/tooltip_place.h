#pragma once

// Where a tooltip opens so that it stands in the way of nothing the learner
// uses. Every window asks it with its own rectangles, in one unit, any: the
// caller's pixels.

#include "words/layout.h"

#include <vector>

namespace layout {

struct TooltipRoom {
    Rect screen;               // the screen's work area, or the page's viewport inside its margin
    int width = 0, height = 0; // the tooltip's size
    Point wanted{};            // where the window would open it
    // What it should not cover: TZ, 转换, the message, the page's row, the
    // learning window while it is open, the box the tooltip explains.
    std::vector<Rect> keepClear;
    // What it must not cover: the control under the pointer and the one
    // with the focus.
    std::vector<Rect> neverCover;
    // The least height a tooltip that scrolls may be cut to, rather than
    // cover anything; a tooltip that cannot scroll gives its own height.
    int shortestHeight = 0;
};

struct TooltipPlace {
    int left = 0, top = 0;
    int height = 0;      // the height shown: less than the tooltip's only where it scrolls
    bool covers = false; // over something kept clear, for want of room elsewhere
};

// Inside the screen, nearest to where it is wanted, in the first of these
// that the screen has room for: whole and clear of everything; cut down to
// no less than its shortest height and clear, the roomiest such place; else
// whole (or as tall as the screen) over as little of what it should not
// cover as it can, over none of what it must not cover; else cut as short
// as need be to stay off that.
TooltipPlace tooltipPlace(const TooltipRoom &room);

} // namespace layout
