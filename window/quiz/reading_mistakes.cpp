#include "window/quiz/reading_mistakes.h"

#include "engine/characters.h"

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
    std::u16string out;
    std::vector<std::pair<std::uint32_t, bool>> todo{{reading.whole(), false}};
    while (!todo.empty()) {
        const auto [node, expanded] = todo.back();
        todo.pop_back();
        if (reading.nodes[node].operand || expanded) {
            out += reading.nodes[node].symbol;
            continue;
        }
        todo.push_back({node, true});
        todo.push_back({reading.leftOf(node), false});
        todo.push_back({reading.rightOf(node), false});
    }
    return out;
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
