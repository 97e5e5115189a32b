/*
 * Derives altered values, forms and infix writings from a postfix form, along with the plain ones
 * they are set against. A node's number is its character's position in the form, so an operator's
 * whole part is an unbroken run of nodes ending at the operator, and following left operands down
 * leads to its start. The functions that cut, swap or bracket parts all rest on this. Those that
 * walk a tree keep their own list of work instead of recursing, so a deep form does not deepen the
 * call stack.
 */
#include "words/quiz/reading_mistakes.h"

#include "engine/characters.h"
#include "words/explain/reading_words.h"
#include "words/u16text.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

// Evaluates the form with each operator's operands exchanged: "93-" gives 3 - 9 = -6 instead of 6.
// The first problem met ends the evaluation and is returned.
Evaluation swappedValue(std::u16string_view form)
{
    std::vector<std::int64_t> values;
    for (const char16_t c : form) {
        if (characters::isDigit(c)) {
            values.push_back(c - u'0');
            continue;
        }
        if (values.size() < 2)
            return {0, EvaluationProblem::MissingOperand};
        // The top of the stack is the right operand by rights; passing it first is the whole swap.
        // The entry beneath is then overwritten with the result, so two operands become one.
        const std::int64_t first = values.back();
        values.pop_back();
        const Evaluation e = applyOperator(c, first, values.back());
        if (e.problem != EvaluationProblem::None)
            return e;
        values.back() = e.value;
    }
    // An empty form also ends here, having left no value at all.
    if (values.size() != 1)
        return {0, EvaluationProblem::LeftoverOperands};
    return {values.back(), EvaluationProblem::None};
}

std::optional<std::u16string> writingOf(std::u16string_view form)
{
    const PostfixReading reading = readPostfix(form);
    if (reading.outcome != ReadingOutcome::Whole)
        return std::nullopt;
    return infixWriting(reading, reading.whole());
}

std::u16string mirrored(const PostfixReading &reading)
{
    return mirrored(reading, reading.whole());
}

// Writes the part under `node` with the operands of every operator exchanged, at all depths:
// "ab+c*" becomes "cba+*".
std::u16string mirrored(const PostfixReading &reading, std::uint32_t node)
{
    std::u16string out;
    std::vector<std::pair<std::uint32_t, bool>> todo{{node, false}};
    while (!todo.empty()) {
        const auto [at, expanded] = todo.back();
        todo.pop_back();
        if (reading.nodes[at].operand || expanded) {
            out += reading.nodes[at].symbol;
            continue;
        }
        // The last pushed is taken first, so the right operand is written before the left and the
        // operator, now marked expanded, after both.
        todo.push_back({at, true});
        todo.push_back({reading.leftOf(at), false});
        todo.push_back({reading.rightOf(at), false});
    }
    return out;
}

// Exchanges the operands of this one operator and leaves their insides as they were: at the last
// node of "ab+c*" the parts are "ab+" and "c", giving "cab+*". `node` must be an operator, since
// its operands are looked up.
std::u16string swappedAt(std::u16string_view form, const PostfixReading &reading, std::uint32_t node)
{
    // An entry's part of the form ends at its node and is as long as the
    // entry's operators and operands: the right operand's part just before
    // the operator, the left operand's before that.
    const auto partOf = [&](std::uint32_t at) {
        std::uint32_t first = at;
        while (!reading.nodes[first].operand)
            first = reading.leftOf(first);
        return std::pair<std::size_t, std::size_t>(first, at + 1 - first);
    };
    const auto [leftFrom, leftLength] = partOf(reading.leftOf(node));
    const auto [rightFrom, rightLength] = partOf(reading.rightOf(node));
    std::u16string out(form);
    // The two parts touch, so one replacement starting at the left part covers both and the form
    // keeps its length.
    out.replace(leftFrom, leftLength + rightLength,
                std::u16string(form.substr(rightFrom, rightLength)) +
                    std::u16string(form.substr(leftFrom, leftLength)));
    return out;
}

std::optional<std::vector<std::u16string>> stackEntries(const PostfixReading &reading, std::size_t index)
{
    if (index >= reading.charactersRead())
        return std::nullopt;
    std::vector<std::u16string> entries;
    // Follows the links from the top entry downwards, hence the reversal after the loop: after
    // "ab+c" it meets c, then a+b, and returns a+b, c. One numeric entry without a value voids the
    // whole list.
    for (std::uint32_t node = reading.topAfter(index); node != noReadingNode; node = reading.nodes[node].below) {
        if (reading.numeric) {
            if (reading.values[node].problem != EvaluationProblem::None)
                return std::nullopt;
            entries.push_back(decimal(reading.values[node].value));
        } else {
            entries.push_back(infixWriting(reading, node));
        }
    }
    std::reverse(entries.begin(), entries.end());
    return entries;
}

std::u16string entriesJoined(const std::vector<std::u16string> &entries)
{
    return joined(entries, u"，");
}

