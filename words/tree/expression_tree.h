#pragma once

// What a postfix form means, drawn as its expression tree: an operator
// above its two operands, laid out as textbooks draw trees (each parent
// centred over its children, neighbouring subtrees as close as they can be
// without touching). A form that is not one expression draws the entries it
// left as a row of trees. A tree deeper or wider than its place keeps its
// top levels and draws each subtree below them as a triangle labelled with
// the start of its reading, so a tree of 32,767 characters costs what one of
// ten does. Where both methods' forms are read back, the first part of each
// tree that the other lacks (treeDifference) is marked, its subtree
// outlined.
// Everything is in twips from the tree place's top-left corner; the windows
// only draw circles, triangles, lines and text.

#include "engine/postfix_reading.h"
#include "words/walk_layout.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TreeShape {
    enum class Kind : std::uint8_t { Node, Cut, More };
    Kind kind = Kind::Node;
    // A node's circle's square; a cut subtree's triangle (apex at the top
    // middle, base triangleHeight lower) with its label in the band under
    // it; "…" before the top entries when not all of them fit.
    layout::Rect box{};
    std::u16string label;
    bool marked = false;
    int parent = -1; // the shape it hangs from; none for a tree's root and "…"
};

struct TreeLine {
    layout::Point from, to;
};

struct TreePicture {
    std::vector<TreeShape> shapes;
    std::vector<TreeLine> lines;
    std::optional<layout::Rect> outline; // around the marked subtree
    // "表达式树 9-(3+2) = 4", or the entries of a row of trees.
    std::u16string name;
    // Where it differs from the other method's tree.
    std::u16string description;
};

// The trees of the entries a reading left (where it stopped, those it had),
// laid out in the tree place, `marked` marked.
TreePicture expressionTrees(const PostfixReading &reading, std::uint32_t marked, std::u16string_view description);

// How wide a text is drawn in the window's font, in twips: a Song face sets
// ASCII at half its size and everything else at its full size.
int textTwips(std::u16string_view text);
