#include "engine/postfix_reading.h"

#include <algorithm>

namespace {

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool isOperator(char16_t c)
{
    return c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u'%';
}

// How tightly a node binds: an operand most, then "* / %", then "+ -".
int binding(const ReadingNode &node)
{
    if (node.isOperand())
        return 3;
    return node.symbol == u'+' || node.symbol == u'-' ? 1 : 2;
}

bool bracketsLeft(const ReadingNode &node, const ReadingNode &left)
{
    return binding(left) < binding(node);
}

bool bracketsRight(const ReadingNode &node, const ReadingNode &right)
{
    return binding(right) <= binding(node);
}

Evaluation combined(char16_t op, const Evaluation &left, const Evaluation &right)
{
    // The first problem met reading left to right: all of the left operand
    // was read before any of the right.
    if (left.problem != EvaluationProblem::None)
        return left;
    if (right.problem != EvaluationProblem::None)
        return right;
    return applyOperator(op, left.value, right.value);
}

} // namespace

std::uint32_t PostfixReading::topAfter(std::size_t index) const
{
    return index < nodes.size() ? static_cast<std::uint32_t>(index) : noReadingNode;
}

std::vector<std::uint32_t> PostfixReading::entriesLeft() const
{
    std::vector<std::uint32_t> entries;
    if (outcome == ReadingOutcome::MissingOperand)
        return entries;
    for (std::uint32_t node = topAfter(nodes.size() - 1); node != noReadingNode; node = nodes[node].below)
        entries.push_back(node);
    std::reverse(entries.begin(), entries.end());
    return entries;
}

std::uint32_t PostfixReading::whole() const
{
    return outcome == ReadingOutcome::Whole ? static_cast<std::uint32_t>(nodes.size() - 1) : noReadingNode;
}

PostfixReading readPostfix(std::u16string_view form)
{
    PostfixReading reading;
    reading.numeric = std::any_of(form.begin(), form.end(), isDigit) &&
                      std::all_of(form.begin(), form.end(), [](char16_t c) { return isDigit(c) || isOperator(c); });
    reading.nodes.reserve(form.size());
    reading.stoppedAt = form.size();
    std::uint32_t top = noReadingNode;
    const auto depth = [&](std::uint32_t node) { return node == noReadingNode ? 0u : reading.nodes[node].depth; };

    for (std::size_t i = 0; i < form.size(); ++i) {
        ReadingNode node;
        node.symbol = form[i];
        if (!isOperator(node.symbol)) {
            node.length = 1;
            if (reading.numeric)
                node.value = {node.symbol - u'0', EvaluationProblem::None};
        } else {
            if (depth(top) < 2) {
                reading.outcome = ReadingOutcome::MissingOperand;
                reading.stoppedAt = i;
                return reading;
            }
            node.right = top;
            node.left = reading.nodes[top].below;
            top = reading.nodes[node.left].below;
            const ReadingNode &left = reading.nodes[node.left];
            const ReadingNode &right = reading.nodes[node.right];
            node.length = left.length + 1 + right.length + (bracketsLeft(node, left) ? 2 : 0) +
                          (bracketsRight(node, right) ? 2 : 0);
            if (reading.numeric)
                node.value = combined(node.symbol, left.value, right.value);
        }
        node.below = top;
        node.depth = depth(top) + 1;
        reading.nodes.push_back(node);
        top = static_cast<std::uint32_t>(i);
    }
    reading.outcome = form.empty()      ? ReadingOutcome::Empty
                      : depth(top) == 1 ? ReadingOutcome::Whole
                                        : ReadingOutcome::EntriesLeft;
    return reading;
}

std::u16string infixWriting(const PostfixReading &reading, std::uint32_t node, std::size_t limit)
{
    // Written from its end backwards, so that a tail stops as soon as it is
    // long enough. Each piece pending is a node, or one character of the
    // node that pushed it: its operator or a bracket.
    struct Piece {
        std::uint32_t node;
        char16_t character;
    };
    std::u16string backwards;
    if (node == noReadingNode)
        return backwards;
    limit = std::min<std::size_t>(limit, reading.nodes[node].length);
    backwards.reserve(limit);
    std::vector<Piece> pending{{node, 0}};
    while (!pending.empty() && backwards.size() < limit) {
        const Piece piece = pending.back();
        pending.pop_back();
        if (piece.character) {
            backwards += piece.character;
            continue;
        }
        const ReadingNode &n = reading.nodes[piece.node];
        if (n.isOperand()) {
            backwards += n.symbol;
            continue;
        }
        // Pushed in writing order, so the last piece comes off first.
        const bool left = bracketsLeft(n, reading.nodes[n.left]);
        const bool right = bracketsRight(n, reading.nodes[n.right]);
        if (left)
            pending.push_back({noReadingNode, u'('});
        pending.push_back({n.left, 0});
        if (left)
            pending.push_back({noReadingNode, u')'});
        pending.push_back({noReadingNode, n.symbol});
        if (right)
            pending.push_back({noReadingNode, u'('});
        pending.push_back({n.right, 0});
        if (right)
            pending.push_back({noReadingNode, u')'});
    }
    return {backwards.rbegin(), backwards.rend()};
}
