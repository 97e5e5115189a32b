// Where TH's tooltip opens: clear of everything the learner uses wherever
// the screen has room, else over as little as it can, never over the
// control under the pointer or the one with the focus.

#include "tests/engine/test_support.h"
#include "words/tooltip_place.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// A screen of 1000 by 800 with the form near its top-left: TZ above TH,
// the message and 转换 to their right, then the row of the learning
// window's tabs; the learning window, when open, at its bottom right.
constexpr layout::Rect screen{0, 0, 1000, 800};
constexpr layout::Rect TZ{100, 100, 300, 40};
constexpr layout::Rect TH{100, 200, 300, 40};
constexpr layout::Rect message{420, 100, 200, 40};
constexpr layout::Rect Crun{420, 200, 100, 40};
constexpr layout::Rect learningRow{650, 100, 150, 140};
constexpr layout::Rect learningWindow{500, 300, 500, 500};

struct PlaceCase {
    const char *behaviour;
    int width, height;
    layout::Point wanted;
    int shortestHeight; // the tooltip's height where it cannot scroll
    bool learningWindowOpen;
    std::vector<layout::Rect> neverCover;
    layout::TooltipPlace expected;
};

void PrintTo(const PlaceCase &c, std::ostream *os)
{
    *os << c.behaviour;
}

class TooltipPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(TooltipPlace, StandsInTheWayOfAsLittleAsItCan)
{
    const PlaceCase &c = GetParam();
    layout::TooltipRoom room{screen,       c.width,         c.height, c.wanted, {TZ, TH, message, Crun, learningRow},
                             c.neverCover, c.shortestHeight};
    if (c.learningWindowOpen)
        room.keepClear.push_back(learningWindow);
    const layout::TooltipPlace at = layout::tooltipPlace(room);
    EXPECT_EQ(at.left, c.expected.left);
    EXPECT_EQ(at.top, c.expected.top);
    EXPECT_EQ(at.height, c.expected.height);
    EXPECT_EQ(at.covers, c.expected.covers);
}

INSTANTIATE_TEST_SUITE_P(
    Screen, TooltipPlace,
    ::testing::Values(
        PlaceCase{"clear where wanted: left there", 300, 200, {100, 240}, 200, true, {}, {100, 240, 200, false}},
        PlaceCase{"wanted over TH under the pointer: just below it",
                  300,
                  200,
                  {150, 215},
                  200,
                  true,
                  {TH},
                  {150, 240, 200, false}},
        PlaceCase{"wanted over the row: the nearest clear place",
                  300,
                  200,
                  {600, 150},
                  200,
                  false,
                  {},
                  {600, 240, 200, false}},
        PlaceCase{"wanted over the open learning window: beside it",
                  300,
                  200,
                  {400, 400},
                  200,
                  true,
                  {},
                  {200, 400, 200, false}},
        PlaceCase{
            "wanted off the screen: kept inside it", 300, 200, {900, 700}, 200, false, {}, {700, 600, 200, false}},
        PlaceCase{"no room for it whole, scrolling: cut to the roomiest clear place",
                  300,
                  700,
                  {100, 240},
                  96,
                  true,
                  {},
                  {100, 240, 560, false}},
        PlaceCase{"no room for it whole, not scrolling: over as little as it can",
                  300,
                  700,
                  {100, 240},
                  700,
                  true,
                  {},
                  {0, 100, 700, true}},
        PlaceCase{"no clear room across the screen: over as little as it can",
                  1000,
                  500,
                  {0, 240},
                  500,
                  true,
                  {},
                  {0, 0, 500, true}},
        PlaceCase{
            "no clear room, the focus in TH: never over it", 1000, 500, {0, 240}, 500, true, {TH}, {0, 240, 500, true}},
        PlaceCase{"no room whole off TH under the pointer, not scrolling: cut to stay off it",
                  1000,
                  700,
                  {0, 240},
                  700,
                  false,
                  {TH},
                  {0, 240, 560, false}},
        PlaceCase{"taller than the screen: cut to it", 300, 900, {100, 240}, 900, false, {}, {700, 0, 800, true}}),
    [](const auto &row) { return testNameFrom(row.param.behaviour); });

} // namespace
