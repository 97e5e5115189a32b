/*
 * Runs the conversion rules over a text while a recorder notes what each callback reports. The
 * step, flush and failure callbacks all go through one function that adds an entry and copies the
 * operator stack into it, so an entry stays true after the stack moves on.
 */
#include "engine/trace.h"

#include "engine/conversion_rules.h"

#include <algorithm>

namespace {

using conversion_rules::OperatorStack;
using conversion_rules::OutputCursor;

class StepRecorder {
public:
    explicit StepRecorder(std::vector<ConversionStep> &into) : steps(into) {}

    void step(std::size_t position, char16_t ch, StepAction action, const OperatorStack &stack,
              const OutputCursor &output, std::size_t outputBefore)
    {
        ConversionStep &s = record(action, position, ch, stack);
        // An invalid character empties the output, so outputBefore no longer marks a place in it;
        // appendedSize keeps its default of 0.
        if (action != StepAction::InvalidCharacter)
            setAppended(s, output.since(outputBefore));
    }

    void flushed(std::size_t textLength, const OperatorStack &stack, const OutputCursor &output,
                 std::size_t outputBefore)
    {
        ConversionStep &s = record(StepAction::Flush, textLength, 0, stack);
        setAppended(s, output.since(outputBefore));
    }

    // The failure's kind is ignored here because the result of the run carries it.
    void failed(ConversionFailure, std::size_t position, char16_t ch, const OperatorStack &stack)
    {
        record(StepAction::Failed, position, ch, stack);
    }

private:
    ConversionStep &record(StepAction action, std::size_t position, char16_t ch, const OperatorStack &stack)
    {
        ConversionStep &s = steps.emplace_back();
        s.action = action;
        s.position = position;
        s.character = ch;
        const std::u16string_view symbols = stack.symbols();
        s.stackSize = static_cast<std::uint8_t>(symbols.size());
        std::copy(symbols.begin(), symbols.end(), s.stackSymbols.begin());
        return s;
    }

    // The copy has no bounds check: appended must fit in operatorStackSize - 1 characters.
    static void setAppended(ConversionStep &s, std::u16string_view appended)
    {
        s.appendedSize = static_cast<std::uint8_t>(appended.size());
        std::copy(appended.begin(), appended.end(), s.appendedSymbols.begin());
    }

    std::vector<ConversionStep> &steps;
};

} // namespace

ConversionTrace traceInfix(std::u16string_view text)
{
    ConversionTrace trace;
    // The extra entry is for the flush or failure: "a+b" reserves 4. The cap keeps an overlong
    // text from reserving memory in step with its length.
    trace.steps.reserve(std::min(text.size(), maxInputLength) + 1);
    StepRecorder recorder(trace.steps);
    trace.result = conversion_rules::run(text, recorder);
    return trace;
}
