#include "window/expression_tree.h"

#include "window/character_display.h"
#include "window/reading_words.h"
#include "window/u16text.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace tree = layout::walk::tree;

namespace {

constexpr std::u16string_view more = u"…";
// Room beside a label inside its shape.
constexpr int labelPadding = 60;

// The entries below `top` on the stack, top one included, bottom first.
std::vector<std::uint32_t> entriesFrom(const PostfixReading &reading, std::uint32_t top, std::size_t most,
                                       std::size_t &count)
{
    std::vector<std::uint32_t> entries;
    count = top == noReadingNode ? 0 : reading.nodes[top].depth;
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
    return below == noReadingNode ? 0 : below + 1;
}

bool within(const PostfixReading &reading, std::uint32_t node, std::uint32_t subtree)
{
    return node != noReadingNode && subtreeStart(reading, subtree) <= node && node <= subtree;
}

// A cut subtree's label: its reading, or where that is too long, how it
// begins, then "…". Its end would often be only closing brackets.
std::u16string cutReading(const PostfixReading &reading, std::uint32_t node)
{
    if (reading.nodes[node].length <= tree::labelCharacters)
        return infixWriting(reading, node);
    return infixWritingStart(reading, node, tree::labelCharacters) + std::u16string(more);
}

// A tree as drawn, before it has its places: nodes down to the level where
// subtrees are cut, each placed relative to its parent.
struct Drawn {
    TreeShape::Kind kind;
    std::uint32_t node; // the reading's node; none for "…"
    int level;
    int width;
    std::u16string label;
    int child[2] = {-1, -1};
    int offset = 0; // from its parent's centre, or the row's left for a root
    int parent = -1;
    int x = 0;      // its centre, once placed
};

// The leftmost and rightmost extent of a subtree on each level from its own,
// relative to its centre.
struct Contour {
    std::vector<int> left, right;
};

class Layout {
public:
    Layout(const PostfixReading &r, int cut) : reading(r), cutLevel(cut) {}

    // The subtree at `node`, parents before their children.
    int add(std::uint32_t node, int level, int parent = -1)
    {
        const ReadingNode &n = reading.nodes[node];
        Drawn d{TreeShape::Kind::Node, node, level, tree::nodeSize, {}};
        d.parent = parent;
        if (!n.operand && level == cutLevel) {
            d.kind = TreeShape::Kind::Cut;
            d.label = cutReading(reading, node);
        } else {
            d.label = n.operand ? readableAlone(n.symbol) : std::u16string(1, n.symbol);
        }
        d.width = std::max(tree::nodeSize, textTwips(d.label) + labelPadding);
        const int at = static_cast<int>(drawn.size());
        drawn.push_back(d);
        if (!n.operand && d.kind == TreeShape::Kind::Node) {
            const int left = add(reading.leftOf(node), level + 1, at);
            const int right = add(reading.rightOf(node), level + 1, at);
            drawn[at].child[0] = left;
            drawn[at].child[1] = right;
        }
        return at;
    }

    int addMore()
    {
        drawn.push_back({TreeShape::Kind::More, noReadingNode, 0, textTwips(more) + labelPadding, std::u16string(more)});
        return static_cast<int>(drawn.size() - 1);
    }

    // Places each child under its parent as close as the contours allow,
    // the parent centred between them.
    Contour place(int at)
    {
        Drawn &d = drawn[at];
        const int half = d.width / 2;
        Contour c{{-half}, {d.width - half}};
        if (d.child[0] < 0) {
            // A triangle's label reaches into the level below; a leaf keeps
            // the place under it free, so that no line to a child of a
            // neighbour further off runs through it.
            c.left.push_back(-half);
            c.right.push_back(d.width - half);
            return c;
        }
        const Contour left = place(d.child[0]);
        const Contour right = place(d.child[1]);
        const int apart = separation(left, right, tree::gap);
        const int leftOffset = -apart / 2;
        const int rightOffset = apart - apart / 2;
        drawn[d.child[0]].offset = leftOffset;
        drawn[d.child[1]].offset = rightOffset;
        const std::size_t levels = std::max(left.left.size(), right.left.size());
        for (std::size_t l = 0; l < levels; ++l) {
            int lo = INT32_MAX, hi = INT32_MIN;
            if (l < left.left.size()) {
                lo = std::min(lo, left.left[l] + leftOffset);
                hi = std::max(hi, left.right[l] + leftOffset);
            }
            if (l < right.left.size()) {
                lo = std::min(lo, right.left[l] + rightOffset);
                hi = std::max(hi, right.right[l] + rightOffset);
            }
            if (l + 1 < c.left.size()) {
                lo = std::min(lo, c.left[l + 1]);
                hi = std::max(hi, c.right[l + 1]);
                c.left[l + 1] = lo;
                c.right[l + 1] = hi;
            } else {
                c.left.push_back(lo);
                c.right.push_back(hi);
            }
        }
        return c;
    }

