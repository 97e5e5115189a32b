// Feeds arbitrary UTF-16 code units to convertInfix, and to traceInfix
// beside it, then to the textbook method, the comparison of the two, the
// evaluation of each postfix form and its reading back, and checks what
// must hold for every text, whatever it holds.

#include "engine/comparison.h"
#include "engine/convert.h"
#include "engine/evaluate.h"
#include "engine/postfix_reading.h"
#include "engine/textbook.h"
#include "engine/trace.h"
#include "fuzz/fuzz_text.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool isOperand(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

bool isOperator(char16_t c)
{
    return std::u16string_view(u"()-+*/%").find(c) != std::u16string_view::npos;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The textbook method writes nothing the text does not hold, and no
// parenthesis; every parting is one the rules explain; and any text, the
// input itself included, evaluates without a crash.
void checkTextbook(std::u16string_view text, const ConversionTrace &trace)
{
    const TextbookResult t = textbookInfix(text);
    check(t.problem != TextbookProblem::None || t.output.size() <= text.size());
    check(t.problem == TextbookProblem::None || t.output.empty());
    for (char16_t c : t.output)
        check(c != u'(' && c != u')' && text.find(c) != std::u16string_view::npos);
    evaluatePostfix(text);
    evaluatePostfix(t.output);

    const MethodComparison comparison = compareWithTextbook(text, trace);
    check(comparison.rule != PartingRule::Unexplained);
    check(comparison.textbook.result.output == t.output && comparison.textbook.result.problem == t.problem);
    check(comparison.rule != PartingRule::None || comparison.sameResult || text.size() > maxInputLength);
}

// A form read back: every character up to a stop pushes one entry; a
// whole form's writing, converted by the textbook method, gives the form
// back, and its value is the evaluation's.
void checkReading(std::u16string_view form)
{
    const PostfixReading reading = readPostfix(form);
    check(reading.charactersRead() ==
          (reading.outcome == ReadingOutcome::MissingOperand ? reading.stoppedAt : form.size()));
    if (reading.outcome != ReadingOutcome::Whole)
        return;
    const std::uint32_t whole = reading.whole();
    const std::u16string written = infixWriting(reading, whole);
    check(written.size() == reading.nodes[whole].length);
    if (written.size() <= maxInputLength && std::u16string_view(form).find_first_of(u"()") == std::u16string_view::npos)
        check(textbookInfix(written).output == form);
    if (reading.numeric) {
        const Evaluation e = evaluatePostfix(form);
        check(e.problem == reading.values[whole].problem &&
              (e.problem != EvaluationProblem::None || e.value == reading.values[whole].value));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::u16string text = fuzzText(data, size);

    const ConversionResult r = convertInfix(text);

    // The traced run applies the same rules and must end the same way.
    const ConversionTrace trace = traceInfix(text);
    check(trace.result.output == r.output && trace.result.invalidSeen == r.invalidSeen &&
          trace.result.failure == r.failure);
    check(!trace.steps.empty() && trace.steps.size() <= text.size() + 1);
    checkTextbook(text, trace);
    checkReading(r.output);
    checkReading(textbookInfix(text).output);

    check((r.failure == ConversionFailure::InputTooLong) == (text.size() > maxInputLength));
    if (r.failure == ConversionFailure::InputTooLong) {
        check(r.output.empty() && !r.invalidSeen);
        return 0;
    }
    check(r.output.size() <= text.size());
    for (char16_t c : r.output)
        check((isOperand(c) || (isOperator(c) && c != u'(')) && text.find(c) != std::u16string::npos);

    bool anyInvalid = false;
    std::u16string operandsIn, operandsOut;
    for (char16_t c : text) {
        anyInvalid = anyInvalid || !(isOperand(c) || isOperator(c));
        if (isOperand(c))
            operandsIn.push_back(c);
    }
    if (r.failure == ConversionFailure::None)
        check(r.invalidSeen == anyInvalid);
    if (r.failure == ConversionFailure::None && !anyInvalid) {
        for (char16_t c : r.output)
            if (isOperand(c))
                operandsOut.push_back(c);
        check(operandsOut == operandsIn);
    }
    return 0;
}
