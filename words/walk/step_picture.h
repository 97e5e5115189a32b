#pragma once

// A step of the walk as a picture for a slide, the same in every window:
// the walk's drawing of the step it shows (the text with the character
// read marked, both methods' columns with their stacks or, at the end,
// their trees, and the note), laid out from the walk's twips at a given
// resolution, in the normal colours on white, with nothing of the
// window's frame or controls. A window only draws the list into an image
// of the picture's size and puts it on the clipboard; every number is
// already in its pixels, and every item is a plain record, so that a page
// can take the list as JSON and draw it on a canvas.

#include "words/layout.h"
#include "words/screen.h"
#include "words/walk/step_walk.h"
#include "words/walk/walk_screen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct PictureColour {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const PictureColour &, const PictureColour &) = default;
};

// The walk's normal colours, as a light theme draws it: black on white,
// the marked box the selection's blue with white text in it.
namespace pictureColours {
inline constexpr PictureColour paper{255, 255, 255};
inline constexpr PictureColour ink{0, 0, 0};
inline constexpr PictureColour marked{0, 120, 215};
inline constexpr PictureColour markedInk{255, 255, 255};
} // namespace pictureColours

enum class PictureAlign : std::uint8_t { Left, Centre, Right };

struct PictureItem {
    // Box: a rectangle, filled or outlined or both, its corners rounded by
    // `radius`. Ellipse: the circle in `box`. Triangle: its apex at the top
    // middle of `box`, its base along the bottom. Line: from the box's
    // top-left corner to its bottom-right one (width and height may be
    // negative). Text: `text` in `box`, aligned, cut at the box's edges.
    enum class Kind : std::uint8_t { Box, Ellipse, Triangle, Line, Text };
    Kind kind = Kind::Box;
    layout::Rect box{}; // in the picture's pixels
    // An outline's or a line's width, inside the shape's box; 0: none.
    int stroke = 0;
    bool dashed = false;
    int radius = 0;
    std::optional<PictureColour> fill;          // none: not filled
    PictureColour colour = pictureColours::ink; // of the stroke, or the text
    std::u16string text;
    int fontPixels = 0; // the walk's font (layout::fontFaces) at this height
    bool bold = false;
    bool wrapped = false; // broken into lines at the box's width, from its top
    PictureAlign align = PictureAlign::Left;
};

struct StepPicture {
    int width = 0, height = 0;      // in pixels
    std::vector<PictureItem> items; // drawn in order, each over those before
};

// A copy's resolution: twice the walk's default size, sharp on a projected
// slide.
inline constexpr int pictureDotsPerInch = 192;

// The step `step` as the walk's stage shows it (`stage`, its screen's
// stage at that step), at `dotsPerInch`: 96 is the walk's default size,
// 192 twice it.
StepPicture stepPicture(const Screen<StepStageControl> &stage, const WalkStep &step, int dotsPerInch);