    // The trees side by side, each root as close to the one before as the
    // contours allow; returns the row's width.
    int placeRow(const std::vector<int> &roots)
    {
        Contour row;
        int leftmost = 0, rightmost = 0;
        for (std::size_t i = 0; i < roots.size(); ++i) {
            const Contour c = place(roots[i]);
            const int offset = i == 0 ? 0 : separation(row, c, tree::treeGap);
            drawn[roots[i]].offset = offset;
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
        for (std::size_t l = 0; l < row.left.size(); ++l) {
            leftmost = std::min(leftmost, row.left[l]);
            rightmost = std::max(rightmost, row.right[l]);
        }
        origin = -leftmost;
        return rightmost - leftmost;
    }

    void resolve(int at, int parentX)
    {
        drawn[at].x = parentX + drawn[at].offset;
        for (int child : drawn[at].child)
            if (child >= 0)
                resolve(child, drawn[at].x);
    }

    const PostfixReading &reading;
    int cutLevel;
    std::vector<Drawn> drawn;
    int origin = 0;

private:
    // How far right of the left one's centre the right one's must be for
    // every level both reach to keep `gap` between them.
    static int separation(const Contour &left, const Contour &right, int gap)
    {
        int apart = 0;
        for (std::size_t l = 0; l < left.left.size() && l < right.left.size(); ++l)
            apart = std::max(apart, left.right[l] - right.left[l] + gap);
        return apart;
    }
};

int heightOf(const std::vector<Drawn> &drawn)
{
    int height = 0;
    for (const Drawn &d : drawn)
        height = std::max(height, d.level * tree::levelStep +
                                      (d.kind == TreeShape::Kind::Cut ? tree::triangleHeight + tree::labelHeight
                                                                      : tree::nodeSize));
    return height;
}

layout::Point toward(layout::Point from, layout::Point to, double distance)
{
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    if (length == 0)
        return from;
    return {from.x + static_cast<int>(std::lround(dx / length * distance)),
            from.y + static_cast<int>(std::lround(dy / length * distance))};
}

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
    std::size_t count = 0;
    std::vector<std::uint32_t> entries = entriesFrom(reading, lastTop(reading), widest, count);

    // The most entries, then the most levels, that fit the place's width.
    std::optional<Layout> fitted;
    int width = 0;
    while (!fitted && !entries.empty()) {
        for (int cut = tree::levels - 1; cut >= 0 && !fitted; --cut) {
            Layout tried(reading, cut);
            std::vector<int> roots;
            if (entries.size() < count)
                roots.push_back(tried.addMore());
            for (std::uint32_t entry : entries)
                roots.push_back(tried.add(entry, 0));
            width = tried.placeRow(roots);
            if (width <= tree::area.width || (cut == 0 && entries.size() == 1)) {
                for (int root : roots)
                    tried.resolve(root, tried.origin);
                fitted.emplace(std::move(tried));
            }
        }
        if (!fitted)
            entries.erase(entries.begin());
    }
    picture.name = pictureName(reading, entries, count);
    if (!fitted)
        return picture;

