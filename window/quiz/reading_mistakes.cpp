/*
 * Produces the wrong answers a learner gets by misreading a postfix form, and the stack contents
 * and writings they are compared with. Most functions work on a PostfixReading, where a node's
 * index is also its character's position in the form and an operator comes after both its
 * operands. Functions that return an optional give none when there is nothing valid to show, and
 * callers are expected to pass that on. The parenthesis functions work on infix text instead, and
 * pairNeededBy ties such a text back to an operator in the reading.
 */
#include "window/quiz/reading_mistakes.h"

#include "engine/characters.h"
#include "window/explain/reading_words.h"
#include "window/u16text.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

// Evaluates with a stack of values, giving each operator its operands in reverse. For "93-2-" it
// takes 3-9 = -6 and then 2-(-6) = 8, where the proper value is 4.
Evaluation swappedValue(std::u16string_view form)
{
    std::vector<std::int64_t> values;
    for (const char16_t c : form) {
        if (characters::isDigit(c)) {
            values.push_back(c - u'0');
            continue;
        }
        // Any character that is not a digit is taken as an operator and needs two values.
        if (values.size() < 2)
            return {0, EvaluationProblem::MissingOperand};
        // The popped value goes in as the left operand. The one beneath stays on the stack as the
        // right operand until the result overwrites it.
        const std::int64_t first = values.back();
        values.pop_back();
        const Evaluation e = applyOperator(c, first, values.back());
        if (e.problem != EvaluationProblem::None)
            return e;
        values.back() = e.value;
    }
    // Anything but a single value at the end is reported as left over, an empty form included.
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

std::u16string mirrored(const PostfixReading &reading, std::uint32_t node)
{
    // Walks the tree with its own list instead of recursion, so a deeply nested form does not use
    // up the call stack. "ab-c*" comes out as "cba-*".
    std::u16string out;
    std::vector<std::pair<std::uint32_t, bool>> todo{{node, false}};
    while (!todo.empty()) {
        const auto [at, expanded] = todo.back();
        todo.pop_back();
        if (reading.nodes[at].operand || expanded) {
            out += reading.nodes[at].symbol;
            continue;
        }
        // The list is taken from its end: the right operand pushed last is written first, then the
        // left, and the operator once both are done.
        todo.push_back({at, true});
        todo.push_back({reading.leftOf(at), false});
        todo.push_back({reading.rightOf(at), false});
    }
    return out;
}

std::u16string swappedAt(std::u16string_view form, const PostfixReading &reading, std::uint32_t node)
{
    // An entry's part of the form ends at its node and is as long as the
    // entry's operators and operands: the right operand's part just before
    // the operator, the left operand's before that.
    const auto partOf = [&](std::uint32_t at) {
        // Going down the left operands ends at the first character of the part. In "ab-c*" the
        // part of "-" starts at 0 and has length 3.
        std::uint32_t first = at;
        while (!reading.nodes[first].operand)
            first = reading.leftOf(first);
        return std::pair<std::size_t, std::size_t>(first, at + 1 - first);
    };
    const auto [leftFrom, leftLength] = partOf(reading.leftOf(node));
    const auto [rightFrom, rightLength] = partOf(reading.rightOf(node));
    std::u16string out(form);
    // The two parts lie side by side, so one replacement covers both and the rest of the form
    // keeps its positions. Swapping at "*" in "ab-c*" gives "cab-*". `node` must be an operator.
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
    // The links run from the top of the stack downwards, so the entries are collected top first
    // and reversed at the end.
    for (std::uint32_t node = reading.topAfter(index); node != noReadingNode; node = reading.nodes[node].below) {
        if (reading.numeric) {
            // One entry without a proper value makes the whole stack unusable as an answer.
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
    // An empty stack has nothing to write, so it gives none just like a failed reading.
    if (!entries || entries->empty())
        return std::nullopt;
    return entriesJoined(*entries);
}

namespace {

// The ")" that closes the "(" at `open`.
std::size_t closing(std::u16string_view writing, std::size_t open)
{
    // `open` must be at a "(", which lifts the depth to 1 before any ")" can lower it. In
    // "(a-(b+c))*d", starting at 0, the inner pair is passed over and the result is 8.
    std::size_t depth = 0, close = open;
    for (; close < writing.size(); ++close) {
        depth += writing[close] == u'(' ? 1 : 0;
        depth -= writing[close] == u')' ? 1 : 0;
        if (depth == 0)
            break;
    }
    return close;
}

} // namespace

std::optional<std::u16string> withoutFirstPair(std::u16string writing)
{
    const std::size_t open = writing.find(u'(');
    if (open == std::u16string::npos)
        return std::nullopt;
    const std::size_t close = closing(writing, open);
    // The later character goes first; erasing "(" before it would shift the ")" one place to the
    // left. "a-(b-c)" becomes "a-b-c".
    writing.erase(close, 1);
    writing.erase(open, 1);
    return writing;
}

std::vector<std::u16string> eachPairLeftOut(const std::u16string &writing, std::size_t most)
{
    std::vector<std::u16string> fewer;
    for (std::size_t open = writing.find(u'('); open != std::u16string::npos && fewer.size() < most;
         open = writing.find(u'(', open + 1)) {
        // Each result starts from the full writing, so exactly one pair is missing: "(a+b)*(c-d)"
        // gives "a+b*(c-d)" and "(a+b)*c-d".
        const std::size_t close = closing(writing, open);
        std::u16string without = writing;
        without.erase(close, 1);
        without.erase(open, 1);
        fewer.push_back(std::move(without));
    }
    return fewer;
}

std::optional<std::uint32_t> pairNeededBy(const PostfixReading &reading, std::uint32_t entry,
                                          std::u16string_view writing, std::u16string_view fewer)
{
    // The pair opens where the two writings first part; what it holds is
    // an entry's whole writing, of that length.
    std::size_t open = 0;
    // For "a-(b-c)" and "a-b-c" the texts part at 2, so the bracketed part is "b-c".
    while (open < fewer.size() && writing[open] == fewer[open])
        ++open;
    const std::size_t close = closing(writing, open);
    const std::u16string_view inside = writing.substr(open + 1, close - open - 1);
    std::uint32_t first = entry;
    while (!reading.nodes[first].operand)
        first = reading.leftOf(first);
    // The entries from `first` up to `entry` are the ones `entry` is built from. `entry` itself is
    // left out, as the operator looked for must lie above the match.
    for (std::uint32_t node = first; node < entry; ++node) {
        // Comparing lengths first avoids building a writing for entries that cannot match.
        if (reading.nodes[node].length != inside.size() || infixWriting(reading, node) != inside)
            continue;
        // The operator above it: the entry read next when it is the right
        // operand, else the first whose left operand it is.
        for (std::uint32_t above = node + 1; above <= entry; ++above)
            if (!reading.nodes[above].operand && (reading.rightOf(above) == node || reading.leftOf(above) == node))
                return above;
    }
    return std::nullopt;
}
