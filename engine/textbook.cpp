/*
 * Converts infix to postfix by the classic operator-stack method, in which equal priorities pop
 * and parentheses must match. One template, run, serves both entry points: textbookInfix keeps
 * only the result, while traceTextbook also records a step per character and a last one for the
 * end or the problem. Steps hold sizes, not copies, and the views cut their text out of the single
 * written string.
 */
#include "engine/textbook.h"

#include "engine/conversion_rules.h"

#include <algorithm>

namespace {

using conversion_rules::CharClass;
using conversion_rules::classify;

struct StackEntry {
    char16_t symbol;
    std::size_t position; // where it was read, to name a "(" left open
};

// Has the same step signature as StepRecorder, so run can call either without a test.
struct NoRecorder {
    void step(TextbookAction, std::size_t, char16_t, std::size_t, std::size_t) {}
};

class StepRecorder {
public:
    explicit StepRecorder(std::vector<TextbookStep> &into) : steps(into) {}

    void step(TextbookAction action, std::size_t position, char16_t ch, std::size_t outputSize, std::size_t stackSize)
    {
        // The narrowing casts lose nothing, because run refuses texts above maxInputLength before
        // it records positions or sizes from them.
        steps.push_back({action, ch, static_cast<std::uint32_t>(position), static_cast<std::uint32_t>(outputSize),
                         static_cast<std::uint32_t>(stackSize)});
    }

private:
    // Refers to the caller's vector, which has to outlive the recorder.
    std::vector<TextbookStep> &steps;
};

// Writes the output into `written`, which keeps what was written when a
// problem stops the method; the result's output is set only on success.
template <class Recorder> TextbookResult run(std::u16string_view text, std::u16string &written, Recorder &recorder)
{
    TextbookResult result;
    std::vector<StackEntry> stack;
    // The culprit is the character at fault, the position is where the problem was noticed. For
    // "(1" they are 0 and 2.
    auto stop = [&](TextbookProblem problem, std::size_t culprit, std::size_t position, char16_t ch) {
        result.problem = problem;
        result.problemPosition = culprit;
        recorder.step(TextbookAction::Problem, position, ch, written.size(), stack.size());
        return result;
    };
    if (text.size() > maxInputLength)
        return stop(TextbookProblem::InputTooLong, 0, 0, text.front());

    // The five binary operators bind as this program stores them: "+ -" at
    // 1, "* / %" at 2.
    auto bindsAtLeast = [](char16_t symbol, std::int16_t strength) {
        return symbol != u'(' && classify(symbol).storedPriority >= strength;
    };
    written.reserve(text.size());
    for (std::size_t position = 0; position < text.size(); ++position) {
        const char16_t ch = text[position];
        const conversion_rules::CharInfo info = classify(ch);
        TextbookAction action = TextbookAction::OperatorPushed;
        if (info.charClass == CharClass::Operand) {
            written.push_back(ch);
            action = TextbookAction::OperandCopied;
        } else if (info.charClass == CharClass::Invalid) {
            return stop(TextbookProblem::InvalidCharacter, position, position, ch);
        } else if (ch == u')') {
            // Writes the operators inside the pair; the "(" itself is removed below without being
            // written.
            while (!stack.empty() && stack.back().symbol != u'(') {
                written.push_back(stack.back().symbol);
                stack.pop_back();
            }
            if (stack.empty())
                return stop(TextbookProblem::UnmatchedParenthesis, position, position, ch);
            stack.pop_back();
            action = TextbookAction::ParenClosed;
        } else {
            if (ch != u'(') {
                // Popping on equal priority groups to the left: in "1-2-3" the second "-" first
                // writes the earlier one, giving "12-3-". A "(" skips this and is stacked at once.
                while (!stack.empty() && bindsAtLeast(stack.back().symbol, info.storedPriority)) {
                    written.push_back(stack.back().symbol);
                    stack.pop_back();
                }
            }
            stack.push_back({ch, position});
        }
        // Recorded only after all pops and the push, so the sizes describe the state the character
        // leaves behind.
        recorder.step(action, position, ch, written.size(), stack.size());
    }

    // Searched from the top, so "((1" reports the inner "(" at 1. This comes before the flush, so
    // pending operators are not written when a "(" is open.
    const auto open = std::find_if(stack.rbegin(), stack.rend(), [](const StackEntry &e) { return e.symbol == u'('; });
    if (open != stack.rend())
        return stop(TextbookProblem::UnmatchedParenthesis, open->position, text.size(), 0);
    for (auto entry = stack.rbegin(); entry != stack.rend(); ++entry)
        written.push_back(entry->symbol);
    stack.clear();
    recorder.step(TextbookAction::Flush, text.size(), 0, written.size(), 0);
    // A copy, since the trace keeps written for its step views.
    result.output = written;
    return result;
}

} // namespace

TextbookResult textbookInfix(std::u16string_view text)
{
    std::u16string written;
    NoRecorder recorder;
    return run(text, written, recorder);
}

TextbookTrace traceTextbook(std::u16string_view text)
{
    TextbookTrace trace;
    // One more than the characters, for the step at the end of the text.
    trace.steps.reserve(std::min(text.size(), maxInputLength) + 1);
    StepRecorder recorder(trace.steps);
    trace.result = run(text, trace.written, recorder);
    return trace;
}

// A prefix is enough because written only ever grows. The view points into this trace and must not
// outlive it.
std::u16string_view TextbookTrace::outputAfter(std::size_t step) const
{
    return std::u16string_view(written).substr(0, steps[step].outputSize);
}

std::u16string_view TextbookTrace::appendedAt(std::size_t step) const
{
    // "1+2*3" has output sizes 1, 1, 2, 2, 3, 5, so the last step appended two characters from
    // offset 3, "*+".
    const std::size_t before = step == 0 ? 0 : steps[step - 1].outputSize;
    return std::u16string_view(written).substr(before, steps[step].outputSize - before);
}
