#pragma once

// The tidy placement of a row of expression trees, as textbooks draw them:
// each subtree laid out on its own, then its two children put as close as
// their contours (each level's leftmost and rightmost extent) allow, the
// parent centred between them; the trees of a row likewise side by side.
// Subtrees below the cut level stand as one triangle each. Positions are in
// twips, x from the row's left edge, levels counted from its top.

#include "engine/postfix_reading.h"
#include "words/tree/expression_tree.h"

#include <cstdint>
#include <string>
#include <vector>

// A node as drawn: an operator or an operand, a cut subtree, or the "…"
// before a row's top entries.
struct DrawnNode {
    TreeShape::Kind kind;
    std::uint32_t node; // the reading's node; none for "…"
    int level;
    int width;
    std::u16string label;
    int child[2] = {-1, -1};
    int parent = -1;
    int offset = 0; // from its parent's centre, or the row's left for a root
    int x = 0;      // its centre, once the row is placed
};

class TreeLayout {
public:
    TreeLayout(const PostfixReading &read, int cut) : reading(read), cutLevel(cut) {}

    // The subtree at `node` as a root of the row, parents before their
    // children; returns its root's index among drawn().
    int add(std::uint32_t node) { return add(node, 0, -1); }
    // "…", as a root of the row.
    int addMore();
    // The roots side by side, each as close to the one before as the
    // contours allow, every node given its place; returns the row's width.
    int placeRow(const std::vector<int> &roots);

    const std::vector<DrawnNode> &drawn() const { return nodes; }
    // From the row's top to the lowest shape's bottom.
    int height() const;

private:
    struct Contour {
        std::vector<int> left, right;
    };
    int add(std::uint32_t node, int level, int parent);
    Contour place(int at);
    void resolve(int at, int parentX);
    static int separation(const Contour &left, const Contour &right, int gap);

    const PostfixReading &reading;
    int cutLevel;
    std::vector<DrawnNode> nodes;
};
