// A step of the walk as a picture: its size at a resolution, every item
// inside it, and the step's stacks, outputs and, at the end, trees there.

#include "tests/engine/test_support.h"
#include "words/walk/step_picture.h"
#include "words/walk_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Makes the step once and uses it for both the screen and the picture, so the two agree. The
// screen is a temporary that lives until the call to stepPicture returns, so its stage can be
// passed on directly.
StepPicture pictureOf(const StepWalk &walk, std::size_t number, int dotsPerInch)
{
    const WalkStep step = walk.step(number);
    return stepPicture(*walkScreen(walk, step, false).stage, step, dotsPerInch);
}

// Returns texts in the order of the picture's items, so a comparison with a stack's boxes checks
// their order as well as their contents.
std::vector<std::u16string> textsIn(const StepPicture &picture, PictureItem::Kind shape, const layout::Rect &place)
{
    // The texts whose box lies inside a shape of that kind inside `place`.
    std::vector<layout::Rect> shapes;
    // Collects the shapes first, so a text is matched whether its shape comes before or after it
    // among the items.
    for (const PictureItem &item : picture.items)
        if (item.kind == shape)
            shapes.push_back(item.box);
    std::vector<std::u16string> texts;
    for (const PictureItem &item : picture.items) {
        const layout::Rect &b = item.box;
        // Edges may coincide: a text box as large as its shape counts as inside. The same shape
        // must also lie wholly inside `place`, which keeps the two columns' stacks apart.
        const bool inShape = std::any_of(shapes.begin(), shapes.end(), [&](const layout::Rect &s) {
            return b.left >= s.left && b.top >= s.top && b.left + b.width <= s.left + s.width &&
                   b.top + b.height <= s.top + s.height && s.left >= place.left && s.top >= place.top &&
                   s.left + s.width <= place.left + place.width && s.top + s.height <= place.top + place.height;
        });
        if (item.kind == PictureItem::Kind::Text && inShape)
            texts.push_back(item.text);
    }
    return texts;
}

// Matches an item's whole text, so an output that was cut or split over items would not be found.
bool hasText(const StepPicture &picture, std::u16string_view text)
{
    return std::any_of(picture.items.begin(), picture.items.end(), [&](const PictureItem &item) {
        return item.kind == PictureItem::Kind::Text && item.text == text;
    });
}

// A column's stack place in the picture's pixels at 192 dots per inch.
layout::Rect stackPlace(int columnLeft)
{
    namespace walk = layout::walk;
    // Takes twips, 1/1440 inch, at the resolution the pictures below are made at; a picture at
    // another resolution would not match this place.
    const auto px = [](int twips) { return layout::toPixels(twips, pictureDotsPerInch); };
    // Subtracting the picture's origin turns a place in the window into one in the picture.
    const int left = px(columnLeft + walk::stack.left - walk::picture.left);
    const int top = px(walk::stack.top - walk::picture.top);
    // Width and height are differences of converted edges, so the right and bottom edges land
    // where those edges convert to, without the error of rounding a width by itself.
    return {left, top, px(columnLeft + walk::columnWidth - walk::picture.left) - left,
            px(walk::stack.top + walk::stack.height - walk::picture.top) - top};
}

TEST(StepPicture, IsTwiceAsLargeAtTwiceTheResolution)
{
    const StepWalk walk(u"(a+b)*c");
    // Takes an early step, one in the middle and the last, where the trees stand.
    for (std::size_t number : {std::size_t{1}, std::size_t{4}, walk.stepCount()}) {
        const StepPicture normal = pictureOf(walk, number, 96);
        const StepPicture large = pictureOf(walk, number, 192);
        EXPECT_EQ(large.width, 2 * normal.width) << number;
        EXPECT_EQ(large.height, 2 * normal.height) << number;
        // At 96 dots per inch a pixel is 1440 / 96 = 15 twips.
        EXPECT_EQ(normal.width, layout::walk::picture.width / 15);
    }
}

struct WholeCase {
    const char *behaviour;
    std::u16string text;
};

void PrintTo(const WholeCase &c, std::ostream *os)
{
    *os << c.behaviour;
}

class EveryItemInside : public ::testing::TestWithParam<WholeCase> {};

