#include "window/quiz/reading_mistakes.h"

#include "engine/characters.h"
#include "window/explain/reading_words.h"
#include "window/u16text.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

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
        const std::int64_t first = values.back();
        values.pop_back();
        const Evaluation e = applyOperator(c, first, values.back());
        if (e.problem != EvaluationProblem::None)
            return e;
        values.back() = e.value;
    }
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
    std::u16string out;
    std::vector<std::pair<std::uint32_t, bool>> todo{{node, false}};
    while (!todo.empty()) {
        const auto [at, expanded] = todo.back();
        todo.pop_back();
        if (reading.nodes[at].operand || expanded) {
            out += reading.nodes[at].symbol;
            continue;
        }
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
        std::uint32_t first = at;
        while (!reading.nodes[first].operand)
            first = reading.leftOf(first);
        return std::pair<std::size_t, std::size_t>(first, at + 1 - first);
    };
    const auto [leftFrom, leftLength] = partOf(reading.leftOf(node));
    const auto [rightFrom, rightLength] = partOf(reading.rightOf(node));
    std::u16string out(form);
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
    if (!entries || entries->empty())
        return std::nullopt;
    return entriesJoined(*entries);
}

std::optional<std::u16string> withoutFirstPair(std::u16string writing)
{
    const std::size_t open = writing.find(u'(');
    if (open == std::u16string::npos)
        return std::nullopt;
    std::size_t depth = 0, close = open;
    for (; close < writing.size(); ++close) {
        depth += writing[close] == u'(' ? 1 : 0;
        depth -= writing[close] == u')' ? 1 : 0;
        if (depth == 0)
            break;
    }
    writing.erase(close, 1);
    writing.erase(open, 1);
    return writing;
}