std::optional<std::u16string> stackWritten(std::u16string_view form, std::size_t index)
{
    const std::optional<std::vector<std::u16string>> entries = stackEntries(readPostfix(form), index);
    // A stack with no entries counts as having no answer, the same as an index beyond what was
    // read.
    if (!entries || entries->empty())
        return std::nullopt;
    return entriesJoined(*entries);
}

namespace {

// Whether the writing brackets the operator part `part` as an operand of
// operator `above`: a left operand that binds less tightly, a right one
// less tightly or equally.
bool needsPair(const PostfixReading &reading, std::uint32_t part, std::uint32_t above)
{
    if (reading.nodes[part].operand)
        return false;
    const int inner = characters::binding(reading.nodes[part].symbol);
    const int outer = characters::binding(reading.nodes[above].symbol);
    // Equal binding matters on the right alone: a-(b-c) needs its pair, while (a-b)-c reads the
    // same without one.
    return part == reading.rightOf(above) ? inner <= outer : inner < outer;
}

} // namespace

// Writes the part under `node` in infix, dropping the pair around `leftOut` and putting one around
// `added`; noReadingNode for either changes nothing. For "abc-*", leaving out the pair at "-"
// turns a*(b-c) into a*b-c.
std::u16string writingWith(const PostfixReading &reading, std::uint32_t node, std::uint32_t leftOut,
                           std::uint32_t added)
{
    // Written from a list of what is still to write, so that a deep entry
    // needs no deep calls: a part, or a character (where `symbol` is set).
    struct Item {
        std::uint32_t node;
        char16_t symbol;
    };
    std::u16string out;
    std::vector<Item> todo{{node, 0}};
    while (!todo.empty()) {
        const Item item = todo.back();
        todo.pop_back();
        if (item.symbol != 0) {
            out += item.symbol;
            continue;
        }
        const ReadingNode &n = reading.nodes[item.node];
        if (n.operand) {
            out += n.symbol;
            continue;
        }
        // Asked only about operands, so the outermost part gets no pair even if named as `added`.
        const auto bracketed = [&](std::uint32_t part) {
            return part == added || (part != leftOut && needsPair(reading, part, item.node));
        };
        const std::uint32_t left = reading.leftOf(item.node), right = reading.rightOf(item.node);
        const bool l = bracketed(left), r = bracketed(right);
        // Pushed back to front, because the list is emptied from its end: the left operand with
        // its pair comes out first, then the operator, then the right.
        if (r)
            todo.push_back({0, u')'});
        todo.push_back({right, 0});
        if (r)
            todo.push_back({0, u'('});
        todo.push_back({0, n.symbol});
        if (l)
            todo.push_back({0, u')'});
        todo.push_back({left, 0});
        if (l)
            todo.push_back({0, u'('});
    }
    return out;
}

// For "ab+c*d-", that is (a+b)*c-d, the pair at "+" is needed and one at "*" is not. The changes
// are a+b*c-d with it left out, ((a+b)*c)-d with one added, and (a+b*c)-d with it moved.
std::vector<PairChange> pairChanges(const PostfixReading &reading, std::uint32_t node, std::size_t most)
{
    // The entry's parts are the nodes from its first operand to itself;
    // each part but the entry is an operand of the operator above it.
    std::uint32_t first = node;
    while (!reading.nodes[first].operand)
        first = reading.leftOf(first);
    // Indexed by distance from `first`, as the entry may begin anywhere in the form.
    std::vector<std::uint32_t> above(node + 1 - first, noReadingNode);
    for (std::uint32_t at = first; at <= node; ++at)
        if (!reading.nodes[at].operand) {
            above[reading.rightOf(at) - first] = at;
            above[reading.leftOf(at) - first] = at;
        }
    std::vector<std::uint32_t> needed, unneeded;
    for (std::uint32_t at = first; at < node; ++at) {
        if (reading.nodes[at].operand)
            continue;
        std::vector<std::uint32_t> &into = needsPair(reading, at, above[at - first]) ? needed : unneeded;
        // `most` caps each list, not the result: with 2 there can be 2 left out, 2 added and 4
        // moved.
        if (into.size() < most)
            into.push_back(at);
    }
    std::vector<PairChange> changes;
    for (const std::uint32_t out : needed)
        changes.push_back(
            {QuizMistake::ParenthesesLeftOut, writingWith(reading, node, out, noReadingNode), above[out - first]});
    for (const std::uint32_t in : unneeded)
        changes.push_back(
            {QuizMistake::ParenthesesAdded, writingWith(reading, node, noReadingNode, in), above[in - first]});
    // A moved pair is recorded at the operator above the pair left out, not the one above the pair
    // added.
    for (const std::uint32_t out : needed)
        for (const std::uint32_t in : unneeded)
            changes.push_back({QuizMistake::ParenthesesMoved, writingWith(reading, node, out, in), above[out - first]});
    return changes;
}
