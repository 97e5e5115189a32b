#include "words/tree/tree_layout.h"

#include "words/explain/character_display.h"

#include <algorithm>
#include <climits>

namespace tree = layout::walk::tree;

namespace {

constexpr std::u16string_view more = u"…";
// Room beside a label inside its shape.
constexpr int labelPadding = 60;

// A cut subtree's label: its reading, or where that is too long, how it
// begins, then "…". Its end would often be only closing brackets.
std::u16string cutReading(const PostfixReading &reading, std::uint32_t node)
{
    if (reading.nodes[node].length <= tree::labelCharacters)
        return infixWriting(reading, node);
    return infixWritingStart(reading, node, tree::labelCharacters) + std::u16string(more);
}

} // namespace

int TreeLayout::add(std::uint32_t node, int level, int parent)
{
    const ReadingNode &n = reading.nodes[node];
    DrawnNode d{TreeShape::Kind::Node, node, level, tree::nodeSize, {}};
    d.parent = parent;
    if (!n.operand && level == cutLevel) {
        d.kind = TreeShape::Kind::Cut;
        d.label = cutReading(reading, node);
    } else {
        d.label = n.operand ? readableAlone(n.symbol) : std::u16string(1, n.symbol);
    }
    d.width = std::max(tree::nodeSize, textTwips(d.label) + labelPadding);
    const int at = static_cast<int>(nodes.size());
    nodes.push_back(d);
    if (!n.operand && d.kind == TreeShape::Kind::Node) {
        const int left = add(reading.leftOf(node), level + 1, at);
        const int right = add(reading.rightOf(node), level + 1, at);
        nodes[at].child[0] = left;
        nodes[at].child[1] = right;
    }
    return at;
}

int TreeLayout::addMore()
{
    nodes.push_back({TreeShape::Kind::More, noReadingNode, 0, textTwips(more) + labelPadding, std::u16string(more)});
    return static_cast<int>(nodes.size() - 1);
}

// Places each child under its parent as close as the contours allow, the
// parent centred between them.
TreeLayout::Contour TreeLayout::place(int at)
{
    DrawnNode &d = nodes[at];
    const int half = d.width / 2;
    Contour c{{-half}, {d.width - half}};
    if (d.child[0] < 0) {
        // A triangle's label reaches into the level below; a leaf keeps the
        // place under it free, so that no line to a child of a neighbour
        // further off runs through it.
        c.left.push_back(-half);
        c.right.push_back(d.width - half);
        return c;
    }
    const Contour left = place(d.child[0]);
    const Contour right = place(d.child[1]);
    const int apart = separation(left, right, tree::gap);
    const int leftOffset = -apart / 2;
    const int rightOffset = apart - apart / 2;
    nodes[d.child[0]].offset = leftOffset;
    nodes[d.child[1]].offset = rightOffset;
    const std::size_t levels = std::max(left.left.size(), right.left.size());
    for (std::size_t l = 0; l < levels; ++l) {
        int lo = INT_MAX, hi = INT_MIN;
        if (l < left.left.size()) {
            lo = std::min(lo, left.left[l] + leftOffset);
            hi = std::max(hi, left.right[l] + leftOffset);
        }
        if (l < right.left.size()) {
            lo = std::min(lo, right.left[l] + rightOffset);
            hi = std::max(hi, right.right[l] + rightOffset);
        }
        if (l + 1 < c.left.size()) {
            c.left[l + 1] = std::min(lo, c.left[l + 1]);
            c.right[l + 1] = std::max(hi, c.right[l + 1]);
        } else {
            c.left.push_back(lo);
            c.right.push_back(hi);
        }
    }
    return c;
}

int TreeLayout::placeRow(const std::vector<int> &roots)
{
    Contour row;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const Contour c = place(roots[i]);
        const int offset = i == 0 ? 0 : separation(row, c, tree::treeGap);
        nodes[roots[i]].offset = offset;
        for (std::size_t l = 0; l < c.left.size(); ++l) {
            if (l < row.left.size()) {
                row.left[l] = std::min(row.left[l], c.left[l] + offset);
                row.right[l] = std::max(row.right[l], c.right[l] + offset);
            } else {
                row.left.push_back(c.left[l] + offset);
                row.right.push_back(c.right[l] + offset);
            }
        }
    }
    int leftmost = 0, rightmost = 0;
    for (std::size_t l = 0; l < row.left.size(); ++l) {
        leftmost = std::min(leftmost, row.left[l]);
        rightmost = std::max(rightmost, row.right[l]);
    }
    for (int root : roots)
        resolve(root, -leftmost);
    return rightmost - leftmost;
}

void TreeLayout::resolve(int at, int parentX)
{
    nodes[at].x = parentX + nodes[at].offset;
    for (int child : nodes[at].child)
        if (child >= 0)
            resolve(child, nodes[at].x);
}

// How far right of the left one's centre the right one's must be for every
// level both reach to keep `gap` between them.
int TreeLayout::separation(const Contour &left, const Contour &right, int gap)
{
    int apart = 0;
    for (std::size_t l = 0; l < left.left.size() && l < right.left.size(); ++l)
        apart = std::max(apart, left.right[l] - right.left[l] + gap);
    return apart;
}

int TreeLayout::height() const
{
    int height = 0;
    for (const DrawnNode &d : nodes)
        height = std::max(height, d.level * tree::levelStep + (d.kind == TreeShape::Kind::Cut
                                                                   ? tree::triangleHeight + tree::labelHeight
                                                                   : tree::nodeSize));
    return height;
}
