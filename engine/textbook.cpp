/*
 * Runs the textbook conversion one character at a time, either for its result alone or with a step
 * recorded for each character. Both entry points share one loop, templated on the recorder, so a
 * trace cannot drift from the plain result. The loop leaves the conversion rules to TextbookState
 * and reports sizes after each step; the trace later turns those sizes into views of the one
 * written text.
 */
#include "engine/textbook.h"

#include "engine/method_state.h"

#include <algorithm>

namespace {

// Takes the same call as StepRecorder and ignores it, so the loop needs no test for whether steps
// are wanted.
struct NoRecorder {
    void step(TextbookAction, std::size_t, char16_t, std::size_t, std::size_t) {}
};

class StepRecorder {
public:
    explicit StepRecorder(std::vector<TextbookStep> &into) : steps(into) {}

    void step(TextbookAction action, std::size_t position, char16_t ch, std::size_t outputSize, std::size_t stackSize)
    {
        // The narrowing loses nothing, since run turns away texts over maxInputLength before
        // recording any larger position or size.
        steps.push_back({action, ch, static_cast<std::uint32_t>(position), static_cast<std::uint32_t>(outputSize),
                         static_cast<std::uint32_t>(stackSize)});
    }

private:
    // Refers to the caller's vector, which must outlive the recorder.
    std::vector<TextbookStep> &steps;
};

// Writes the output into `written`, which keeps what was written when a
// problem stops the method; the result's output is set only on success.
template <class Recorder> TextbookResult run(std::u16string_view text, std::u16string &written, Recorder &recorder)
{
    TextbookResult result;
    if (text.size() > maxInputLength) {
        result.problem = TextbookProblem::InputTooLong;
        // A text over the limit has a first character, so front() is valid; `written` stays empty,
        // matching the recorded output size of 0.
        recorder.step(TextbookAction::Problem, 0, text.front(), 0, 0);
        return result;
    }
    TextbookState state;
    state.reserve(text.size());
    // The step holds where reading stood, the result where the fault lies: "(a" stops at position
    // 2 but reports the "(" at 0. Sizes are recorded before the output is taken out of the state.
    const auto stopped = [&](std::size_t position, char16_t ch) {
        result.problem = state.problem();
        result.problemPosition = state.problemPosition();
        recorder.step(TextbookAction::Problem, position, ch, state.output().size(), state.stack().size());
        written = state.takeOutput();
        return result;
    };
    for (std::size_t position = 0; position < text.size(); ++position) {
        const char16_t ch = text[position];
        const TextbookAction action = state.step(ch);
        if (action == TextbookAction::Problem)
            return stopped(position, ch);
        recorder.step(action, position, ch, state.output().size(), state.stack().size());
    }
    // A "(" still open shows only here, after the last character, so the step gets the text's
    // length and character 0.
    if (state.finish() == TextbookAction::Problem)
        return stopped(text.size(), 0);
    recorder.step(TextbookAction::Flush, text.size(), 0, state.output().size(), 0);
    written = state.takeOutput();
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
    // One step for each character plus the flush or the problem; the minimum keeps an overlong
    // text, which records a single step, from reserving for its full length.
    trace.steps.reserve(std::min(text.size(), maxInputLength) + 1);
    StepRecorder recorder(trace.steps);
    trace.result = run(text, trace.written, recorder);
    return trace;
}

std::u16string_view TextbookTrace::outputAfter(std::size_t step) const
{
    // A view into `written`, valid only while the trace lives and that string is unchanged; `step`
    // must index a recorded step.
    return std::u16string_view(written).substr(0, steps[step].outputSize);
}

std::u16string_view TextbookTrace::appendedAt(std::size_t step) const
{
    // What a step added lies between the previous size and its own. For "a+b" the sizes are 1, 1,
    // 2, 3, so the "+" step gives nothing and the flush gives "+".
    const std::size_t before = step == 0 ? 0 : steps[step - 1].outputSize;
    return std::u16string_view(written).substr(before, steps[step].outputSize - before);
}
