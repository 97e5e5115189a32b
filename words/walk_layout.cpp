/*
 * Arithmetic for placing the walk's window, scaling its drawing and setting the timeline's marks.
 * The three functions share no state and don't call each other; each works only on the pixels it
 * is given.
 */
#include "words/walk_layout.h"

#include <algorithm>

namespace layout {

Point walkPlace(const Rect &mainWindow, int walkWidth, int walkHeight, const Rect &screen, int gapPixels)
{
    const int right = mainWindow.left + mainWindow.width;
    const int bottom = mainWindow.top + mainWindow.height;
    // Touching the screen's edge still fits: a walk 600 wide at 1320 just fits a screen 1920 wide.
    const auto fits = [&](Point p) {
        return p.x >= screen.left && p.y >= screen.top && p.x + walkWidth <= screen.left + screen.width &&
               p.y + walkHeight <= screen.top + screen.height;
    };
    const Point candidates[] = {
        {right + gapPixels, mainWindow.top},
        {mainWindow.left, bottom + gapPixels},
        {mainWindow.left - gapPixels - walkWidth, mainWindow.top},
        {mainWindow.left, mainWindow.top - gapPixels - walkHeight},
    };
    for (const Point &p : candidates)
        if (fits(p))
            return p;
    // Kept on the screen, as far right and low as it goes: over the main
    // window's right-hand part rather than off the screen.
    return {std::clamp(right + gapPixels, screen.left, std::max(screen.left, screen.left + screen.width - walkWidth)),
            std::clamp(mainWindow.top, screen.top, std::max(screen.top, screen.top + screen.height - walkHeight))};
}

double walkScale(int areaWidth, int areaHeight, int defaultWidth, int defaultHeight)
{
    if (defaultWidth <= 0 || defaultHeight <= 0)
        return 1;
    // The tighter direction decides: an area of 1200 by 1000 for a default of 600 by 800 gives
    // min(2, 1.25) = 1.25.
    return std::max(
        1.0, std::min(static_cast<double>(areaWidth) / defaultWidth, static_cast<double>(areaHeight) / defaultHeight));
}

TimelineMarks timelineMarks(const int *partingCentre, int partingWidth, const int *readingCentre, int readingWidth,
                            int arrowPixels, int rowLeft, int rowRight)
{
    const auto placed = [&](int centre, int width, int least) {
        // std::clamp needs its upper bound no lower than its lower one; the max keeps that true
        // where the mark is wider than the room left, and the mark then stands at least.
        return std::clamp(centre - arrowPixels, least, std::max(least, rowRight - width));
    };
    TimelineMarks marks;
    if (partingCentre)
        marks.parting = placed(*partingCentre, partingWidth, rowLeft);
    if (readingCentre)
        marks.reading = placed(*readingCentre, readingWidth, partingCentre ? marks.parting + partingWidth : rowLeft);
    // Both at the row's right end: the reading's mark last, the parting's
    // just before it.
    if (partingCentre && readingCentre && marks.reading + readingWidth > rowRight) {
        // In a row from 0 to 600 with marks 100 wide, a parting at 500 pushes the reading's to
        // 600, past the end; here they become 500 and 400.
        marks.reading = std::max(rowLeft, rowRight - readingWidth);
        marks.parting = std::max(rowLeft, marks.reading - partingWidth);
    }
    return marks;
}

} // namespace layout
