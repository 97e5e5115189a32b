/*
 * Traces a text by both methods once, on construction, and answers every later query from those
 * stored traces. The program's trace records its stack as text, while the textbook's steps give
 * just a size and whether the character was pushed, so the textbook's stack has to be rebuilt or
 * counted step by step. Indexes passed in count from 0 and must lie within the chosen method's
 * steps.
 */
#include "words/quiz/quiz_traces.h"

#include "engine/textbook.h"
#include "words/explain/step_table.h"
#include "words/u16text.h"

#include <algorithm>
#include <cstdint>

// The comparison is made from the program's trace, so `program` must stay declared before
// `comparison` in the struct: members are initialised in that order.
QuizTraces::QuizTraces(std::u16string_view text)
    : program(traceInfix(text)), comparison(compareWithTextbook(text, program))
{
    programWhole = !program.result.invalidSeen && program.result.failure == ConversionFailure::None;
    textbookWhole = comparison.textbook.result.problem == TextbookProblem::None;
}

bool QuizTraces::whole(PracticeMethod method) const
{
    return method == PracticeMethod::Program ? programWhole : textbookWhole;
}

const std::u16string &QuizTraces::form(PracticeMethod method) const
{
    return method == PracticeMethod::Program ? program.result.output : comparison.textbook.result.output;
}

std::u16string QuizTraces::stackAfter(PracticeMethod method, std::optional<std::size_t> index) const
{
    if (!index)
        return u"#";
    if (method == PracticeMethod::Program)
        return std::u16string(program.steps[*index].stack());
    std::u16string stack = u"#";
    for (std::size_t at = 0; at <= *index; ++at) {
        const TextbookStep &s = comparison.textbook.steps[at];
        // stackSize counts the entries after the step without "#", a pushed character included. If
        // "+" empties "#+*" and is then pushed, stackSize is 1: the stack is cut to "#" and
        // becomes "#+".
        stack.resize(1 + s.stackSize - (s.pushed() ? 1 : 0));
        if (s.pushed())
            stack += s.character;
    }
    return stack;
}

std::pair<std::size_t, std::size_t> QuizTraces::most(PracticeMethod method, bool countOpen) const
{
    std::size_t best = 0, at = 0, opens = 0;
    const std::size_t steps =
        method == PracticeMethod::Program ? program.steps.size() : comparison.textbook.steps.size();
    for (std::size_t i = 0; i < steps; ++i) {
        std::size_t count = 0;
        if (method == PracticeMethod::Program) {
            const std::u16string_view stack = program.steps[i].stack();
            count = stack.size() - 1;
            if (!countOpen)
                count -= static_cast<std::size_t>(std::count(stack.begin(), stack.end(), u'('));
        } else {
            const TextbookStep &s = comparison.textbook.steps[i];
            // The textbook's "(" leave only by a ")" that closes them.
            if (s.character == u'(')
                ++opens;
            else if (s.action == TextbookAction::ParenClosed)
                --opens;
            // After "(a+" the size is 2 with one "(" open, so the count without brackets is 1.
            count = s.stackSize - (countOpen ? 0 : opens);
        }
        // Strictly greater, so a later tie does not move the step; with no entries at all the
        // result is {0, 0}.
        if (count > best) {
            best = count;
            at = i;
        }
    }
    return {best, at};
}

std::u16string QuizTraces::where(PracticeMethod method, std::size_t index) const
{
    StepRow row;
    if (method == PracticeMethod::Program) {
        std::size_t written = 0;
        // The output up to this step is the prefix as long as everything appended so far.
        for (std::size_t i = 0; i <= index; ++i)
            written += program.steps[i].appended().size();
        row = programStepRow(program, index, std::u16string_view(program.result.output).substr(0, written));
    } else {
        row = textbookStepRow(comparison.textbook, index, lastCharacters(stackAfter(method, index)));
    }
    return u"见第 " + decimal(static_cast<std::int64_t>(index + 1)) + u" 步：读入 " + row.read + u"，" + row.action +
           u"，栈 " + row.stack + u"，输出 " + row.output;
}

std::optional<std::size_t> QuizTraces::readingStep(PracticeMethod method, std::size_t index) const
{
    if (method == PracticeMethod::Textbook && !programWhole)
        return std::nullopt;
    // Both methods' forms are numbered after the program's steps: with 8 of them, the form's index
    // 2 is step 11.
    return program.steps.size() + index + 1;
}