TEST_P(EveryItemInside, AtEveryStepAndBothResolutions)
{
    const StepWalk walk(GetParam().text);
    // Goes through conversion, reading and the trees at the end, since each puts different items
    // in the picture.
    for (std::size_t number = 1; number <= walk.stepCount(); ++number)
        for (int dpi : {96, 192}) {
            const StepPicture picture = pictureOf(walk, number, dpi);
            // Without this an empty picture would pass, as the loop would have nothing to check.
            ASSERT_FALSE(picture.items.empty());
            for (const PictureItem &item : picture.items) {
                const layout::Rect &b = item.box;
                // A box may have a negative width or height, so its edges are sorted first: left
                // 50 with width -20 spans 30 to 50.
                const int left = std::min(b.left, b.left + b.width), right = std::max(b.left, b.left + b.width);
                const int top = std::min(b.top, b.top + b.height), bottom = std::max(b.top, b.top + b.height);
                EXPECT_TRUE(left >= 0 && top >= 0 && right <= picture.width && bottom <= picture.height)
                    << "step " << number << " at " << dpi << ": " << toUtf8ForDisplay(item.text) << " at " << b.left
                    << "," << b.top << " " << b.width << "x" << b.height;
            }
        }
}

// The texts differ in what they make the picture hold: one set of trees or two that differ, more
// stack entries than boxes, or a textbook column without a method.
INSTANTIATE_TEST_SUITE_P(StepPicture, EveryItemInside,
                         ::testing::Values(WholeCase{"two methods that agree", u"(a+b)*c"},
                                           WholeCase{"two methods that part, with different trees", u"a-b+c"},
                                           WholeCase{"a stack taller than its boxes", u"((((((((a+b))))))))"},
                                           WholeCase{"an invalid character", u"a+?b"}),
                         [](const auto &param) { return std::to_string(param.index); });

TEST(StepPicture, ShowsBothStacksEntriesAndOutputs)
{
    const StepWalk walk(u"(a+b)*c");
    const std::size_t number = 4; // "b" read: "(" and "+" on both stacks
    const WalkStep step = walk.step(number);
    // Fatal, as the textbook's stack and output are dereferenced below.
    ASSERT_TRUE(step.textbook);
    const StepPicture picture = pictureOf(walk, number, pictureDotsPerInch);
    EXPECT_EQ(textsIn(picture, PictureItem::Kind::Box, stackPlace(layout::walk::programColumn)),
              step.program.stack.boxes);
    EXPECT_EQ(textsIn(picture, PictureItem::Kind::Box, stackPlace(layout::walk::textbookColumn)),
              step.textbook->stack.boxes);
    // Guards the two comparisons above, which would also hold if both the stack and the picture
    // were empty.
    EXPECT_GE(step.program.stack.boxes.size(), 2u);
    EXPECT_TRUE(hasText(picture, step.program.output));
    EXPECT_TRUE(hasText(picture, step.textbook->output));
    EXPECT_TRUE(hasText(picture, step.program.row.action));
    // The character read, marked by its box, and the top of each stack.
    EXPECT_EQ(textsIn(picture, PictureItem::Kind::Box, {0, 0, picture.width, stackPlace(0).top}),
              std::vector<std::u16string>{step.text.read});
    // Two, one for the top entry of each stack; the box around the character read must therefore
    // have another fill.
    const auto marked = std::count_if(picture.items.begin(), picture.items.end(),
                                      [](const PictureItem &item) { return item.fill == pictureColours::marked; });
    EXPECT_EQ(marked, 2);
}

TEST(StepPicture, DrawsTheTreesAtTheEnd)
{
    const StepWalk walk(u"a-b+c");
    const WalkStep last = walk.step(walk.stepCount());
    ASSERT_TRUE(last.program.trees && last.textbook && last.textbook->trees);
    const StepPicture picture = pictureOf(walk, walk.stepCount(), pictureDotsPerInch);
    for (const int column : {layout::walk::programColumn, layout::walk::textbookColumn}) {
        // Operators and operands alike are ellipses here, as neither tree is deep enough to be
        // cut.
        std::vector<std::u16string> nodes = textsIn(picture, PictureItem::Kind::Ellipse, stackPlace(column));
        // The two trees draw the same five symbols in different orders, so they are sorted before
        // comparing; a symbol missing or drawn twice still shows.
        std::sort(nodes.begin(), nodes.end());
        EXPECT_EQ(nodes, (std::vector<std::u16string>{u"+", u"-", u"a", u"b", u"c"})) << column;
    }
    const auto count = [&](PictureItem::Kind kind) {
        return std::count_if(picture.items.begin(), picture.items.end(),
                             [&](const PictureItem &item) { return item.kind == kind; });
    };
    // Each tree has 5 nodes and so 4 lines to children. The count covers the whole picture, so no
    // other item there may be a Line.
    EXPECT_EQ(count(PictureItem::Kind::Line), 8);
    // Where the trees differ: each marked, its subtree outlined.
    EXPECT_EQ(
        std::count_if(picture.items.begin(), picture.items.end(), [](const PictureItem &item) { return item.dashed; }),
        2);
    EXPECT_TRUE(hasText(picture, last.note));
}

} // namespace
