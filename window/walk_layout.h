#pragma once

// Where everything of the walk through the steps sits, in twips from its
// top-left corner, as the main window's layout is given; each window turns
// them into its own units. Two columns side by side, this program's on the
// left and the textbook method's on the right, each with its operator stack
// drawn as a column of boxes, the rule applied and the output so far; above
// them the text with the character read marked, below them the note, the
// timeline and the buttons.

#include "window/layout.h"

namespace layout::walk {

inline constexpr int width = 9600;
inline constexpr int height = 7050;

inline constexpr Rect text{240, 180, 9120, 480};

// The columns' left edges; every column place below is from its left edge.
inline constexpr int programColumn = 240;
inline constexpr int textbookColumn = 5040;
inline constexpr int columnWidth = 4320;
inline constexpr Rect heading{0, 780, 4320, 360};
// The stack's boxes are stacked upwards from the bottom of this place; the
// top one is marked to its right.
inline constexpr Rect stack{0, 1200, 1620, 3600};
inline constexpr int boxWidth = 600;
inline constexpr int boxHeight = 300;
inline constexpr Rect action{1740, 1200, 2580, 2100};
inline constexpr Rect output{1740, 3420, 2580, 660};

inline constexpr Rect note{240, 4920, 9120, 600};
inline constexpr Rect timeline{240, 5580, 9120, 420};
// Under the timeline, a mark at the step where the methods part: its
// arrow a little left of where the timeline's thumb stands at that step.
inline constexpr Rect partingMark{240, 6000, 9120, 300};
inline constexpr int partingMarkWidth = 1200;
inline constexpr int partingMarkArrow = 120;
// Beside it, a mark at the step where reading the forms back begins.
inline constexpr int readingMarkWidth = 1200;
inline constexpr Rect previous{240, 6360, 1440, 495};
inline constexpr Rect play{1800, 6360, 1440, 495};
inline constexpr Rect next{3360, 6360, 1440, 495};
inline constexpr Rect position{5040, 6360, 2400, 495};
inline constexpr Rect close{7920, 6360, 1440, 495};

// The details' smaller font; the text and the boxes use the window's.
inline constexpr double detailPoints = 11.25;

// Between the main window and the walk beside or below it.
inline constexpr int gap = 120;

// Reading the forms back, each column reads top to bottom: its form, with
// the character read marked, on the text's row; its heading; what the step
// did; the operand stack, its boxes as wide as an entry's reading needs;
// the form's verdict once it is read.
namespace reading {
inline constexpr Rect form{0, 180, 4320, 480};
inline constexpr Rect action{0, 1200, 4320, 720};
inline constexpr Rect stack{0, 1980, 4320, 2100};
inline constexpr int boxWidth = 3240;
inline constexpr Rect output{0, 4140, 4320, 720};
} // namespace reading

} // namespace layout::walk

namespace layout {

struct Point {
    int x, y;
};

// Where a window of the given size goes beside the main window: to its
// right, else below it, else to its left, else above it, the first that
// fits the screen whole; where none does, as close to the right as the
// screen allows. In one unit, any: the caller's pixels.
Point walkPlace(const Rect &mainWindow, int walkWidth, int walkHeight, const Rect &screen, int gapPixels);

// Where a popup (a tooltip) wanted at `popup` goes so that it covers none
// of `walk`: where it is, if it covers none already; else below the walk,
// above it, to its left or to its right, the first that fits the screen
// whole; where none does, where it is. In one unit, any.
Point clearOfWalk(const Rect &popup, const Rect &walk, const Rect &screen);

// The left edges of the timeline's two marks, in the caller's pixels: each
// with its arrow (arrowPixels in from its left edge) under the thumb's
// centre at its step, kept within the row; the reading's mark, which comes
// later, moved right of the parting's where the two would meet. A mark
// without a centre is not shown and its edge means nothing.
struct TimelineMarks {
    int parting = 0;
    int reading = 0;
};
TimelineMarks timelineMarks(const int *partingCentre, int partingWidth, const int *readingCentre, int readingWidth,
                            int arrowPixels, int rowLeft, int rowRight);

} // namespace layout
