// Each form's expression tree, laid out as textbooks draw trees, and where
// two forms' trees differ.

#include "words/tree/expression_tree.h"
#include "words/tree/tree_difference.h"
#include "words/u16text.h"
#include "words/walk/step_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

namespace tree = layout::walk::tree;
using Kind = TreeShape::Kind;

// Widens byte by byte, one char to one char16_t, so it suits plain ASCII such as the letters and
// "+" that complete() builds.
std::u16string u(const std::string &s)
{
    return {s.begin(), s.end()};
}

struct Segment {
    double x0, y0, x1, y1;
};

// The sign tells on which side of (ax, ay) the vector (bx, by) lies; parallel vectors give 0.
double cross(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

// Strictly crossing, not merely meeting at an end.
bool crosses(const Segment &a, const Segment &b)
{
    // d1 and d2 place the ends of b on either side of a's line, d3 and d4 the ends of a about b's.
    // For (0,0)-(2,2) against (0,2)-(2,0) they are 4, -4, -4 and 4, so both products are -16 and
    // the segments cross.
    const double d1 = cross(a.x1 - a.x0, a.y1 - a.y0, b.x0 - a.x0, b.y0 - a.y0);
    const double d2 = cross(a.x1 - a.x0, a.y1 - a.y0, b.x1 - a.x0, b.y1 - a.y0);
    const double d3 = cross(b.x1 - b.x0, b.y1 - b.y0, a.x0 - b.x0, a.y0 - b.y0);
    const double d4 = cross(b.x1 - b.x0, b.y1 - b.y0, a.x1 - b.x0, a.y1 - b.y0);
    // Strictly below zero: two lines that leave the same parent share an end, which gives a 0 on
    // each side and does not count.
    return d1 * d2 < 0 && d3 * d4 < 0;
}

// Boxes that share just an edge do not overlap: with left 0, width 10 against left 10, the test 10
// < 10 fails.
bool overlap(const layout::Rect &a, const layout::Rect &b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// A segment through a box's inside, a little in from its edges.
bool passesThrough(const Segment &s, const layout::Rect &r)
{
    // Taking 20 off every side lets a line graze a box. A box no more than 40 wide or high has no
    // inside left, so nothing passes through it.
    const layout::Rect inside{r.left + 20, r.top + 20, r.width - 40, r.height - 40};
    // Samples 101 evenly spaced points, both ends included, instead of solving for the edges.
    for (int i = 0; i <= 100; ++i) {
        const double x = s.x0 + (s.x1 - s.x0) * i / 100, y = s.y0 + (s.y1 - s.y0) * i / 100;
        if (x > inside.left && x < inside.left + inside.width && y > inside.top && y < inside.top + inside.height)
            return true;
    }
    return false;
}

// Integer halving drops half a unit for an odd width, one reason why expectTidy compares centres
// with a tolerance.
int centreX(const layout::Rect &r)
{
    return r.left + r.width / 2;
}

// What every picture keeps to: inside its place, no two shapes or lines
// meeting, each parent centred over its two children a level above them,
// one line to each child, and at most the levels the place has.
void expectTidy(const TreePicture &picture, const std::u16string &form)
{
    // Adds the form to every failure reported below, as the random test calls this for thousands
    // of forms.
    SCOPED_TRACE(toUtf8(form));
    const auto &shapes = picture.shapes;
    // Turns the parent index held by each shape into lists of children. A negative parent marks a
    // root, which joins no list; the children keep the order of the shapes.
    std::vector<std::vector<int>> children(shapes.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const layout::Rect &b = shapes[i].box;
        EXPECT_GE(b.left, 0);
        EXPECT_GE(b.top, 0);
        EXPECT_LE(b.left + b.width, tree::area.width);
        EXPECT_LE(b.top + b.height, tree::area.height);
        // Every child is checked below to sit one levelStep under its parent, and no root starts
        // above 0, so a shape one level too deep would have a top of at least levels * levelStep.
        EXPECT_LT(b.top, tree::levels * tree::levelStep);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(overlap(b, shapes[j].box)) << "shapes " << j << " and " << i;
        if (shapes[i].parent >= 0)
            children[static_cast<std::size_t>(shapes[i].parent)].push_back(static_cast<int>(i));
    }
    std::size_t withChildren = 0;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (children[i].empty())
            continue;
        ++withChildren;
        // Must stop here on any other count, because the next lines index both children.
        ASSERT_EQ(children[i].size(), 2u);
        EXPECT_EQ(shapes[i].kind, Kind::Node);
        const layout::Rect &left = shapes[static_cast<std::size_t>(children[i][0])].box;
        const layout::Rect &right = shapes[static_cast<std::size_t>(children[i][1])].box;
        // Relies on the left operand's shape coming before the right one's in the picture, as it
        // does in the postfix form.
        EXPECT_LT(centreX(left), centreX(right));
        // The slack of 1.5 covers the halves lost when three centres and the parent's place are
        // rounded to whole units.
        EXPECT_NEAR(centreX(shapes[i].box), (centreX(left) + centreX(right)) / 2.0, 1.5);
        EXPECT_EQ(left.top, shapes[i].box.top + tree::levelStep);
        EXPECT_EQ(right.top, left.top);
    }
    if (picture.outline) {
        const layout::Rect &o = *picture.outline;
        EXPECT_TRUE(o.left >= 0 && o.top >= 0 && o.left + o.width <= tree::area.width &&
                    o.top + o.height <= tree::area.height);
        // Around the marked shape, and below the row's top by its margin.
        const auto marked = std::find_if(shapes.begin(), shapes.end(), [](const TreeShape &s) { return s.marked; });
        // An outline without a marked shape ends the check here, before the end iterator would be
        // dereferenced.
        ASSERT_NE(marked, shapes.end());
        const layout::Rect &m = marked->box;
        // Sideways the outline need only contain the box; above and below it must clear the box by
        // outlineMargin.
        EXPECT_TRUE(o.left <= m.left && o.top <= m.top - tree::outlineMargin && m.left + m.width <= o.left + o.width &&
                    m.top + m.height + tree::outlineMargin <= o.top + o.height);
    }
    // Two lines for each parent: a+b has one parent and 2 lines, a lone operand has none.
    ASSERT_EQ(picture.lines.size(), 2 * withChildren);
    std::vector<Segment> segments;
    for (const TreeLine &l : picture.lines)
        segments.push_back({double(l.from.x), double(l.from.y), double(l.to.x), double(l.to.y)});
    for (std::size_t i = 0; i < segments.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(crosses(segments[i], segments[j])) << "lines " << j << " and " << i;
        const Segment &s = segments[i];
        for (const TreeShape &shape : shapes) {
            const layout::Rect &b = shape.box;
            // One unit of slack, so that a line ending on a box's edge, or rounded just off it,
            // still counts as joined to that box.
            const auto holds = [&b](double x, double y) {
                return x >= b.left - 1 && x <= b.left + b.width + 1 && y >= b.top - 1 && y <= b.top + b.height + 1;
            };
            if (holds(s.x0, s.y0) || holds(s.x1, s.y1))
                continue; // the shapes it joins
            EXPECT_FALSE(passesThrough(s, b)) << "line " << i << " through " << toUtf8(shape.label);
        }
    }
}

// Passes an empty sentence where the difference tests pass the one from treeDifference.
TreePicture treesOf(const std::u16string &form, std::uint32_t marked = noReadingNode)
{
    return expressionTrees(readPostfix(form), marked, u"");
}

// Counts distinct tops, which works because shapes on one level share exactly the same top, those
// of neighbouring trees in a row included. An empty picture gives 0.
std::size_t levelsOf(const TreePicture &picture)
{
    std::vector<int> tops;
    for (const TreeShape &s : picture.shapes)
        if (std::find(tops.begin(), tops.end(), s.box.top) == tops.end())
            tops.push_back(s.box.top);
    return tops.size();
}

std::size_t countOf(const TreePicture &picture, Kind kind)
{
    return static_cast<std::size_t>(std::count_if(picture.shapes.begin(), picture.shapes.end(),
                                                  [kind](const TreeShape &s) { return s.kind == kind; }));
}

// A complete tree of `levels` levels over a, b, c, …, every operator "+".
std::u16string complete(int levels)
{
    // Leaves take letters in order, 2^(levels-1) of them: 8 for four levels, 16 for five. Six
    // levels would need 32 and run past 'z'.
    char next = 'a';
    std::string form;
    // A lambda cannot call itself by name, so it is handed itself as `self`. Writing the operator
    // after both calls makes the text postfix: three levels give ab+cd++.
    auto build = [&](auto &self, int level) -> void {
        if (level == levels - 1) {
            form += next++;
            return;
        }
        self(self, level + 1);
        self(self, level + 1);
        form += '+';
    };
    build(build, 0);
    return u(form);
}

// The counts are of shapes drawn, by kind, not of nodes in the form; `levels` counts the rows they
// stand in.
struct LayoutCase {
    const char *behaviour;
    std::u16string form;
    std::size_t levels, nodes, cut, more;
    std::u16string name;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the sentence in place of
// the struct's bytes.
void PrintTo(const LayoutCase &c, std::ostream *os)
{
    *os << c.behaviour;
}

class TreeLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(TreeLayout, KeepsTidyWithTheLevelsAndShapesExpected)
{
    const LayoutCase &c = GetParam();
    const TreePicture picture = treesOf(c.form);
    // A fatal check in expectTidy returns from that function alone, so the counts below are still
    // compared.
    expectTidy(picture, c.form);
    EXPECT_EQ(levelsOf(picture), c.levels);
    EXPECT_EQ(countOf(picture, Kind::Node), c.nodes);
    EXPECT_EQ(countOf(picture, Kind::Cut), c.cut);
    EXPECT_EQ(countOf(picture, Kind::More), c.more);
    EXPECT_EQ(picture.name, c.name);
}

// The five-level tree has 31 nodes: 3 are drawn and 4 triangles stand for 7 each. In the deep
// chain 6 of the 13 nodes are drawn and one triangle holds the other 7. The five-level name is cut
// at the front to its last 40 characters. Tests are named by index because the sentences contain
// spaces, which a test name may not.
INSTANTIATE_TEST_SUITE_P(
    Table, TreeLayout,
    ::testing::ValuesIn(std::vector<LayoutCase>{
        {"one operand", u"a", 1, 1, 0, 0, u"表达式树 a"},
        {"an operator over two operands", u"ab+", 2, 3, 0, 0, u"表达式树 a+b"},
        {"digits name their value", u"932+-", 3, 5, 0, 0, u"表达式树 9-(3+2) = 4"},
        {"a left chain leans left", u"ab-c+d*", 4, 7, 0, 0, u"表达式树 (a-b+c)*d"},
        {"a complete tree of four levels is drawn whole", complete(4), 4, 15, 0, 0, u"表达式树 a+b+(c+d)+(e+f+(g+h))"},
        {"a complete tree of five levels keeps its top levels", complete(5), 3, 3, 4, 0,
         u"表达式树 …c+d)+(e+f+(g+h))+(i+j+(k+l)+(m+n+(o+p)))"},
        {"a deep chain is cut under its fourth level", u"abcdefg+-+-+-", 4, 6, 1, 0,
         u"表达式树 a-(b+(c-(d+(e-(f+g)))))"},
        {"entries left stand in a row", u"ab+c", 2, 4, 0, 0, u"表达式树 2 棵：a+b、c"},
        {"too many entries for the row begin with …", u"abcdefgh", 1, 5, 0, 1, u"表达式树 8 棵：…、d、e、f、g、h"},
        {"a missing operand draws what the stack held", u"a+", 1, 1, 0, 0, u"表达式树 1 棵：a"},
        {"nothing read draws nothing", u"", 0, 0, 0, 0, u"表达式树：没有运算数"},
    }),
    [](const auto &param) { return std::to_string(param.index); });

TEST(TreeLayout, KeepsTidyOnRandomForms)
{
    // The fixed seed gives the same forms on every run with one standard library, so a failure can
    // be repeated.
    std::mt19937 random(36);
    for (int i = 0; i < 3000; ++i) {
        // A random stack machine: push an operand, or combine the top two.
        std::u16string form;
        int depth = 0;
        const int length = std::uniform_int_distribution<int>(1, 60)(random);
        for (int k = 0; k < length; ++k) {
            // An operator is written only with two entries to combine, so no form lacks an
            // operand, though several entries may be left at the end. The first character is thus
            // an operand, and the form is never empty.
            if (depth >= 2 && random() % 2) {
                form += u"+-*/%"[random() % 5];
                --depth;
            } else {
                form += static_cast<char16_t>(random() % 3 == 0 ? u'0' + random() % 10 : u'a' + random() % 26);
                ++depth;
            }
        }
        // Each character read makes one node, so any index below the length names a node to mark.
        // The modulo needs the form non-empty, as it is.
        const TreePicture picture = treesOf(form, static_cast<std::uint32_t>(random() % form.size()));
        expectTidy(picture, form);
        ASSERT_FALSE(picture.shapes.empty());
        // Stops at the first untidy form instead of repeating similar failures for the rest.
        if (HasFailure())
            return;
    }
}

TEST(TreeLayout, ALongFormDrawsNoMoreThanAShortOne)
{
    std::u16string chain(u"a");
    // Grows from 1 by 2 to exactly 32,767 characters: 16,383 subtractions leaning left.
    while (chain.size() + 2 <= 32767)
        chain += u"b-";
    const PostfixReading reading = readPostfix(chain);
    const TreePicture picture = expressionTrees(reading, 5, u"");
    expectTidy(picture, u"a long chain");
    // 15 is a full tree of four levels, 1+2+4+8.
    EXPECT_LE(picture.shapes.size(), 15u);
    EXPECT_EQ(picture.name.substr(0, 6), u"表达式树 …");
    // The node read sixth is deep in the cut-off subtree: its triangle is
    // marked and outlined alone.
    const auto marked =
        std::find_if(picture.shapes.begin(), picture.shapes.end(), [](const TreeShape &s) { return s.marked; });
    ASSERT_NE(marked, picture.shapes.end());
    EXPECT_EQ(marked->kind, Kind::Cut);
    EXPECT_EQ(marked->label, u"a-b-…");
    ASSERT_TRUE(picture.outline);
    EXPECT_LE(picture.outline->left, marked->box.left);
    // Together with the containment checked in expectTidy, this width leaves no room for a
    // neighbouring shape.
    EXPECT_LE(picture.outline->width, marked->box.width + 2 * tree::outlineMargin);
}

struct DifferenceCase {
    const char *behaviour;
    std::u16string program, textbook;
    std::u16string sentence;
    std::u16string programMarked, textbookMarked; // the label of each marked shape
};

void PrintTo(const DifferenceCase &c, std::ostream *os)
{
    *os << c.behaviour;
}

class TreeDifferences : public ::testing::TestWithParam<DifferenceCase> {};

TEST_P(TreeDifferences, MarkTheFirstPartTheOtherTreeLacks)
{
    const DifferenceCase &c = GetParam();
    const PostfixReading program = readPostfix(c.program), textbook = readPostfix(c.textbook);
    // Gives one node for each reading. The numbers are indexes into their own reading, so each
    // must be drawn with the form it came from.
    const TreeDifference difference = treeDifference(program, u"本程序", textbook, u"教科书算法");
    EXPECT_EQ(difference.sentence, c.sentence);
    // An empty result means that no shape is marked, which the table writes as u"".
    const auto markedLabel = [](const TreePicture &p) {
        for (const TreeShape &s : p.shapes)
            if (s.marked)
                return s.label;
        return std::u16string();
    };
    EXPECT_EQ(markedLabel(expressionTrees(program, difference.program, difference.sentence)), c.programMarked);
    EXPECT_EQ(markedLabel(expressionTrees(textbook, difference.textbook, difference.sentence)), c.textbookMarked);
}

// In the second case 9, 3 and 2 occur in both trees, so the first part in reading order that the
// textbook's lacks is 3+2, marked at its "+"; the other way round it is 9-3. In the third case b*c
// is in both trees and is passed over, so the mark lands on the "+" above it.
INSTANTIATE_TEST_SUITE_P(Table, TreeDifferences,
                         ::testing::ValuesIn(std::vector<DifferenceCase>{
                             {"the same trees differ nowhere", u"ab+c*", u"ab+c*", u"", u"", u""},
                             {"a right operand grouped against a left one", u"932+-", u"93-2+",
                              u"本程序：- 的右边是 3+2；教科书算法：+ 的左边是 9-3", u"+", u"-"},
                             {"deeper down, the parent is named", u"abc*d+-", u"abc*-d+",
                              u"本程序：- 的右边是 b*c+d；教科书算法：+ 的左边是 a-b*c", u"+", u"-"},
                             {"entries not combined have every part in the other tree", u"ab", u"ab+",
                              u"本程序：每一部分另一棵树里都有；教科书算法：整个式子是 a+b", u"", u"+"},
                             {"an entry of a row is named by its place", u"abc+", u"ab+c",
                              u"本程序：栈中第 2 项是 b+c；教科书算法：栈中第 1 项是 a+b", u"+", u"+"},
                         }),
                         [](const auto &param) { return std::to_string(param.index); });

TEST(TreeDifferences, OutlineTheMarkedSubtreeAlone)
{
    // Nodes are numbered from 0 in reading order, so 3 is the "+" over the operands 3 and 2.
    const PostfixReading program = readPostfix(u"932+-");
    const TreePicture picture = expressionTrees(program, 3, u"");
    ASSERT_TRUE(picture.outline);
    const layout::Rect &o = *picture.outline;
    for (const TreeShape &s : picture.shapes) {
        const bool inside = s.box.left >= o.left && s.box.top >= o.top &&
                            s.box.left + s.box.width <= o.left + o.width &&
                            s.box.top + s.box.height <= o.top + o.height;
        // Checks both directions: the subtree's three shapes lie inside, and "9" and "-" do not.
        EXPECT_EQ(inside, s.label == u"+" || s.label == u"3" || s.label == u"2") << toUtf8(s.label);
    }
}

TEST(TreeWalk, TheLastStepDrawsBothTreesAndSaysWhereTheyDiffer)
{
    const StepWalk walk(u"9-3+2");
    // Steps are numbered from 1, so stepCount() is itself the last step.
    const WalkStep last = walk.step(walk.stepCount());
    ASSERT_TRUE(last.program.trees);
    ASSERT_TRUE(last.textbook && last.textbook->trees);
    EXPECT_EQ(last.program.trees->name, u"表达式树 9-(3+2) = 4");
    EXPECT_EQ(last.textbook->trees->name, u"表达式树 9-3+2 = 8");
    // The same sentence must reach three places: the tree's description, the step's note and the
    // end of the announcement.
    const std::u16string sentence = u"本程序：- 的右边是 3+2；教科书算法：+ 的左边是 9-3";
    EXPECT_EQ(last.program.trees->description, sentence);
    EXPECT_EQ(last.note, sentence);
    EXPECT_NE(last.announcement.find(u"读回：本程序 9-(3+2)，值为 4；教科书算法 9-3+2，值为 8。" + sentence),
              std::u16string::npos);
    // One step before, the stacks stand where the trees will.
    EXPECT_FALSE(walk.step(walk.stepCount() - 1).program.trees);
}

} // namespace
