/*
 * Turns the stack that a postfix reading left into shapes, joining lines, an outline and a name.
 * expressionTrees gathers the top entries by following the below links, tries one TreeLayout after
 * another until a row fits the place, then converts the chosen layout's centres and levels into
 * boxes centred there. Node indexes are also reading order, so a subtree is a run of consecutive
 * indexes ending at its root; finding the marked shape and drawing its outline both rest on that.
 */
#include "words/tree/expression_tree.h"

#include "words/explain/reading_words.h"
#include "words/tree/tree_layout.h"
#include "words/u16text.h"

#include <algorithm>
#include <cmath>

namespace tree = layout::walk::tree;

namespace {

constexpr std::u16string_view more = u"…";

// The entries below `top` on the stack, top one included, bottom first.
std::vector<std::uint32_t> entriesFrom(const PostfixReading &reading, std::uint32_t top, std::size_t most,
                                       std::size_t &count)
{
    std::vector<std::uint32_t> entries;
    // The top's depth is the size of the whole stack, so count can exceed the number of entries
    // returned; the caller compares the two to learn that some were left out.
    count = top == noReadingNode ? 0 : reading.nodes[top].depth;
    // Walking down from the top means that when the limit is reached, the bottom entries are the
    // ones left out.
    for (std::uint32_t node = top; node != noReadingNode && entries.size() < most; node = reading.nodes[node].below)
        entries.push_back(node);
    std::reverse(entries.begin(), entries.end());
    return entries;
}

// The top of the stack where the reading ended or stopped.
std::uint32_t lastTop(const PostfixReading &reading)
{
    return reading.nodes.empty() ? noReadingNode : reading.topAfter(reading.nodes.size() - 1);
}

// The first node of a subtree in reading order: the one after the entry it
// was pushed above, as its characters were read just after that entry's.
std::uint32_t subtreeStart(const PostfixReading &reading, std::uint32_t node)
{
    const std::uint32_t below = reading.nodes[node].below;
    // In 932+- the nodes 9, 3, 2, +, - have indexes 0 to 4. The + at 3 was pushed above the 9 at
    // 0, so its subtree is 1 to 3; the - has nothing below it and starts at 0.
    return below == noReadingNode ? 0 : below + 1;
}

// Membership is a range test on indexes, root included; noReadingNode is in no subtree.
bool within(const PostfixReading &reading, std::uint32_t node, std::uint32_t subtree)
{
    return node != noReadingNode && subtreeStart(reading, subtree) <= node && node <= subtree;
}

layout::Point toward(layout::Point from, layout::Point to, double distance)
{
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    // Equal points give no direction, and the division below would be by zero.
    if (length == 0)
        return from;
    return {from.x + static_cast<int>(std::lround(dx / length * distance)),
            from.y + static_cast<int>(std::lround(dy / length * distance))};
}

// Expects the entries kept after fitting and the full count, with at least one entry when count is
// not zero. One whole expression is named by itself; otherwise the number of trees comes first,
// then the list, led by "…" when bottom entries were dropped.
std::u16string pictureName(const PostfixReading &reading, const std::vector<std::uint32_t> &entries, std::size_t count)
{
    std::u16string name(u"表达式树");
    if (count == 0)
        return name + u"：没有运算数";
    if (count == 1 && reading.outcome == ReadingOutcome::Whole)
        return name + u" " + entryShown(reading, entries.back());
    name += u" " + decimal(static_cast<std::int64_t>(count)) + u" 棵：";
    if (entries.size() < count)
        name += std::u16string(more) + u"、";
    for (std::size_t i = 0; i < entries.size(); ++i)
        name += (i ? u"、" : u"") + entryShown(reading, entries[i]);
    return name;
}

} // namespace

int textTwips(std::u16string_view text)
{
    // Twenty twips make a point. With this em, "3+…" measures a half, a half and one: two ems.
    const double em = layout::fontPoints * 20;
    double width = 0;
    for (char16_t c : text)
        width += c < 0x80 ? em / 2 : em;
    return static_cast<int>(std::ceil(width));
}

