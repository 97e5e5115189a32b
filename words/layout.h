#pragma once

// Where everything sits, in twips (1/1440 inch) from the top-left corner of
// the client area, as the background picture was drawn for; each window
// turns them into its own units. The layout is fixed: resizing the window
// moves nothing.

#include <array>
#include <string_view>

namespace layout {

struct Rect {
    int left, top, width, height;
};

struct Point {
    int x, y;
};

inline constexpr int twipsPerInch = 1440;

inline constexpr int clientWidth = 9075;
inline constexpr int clientHeight = 2790;

inline constexpr Rect TZ{4080, 720, 2895, 495};
inline constexpr Rect TH{4080, 1800, 2895, 495};
inline constexpr Rect Crun{7440, 2160, 1575, 495};
inline constexpr Rect message{7200, 720, 1935, 495};

// Where the picture draws the boxes' captions, each to the left of its own
// box. Where no picture is shown (a high-contrast theme), the captions are
// text in the same places.
inline constexpr Rect inputCaption{765, 615, 2640, 540};
inline constexpr Rect outputCaption{720, 1620, 2685, 540};

// The page's row of the walk's tabs, outside Form1: beside its right edge
// where the screen is wide enough, a button under another; else under it.
namespace page {
inline constexpr int rowGap = 180;
inline constexpr int rowButtonWidth = 1950;
inline constexpr int rowButtonHeight = 495;
} // namespace page

// Twips as pixels at a resolution, rounded to the nearest: at 96 dots per
// inch, 15 twips are one pixel.
constexpr int toPixels(int twips, int dotsPerInch)
{
    return (twips * dotsPerInch + twipsPerInch / 2) / twipsPerInch;
}

// The background picture's own size, in pixels at 96 dots per inch; it is
// drawn at that size from the top-left corner, never stretched. A copy at
// twice the size serves dense screens.
inline constexpr int backgroundWidth = 714;
inline constexpr int backgroundHeight = 185;

// The interface's font: a Song/Ming face, SimSun where it exists (Songti SC
// on Apple's systems), at 14.25 points, normal weight, for the window and
// all its controls.
inline constexpr double fontPoints = 14.25;
inline constexpr std::array<std::u16string_view, 5> fontFaces = {u"宋体", u"SimSun", u"Songti SC", u"AR PL UMing CN",
                                                                 u"Noto Serif CJK SC"};

// The message's text colour.
inline constexpr int messageRed = 255, messageGreen = 0, messageBlue = 0;

} // namespace layout
