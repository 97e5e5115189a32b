/*
 * Reads a postfix form in one pass into a tree of nodes, and writes any node back as infix without
 * recursion. Node i belongs to character i, and the operand stack is not a separate container: it
 * runs through the nodes as links to the entry below, so earlier stacks stay readable afterwards.
 * The two bracket rules serve both the lengths added up while reading and the writing itself,
 * which relies on those lengths to bound its work, so the two must keep agreeing. Values, when the
 * form is numeric, share the nodes' indices.
 */
#include "engine/postfix_reading.h"

#include "engine/characters.h"

#include <algorithm>
#include <type_traits>

using characters::isBinaryOperator;
using characters::isDigit;

namespace {

// How tightly a node binds: an operand most, then its operator's binding.
int binding(const ReadingNode &node)
{
    // The operand's number has to stay above every operator's: the right-hand rule also brackets
    // on equality, so a tie would put a single operand in parentheses.
    return node.operand ? 3 : characters::binding(node.symbol);
}

bool bracketsLeft(const ReadingNode &node, const ReadingNode &left)
{
    // Equal binding needs no pair on the left, since the operators group that way anyway: "ab-c-"
    // is written a-b-c.
    return binding(left) < binding(node);
}

bool bracketsRight(const ReadingNode &node, const ReadingNode &right)
{
    // Equality counts here, because dropping the pair would regroup the operands: "abc--" is
    // a-(b-c), which differs from a-b-c.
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

bool bracketedIn(const PostfixReading &reading, std::uint32_t part, std::uint32_t above)
{
    // `above` must be an operator node and `part` one of its two operands; a part that isn't the
    // right operand is taken for the left without a check.
    const ReadingNode &node = reading.nodes[above];
    return part == reading.rightOf(above) ? bracketsRight(node, reading.nodes[part])
                                          : bracketsLeft(node, reading.nodes[part]);
}

std::uint32_t PostfixReading::topAfter(std::size_t index) const
{
    // An index at or past the nodes pushed gives no entry, which covers both an empty form and the
    // characters from a stop onwards.
    return index < nodes.size() ? static_cast<std::uint32_t>(index) : noReadingNode;
}

std::vector<std::uint32_t> PostfixReading::entriesLeft() const
{
    std::vector<std::uint32_t> entries;
    // The nodes pushed before the stop are still there, but no end of the form was reached, so
    // nothing counts as left.
    if (outcome == ReadingOutcome::MissingOperand)
        return entries;
    // With no nodes, size() - 1 wraps to the largest index and topAfter answers noReadingNode, so
    // the loop doesn't run. Otherwise it walks down from the top entry, hence the reversal after
    // it.
    for (std::uint32_t node = topAfter(nodes.size() - 1); node != noReadingNode; node = nodes[node].below)
        entries.push_back(node);
    std::reverse(entries.begin(), entries.end());
    return entries;
}

std::uint32_t PostfixReading::whole() const
{
    // The last character read pushed the only remaining entry, so the root is the last node.
    return outcome == ReadingOutcome::Whole ? static_cast<std::uint32_t>(nodes.size() - 1) : noReadingNode;
}

PostfixReading readPostfix(std::u16string_view form)
{
    PostfixReading reading;
    // Decided before the loop, because values are pushed in step with the nodes from the first
    // character on. "12+" is numeric; "+" alone has no digit and is not.
    reading.numeric =
        std::any_of(form.begin(), form.end(), isDigit) &&
        std::all_of(form.begin(), form.end(), [](char16_t c) { return isDigit(c) || isBinaryOperator(c); });
    reading.nodes.reserve(form.size());
    if (reading.numeric)
        reading.values.reserve(form.size());
    reading.stoppedAt = form.size();
    std::uint32_t top = noReadingNode;
    const auto depth = [&](std::uint32_t node) { return node == noReadingNode ? 0u : reading.nodes[node].depth; };

    for (std::size_t i = 0; i < form.size(); ++i) {
        ReadingNode node;
        node.symbol = form[i];
        node.operand = !isBinaryOperator(node.symbol);
        if (node.operand) {
            node.length = 1;
            if (reading.numeric)
                reading.values.push_back({node.symbol - u'0', EvaluationProblem::None});
        } else {
            // Checked before anything is popped or pushed, so at a stop the nodes are exactly the
            // characters before i, and stoppedAt equals their count.
            if (depth(top) < 2) {
                reading.outcome = ReadingOutcome::MissingOperand;
                reading.stoppedAt = i;
                return reading;
            }
            const std::uint32_t rightAt = top;
            // Popping only moves `top` down the links; both operand nodes stay in place as parts
            // of the new one.
            const std::uint32_t leftAt = reading.nodes[top].below;
            top = reading.nodes[leftAt].below;
            const ReadingNode &left = reading.nodes[leftAt];
            const ReadingNode &right = reading.nodes[rightAt];
            // Operands, operator and two characters for each pair. For "ab+c*" the sum node has
            // length 3 and the product 3 + 1 + 1 + 2 = 7, as in (a+b)*c.
            node.length = left.length + 1 + right.length + (bracketsLeft(node, left) ? 2 : 0) +
                          (bracketsRight(node, right) ? 2 : 0);
            if (reading.numeric)
                reading.values.push_back(combined(node.symbol, reading.values[leftAt], reading.values[rightAt]));
        }
        // `top` is by now the entry beneath both operands, or for an operand the previous top, so
        // link and depth describe the stack this node lands on.
        node.below = top;
        node.depth = depth(top) + 1;
        reading.nodes.push_back(node);
        top = static_cast<std::uint32_t>(i);
    }
    // The depth at the end decides: "ab+" leaves 1 and is whole, "ab" leaves 2.
    reading.outcome = form.empty()      ? ReadingOutcome::Empty
                      : depth(top) == 1 ? ReadingOutcome::Whole
                                        : ReadingOutcome::EntriesLeft;
    return reading;
}

namespace {

// A node written as infix from its start forwards, or from its end
// backwards, stopping once `limit` characters are written. Each piece
// pending is a node, or one character of the node that pushed it: its
// operator or a bracket; a node's pieces are pushed so that the one to
// write next comes off first.
template <class Policy>
std::u16string writing(const PostfixReading &reading, std::uint32_t node, std::size_t limit, bool fromStart,
                       const Policy &policy)
{
    // A character of 0 marks a node still to be expanded. Operators and brackets are never 0, and
    // operand symbols are written straight from their node, so an operand of 0 can't be mistaken
    // for the mark.
    struct Piece {
        std::uint32_t node;
        char16_t character;
    };
    std::u16string written;
    if (node == noReadingNode)
        return written;
    // A changed pair makes the writing at most one pair longer.
    constexpr std::size_t changed = std::is_same_v<Policy, method_variants::AsTaught> ? 0 : 2;
    // Callers may pass SIZE_MAX, which reserve could not satisfy; the node's own length caps it.
    limit = std::min<std::size_t>(limit, reading.nodes[node].length + changed);
    written.reserve(limit);
    std::vector<Piece> pending{{node, 0}};
    // Only nodes reached before the limit are expanded. For (a+b)*c read from the end with limit
    // 3, "c", "*" and ")" come off and the sum is never opened; reversed, that gives ")*c".
    while (!pending.empty() && written.size() < limit) {
        const Piece piece = pending.back();
        pending.pop_back();
        if (piece.character) {
            written += piece.character;
            continue;
        }
        const ReadingNode &n = reading.nodes[piece.node];
        if (n.operand) {
            written += n.symbol;
            continue;
        }
        const std::uint32_t leftAt = reading.leftOf(piece.node);
        const std::uint32_t rightAt = reading.rightOf(piece.node);
        // The policy receives the operand's node and the usual decision, and its answer replaces
        // that decision.
        const bool left = policy.bracketed(leftAt, bracketsLeft(n, reading.nodes[leftAt]));
        const bool right = policy.bracketed(rightAt, bracketsRight(n, reading.nodes[rightAt]));
        // Seven is the most a node can yield: two operands, the operator and two pairs.
        Piece pieces[7];
        std::size_t count = 0;
        if (left)
            pieces[count++] = {noReadingNode, u'('};
        pieces[count++] = {leftAt, 0};
        if (left)
            pieces[count++] = {noReadingNode, u')'};
        pieces[count++] = {noReadingNode, n.symbol};
        if (right)
            pieces[count++] = {noReadingNode, u'('};
        pieces[count++] = {rightAt, 0};
        if (right)
            pieces[count++] = {noReadingNode, u')'};
        // In writing order for the end, which comes off last first; the
        // other way round for the start.
        for (std::size_t i = 0; i < count; ++i)
            pending.push_back(pieces[fromStart ? count - 1 - i : i]);
    }
    if (!fromStart)
        std::reverse(written.begin(), written.end());
    return written;
}

} // namespace

std::u16string infixWriting(const PostfixReading &reading, std::uint32_t node, std::size_t limit)
{
    return writing(reading, node, limit, false, method_variants::AsTaught());
}

std::u16string infixWritingStart(const PostfixReading &reading, std::uint32_t node, std::size_t limit)
{
    return writing(reading, node, limit, true, method_variants::AsTaught());
}

template <class Policy>
std::u16string infixWritingWith(const PostfixReading &reading, std::uint32_t node, const Policy &policy)
{
    return writing(reading, node, SIZE_MAX, true, policy);
}

// The template's body is visible only in this file, so each policy used elsewhere needs its
// instantiation here or the program won't link.
template std::u16string infixWritingWith(const PostfixReading &, std::uint32_t,
                                         const method_variants::ParenthesesLeftOut &);
template std::u16string infixWritingWith(const PostfixReading &, std::uint32_t,
                                         const method_variants::ParenthesesAdded &);
template std::u16string infixWritingWith(const PostfixReading &, std::uint32_t,
                                         const method_variants::ParenthesesMoved &);