    const int left = (tree::area.width - width) / 2;
    const int top = std::max(0, (tree::area.height - heightOf(fitted->drawn)) / 2);
    // The marked node where it is drawn, else the cut subtree it is in.
    int markedAt = -1;
    for (std::size_t i = 0; i < fitted->drawn.size(); ++i) {
        const Drawn &d = fitted->drawn[i];
        if (d.node != noReadingNode &&
            (d.node == marked || (d.kind == TreeShape::Kind::Cut && within(reading, marked, d.node))))
            markedAt = static_cast<int>(i);
    }
    const auto boxOf = [&](const Drawn &d) {
        const int height = d.kind == TreeShape::Kind::Cut ? tree::triangleHeight + tree::labelHeight : tree::nodeSize;
        return layout::Rect{left + d.x - d.width / 2, top + d.level * tree::levelStep, d.width, height};
    };
    for (const Drawn &d : fitted->drawn) {
        // One shape for each drawn node, in the same order.
        picture.shapes.push_back({d.kind, boxOf(d), d.label, markedAt >= 0 && &d == &fitted->drawn[markedAt], d.parent});
        // Lines from a circle's edge to each child's circle or apex.
        if (d.child[0] < 0)
            continue;
        const layout::Rect parent = boxOf(d);
        const layout::Point centre{parent.left + parent.width / 2, parent.top + parent.height / 2};
        for (int child : d.child) {
            const Drawn &c = fitted->drawn[child];
            const layout::Rect box = boxOf(c);
            const bool apex = c.kind == TreeShape::Kind::Cut;
            const layout::Point end{box.left + box.width / 2, apex ? box.top : box.top + box.height / 2};
            picture.lines.push_back({toward(centre, end, tree::nodeSize / 2.0),
                                     apex ? end : toward(end, centre, tree::nodeSize / 2.0)});
        }
    }
    if (markedAt >= 0) {
        // Around every shape drawn for the marked node's subtree.
        const std::uint32_t root = fitted->drawn[markedAt].node;
        int x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
        for (std::size_t i = 0; i < fitted->drawn.size(); ++i) {
            const Drawn &d = fitted->drawn[i];
            if (static_cast<int>(i) != markedAt && !(d.node != noReadingNode && within(reading, d.node, root) &&
                                                     fitted->drawn[markedAt].kind == TreeShape::Kind::Node))
                continue;
            const layout::Rect box = boxOf(d);
            x0 = std::min(x0, box.left);
            y0 = std::min(y0, box.top);
            x1 = std::max(x1, box.left + box.width);
            y1 = std::max(y1, box.top + box.height);
        }
        const int m = tree::outlineMargin;
        x0 = std::max(0, x0 - m);
        y0 = std::max(0, y0 - m);
        x1 = std::min(tree::area.width, x1 + m);
        y1 = std::min(tree::area.height, y1 + m);
        picture.outline = layout::Rect{x0, y0, x1 - x0, y1 - y0};
    }
    return picture;
}

TreeDifference treeDifference(const PostfixReading &program, std::u16string_view programName,
                              const PostfixReading &textbook, std::u16string_view textbookName)
{
    // Each distinct subtree of either reading gets one number, so two
    // subtrees are the same exactly when their numbers are.
    std::unordered_map<std::uint64_t, std::uint32_t> numbers;
    numbers.reserve(program.nodes.size() + textbook.nodes.size());
    const auto number = [&numbers](const PostfixReading &reading, const std::vector<std::uint32_t> &numbered,
                                   std::uint32_t node) {
        const ReadingNode &n = reading.nodes[node];
        const std::uint64_t key =
            n.operand ? (std::uint64_t{n.symbol} << 48) | 0xFFFFFFFFFFFFull
                      : (std::uint64_t{n.symbol} << 48) | (std::uint64_t{numbered[reading.leftOf(node)]} << 24) |
                            numbered[reading.rightOf(node)];
        return numbers.emplace(key, static_cast<std::uint32_t>(numbers.size())).first->second;
    };
    const auto numberAll = [&](const PostfixReading &reading) {
        std::vector<std::uint32_t> numbered(reading.nodes.size());
        for (std::uint32_t i = 0; i < numbered.size(); ++i)
            numbered[i] = number(reading, numbered, i);
        return numbered;
    };
    const std::vector<std::uint32_t> programNumbers = numberAll(program);
    const std::vector<std::uint32_t> textbookNumbers = numberAll(textbook);
    const auto firstMissing = [&numbers](const std::vector<std::uint32_t> &mine,
                                         const std::vector<std::uint32_t> &other) {
        std::vector<bool> there(numbers.size());
        for (std::uint32_t n : other)
            there[n] = true;
        for (std::uint32_t i = 0; i < mine.size(); ++i)
            if (!there[mine[i]])
                return i;
        return noReadingNode;
    };

    TreeDifference difference;
    difference.program = firstMissing(programNumbers, textbookNumbers);
    difference.textbook = firstMissing(textbookNumbers, programNumbers);
    if (difference.program == noReadingNode && difference.textbook == noReadingNode)
        return difference;

    // Where a node hangs: from its parent's left or right, or as an entry.
    const auto where = [](const PostfixReading &reading, std::u16string_view name, std::uint32_t node) {
        std::u16string said = std::u16string(name) + u"：";
        if (reading.nodes.empty())
            return said + u"没有读出运算数";
        if (node == noReadingNode)
            return said + u"每一部分另一棵树里都有";
        for (std::uint32_t parent = node + 1; parent < reading.nodes.size(); ++parent) {
            if (reading.nodes[parent].operand)
                continue;
            const bool left = reading.leftOf(parent) == node;
            if (left || reading.rightOf(parent) == node)
                return said + std::u16string(1, reading.nodes[parent].symbol) + (left ? u" 的左边是 " : u" 的右边是 ") +
                       entryWriting(reading, node);
        }
        if (reading.outcome == ReadingOutcome::Whole)
            return said + u"整个式子是 " + entryWriting(reading, node);
        return said + u"栈中第 " + decimal(static_cast<std::int64_t>(reading.nodes[node].depth)) + u" 项是 " +
               entryWriting(reading, node);
    };
    difference.sentence = where(program, programName, difference.program) + u"；" +
                          where(textbook, textbookName, difference.textbook);
    return difference;
}