TreePicture expressionTrees(const PostfixReading &reading, std::uint32_t marked, std::u16string_view description)
{
    TreePicture picture;
    picture.description = description;
    // No more trees side by side than could fit as single nodes.
    constexpr std::size_t widest = (tree::area.width + tree::treeGap) / (tree::nodeSize + tree::treeGap);
    // The bound above allows for n circles with n - 1 gaps between them, hence the extra gap in
    // its dividend.
    std::size_t count = 0;
    std::vector<std::uint32_t> entries = entriesFrom(reading, lastTop(reading), widest, count);

    // The most entries, then the most levels, that fit the place's width.
    std::optional<TreeLayout> fitted;
    int width = 0;
    // The bottom entry is dropped only after all cut levels have failed, so more entries win over
    // more levels. A lone entry at cut 0 is accepted whatever its width, so the loop finds a
    // layout unless the stack was empty.
    while (!fitted && !entries.empty()) {
        for (int cut = tree::levels - 1; cut >= 0 && !fitted; --cut) {
            // Adding a root appends to the layout's nodes, so each try starts from a fresh one.
            TreeLayout tried(reading, cut);
            std::vector<int> roots;
            if (entries.size() < count)
                roots.push_back(tried.addMore());
            for (std::uint32_t entry : entries)
                roots.push_back(tried.add(entry));
            width = tried.placeRow(roots);
            if (width <= tree::area.width || (cut == 0 && entries.size() == 1))
                fitted.emplace(std::move(tried));
        }
        if (!fitted)
            entries.erase(entries.begin());
    }
    // Named after the fitting, because the list must match the entries that are drawn.
    picture.name = pictureName(reading, entries, count);
    if (!fitted)
        return picture;

    const int left = (tree::area.width - width) / 2;
    const int top = std::max(0, (tree::area.height - fitted->height()) / 2);
    // The marked node where it is drawn, else the cut subtree it is in.
    int markedAt = -1;
    // When nothing is marked neither test can match and markedAt stays -1; "…" has no node and is
    // passed over.
    for (std::size_t i = 0; i < fitted->drawn().size(); ++i) {
        const DrawnNode &d = fitted->drawn()[i];
        if (d.node != noReadingNode &&
            (d.node == marked || (d.kind == TreeShape::Kind::Cut && within(reading, marked, d.node))))
            markedAt = static_cast<int>(i);
    }
    // A drawn node's x is its centre, so half the width is taken off to reach the box's left edge.
    const auto boxOf = [&](const DrawnNode &d) {
        const int height = d.kind == TreeShape::Kind::Cut ? tree::triangleHeight + tree::labelHeight : tree::nodeSize;
        return layout::Rect{left + d.x - d.width / 2, top + d.level * tree::levelStep, d.width, height};
    };
    // The marked shape is recognised by address, so d must stay a reference into drawn(), not a
    // copy.
    for (const DrawnNode &d : fitted->drawn()) {
        // One shape for each drawn node, in the same order.
        picture.shapes.push_back(
            {d.kind, boxOf(d), d.label, markedAt >= 0 && &d == &fitted->drawn()[markedAt], d.parent});
        // Lines from a circle's edge to each child's circle or apex.
        if (d.child[0] < 0)
            continue;
        // Children are set in pairs, so past the check above both indexes are valid.
        const layout::Rect parent = boxOf(d);
        const layout::Point centre{parent.left + parent.width / 2, parent.top + parent.height / 2};
        for (int child : d.child) {
            const DrawnNode &c = fitted->drawn()[child];
            const layout::Rect box = boxOf(c);
            const bool apex = c.kind == TreeShape::Kind::Cut;
            // A circle is aimed at by its centre and the line then shortened by the radius; a
            // triangle is met at its apex, with nothing taken off.
            const layout::Point end{box.left + box.width / 2, apex ? box.top : box.top + box.height / 2};
            picture.lines.push_back(
                {toward(centre, end, tree::nodeSize / 2.0), apex ? end : toward(end, centre, tree::nodeSize / 2.0)});
        }
    }
    if (markedAt >= 0) {
        // Around every shape drawn for the marked node's subtree.
        const std::uint32_t root = fitted->drawn()[markedAt].node;
        // The marked shape itself passes the filter below, so these extremes are replaced before
        // they are used.
        int x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
        for (std::size_t i = 0; i < fitted->drawn().size(); ++i) {
            // A marked triangle is outlined alone, as it stands for its whole subtree; a marked
            // node takes in the shapes whose nodes fall in its range, triangles included.
            const DrawnNode &d = fitted->drawn()[i];
            if (static_cast<int>(i) != markedAt && !(d.node != noReadingNode && within(reading, d.node, root) &&
                                                     fitted->drawn()[markedAt].kind == TreeShape::Kind::Node))
                continue;
            const layout::Rect box = boxOf(d);
            x0 = std::min(x0, box.left);
            y0 = std::min(y0, box.top);
            x1 = std::max(x1, box.left + box.width);
            y1 = std::max(y1, box.top + box.height);
        }
        const int m = tree::outlineMargin;
        // Clamped after the margin is added, so the outline's edges do not pass the place's.
        x0 = std::max(0, x0 - m);
        y0 = std::max(0, y0 - m);
        x1 = std::min(tree::area.width, x1 + m);
        y1 = std::min(tree::area.height, y1 + m);
        picture.outline = layout::Rect{x0, y0, x1 - x0, y1 - y0};
    }
    return picture;
}
