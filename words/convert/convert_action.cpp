/*
 * Turns an input text into all that a press shows, explains and has spoken. convertAction does it
 * in one call from one traced conversion; convertShown and explainConversion split the same work,
 * so the output need not wait for its explanation. Both routes go through shownFrom and
 * explainedFrom, which keeps their results alike.
 */
#include "words/convert/convert_action.h"

#include "engine/comparison.h"
#include "engine/convert.h"
#include "engine/trace.h"
#include "words/announcement.h"
#include "words/explain/menu_hint.h"

namespace {

ConvertShown shownFrom(const ConversionResult &result)
{
    ConvertShown shown;
    shown.output = result.output;
    // Set whatever the failure, so a text with an invalid character is cleared even when the
    // message names a full stack.
    shown.inputCleared = result.invalidSeen;
    // A conversion that stopped early says why, even after an invalid
    // character: the output shown is not the whole answer.
    switch (result.failure) {
    case ConversionFailure::StackFull: shown.message = stackFullMessage; break;
    case ConversionFailure::InputTooLong: shown.message = inputTooLongMessage; break;
    case ConversionFailure::None:
        if (result.invalidSeen)
            shown.message = invalidInputMessage;
        break;
    }
    return shown;
}

ConvertExplained explainedFrom(std::u16string_view input, const ConversionTrace &trace, const ConvertShown &shown,
                               PointerKind pointer)
{
    ConvertExplained explained;
    // TH's menu named last, where the learner reads the steps.
    explained.steps = withMenuHint(explainSteps(trace, compareWithTextbook(input, trace)), pointer);
    explained.reason = explainMessage(trace);
    // Reads the reason set just above, so the order of these two matters.
    explained.announcement = conversionAnnouncement(shown.output, shown.message, explained.reason.plainText);
    return explained;
}

} // namespace

ConvertOutcome convertAction(std::u16string_view input, PointerKind pointer)
{
    // The traced conversion returns exactly convertInfix's result, and the
    // steps that explain it.
    const ConversionTrace trace = traceInfix(input);
    ConvertShown shown = shownFrom(trace.result);
    // Must come before the moves below, which take away the output and message it reads for the
    // announcement.
    ConvertExplained explained = explainedFrom(input, trace, shown, pointer);
    ConvertOutcome outcome;
    outcome.output = std::move(shown.output);
    outcome.message = std::move(shown.message);
    outcome.inputCleared = shown.inputCleared;
    outcome.steps = std::move(explained.steps);
    outcome.reason = std::move(explained.reason);
    outcome.converted = input;
    outcome.announcement = std::move(explained.announcement);
    return outcome;
}

ConvertShown convertShown(std::u16string_view input)
{
    return shownFrom(convertInfix(input));
}

ConvertExplained explainConversion(std::u16string_view input, PointerKind pointer)
{
    // Converts afresh, keeping nothing from convertShown: the two parts match only if both are
    // given the same text.
    const ConversionTrace trace = traceInfix(input);
    return explainedFrom(input, trace, shownFrom(trace.result), pointer);
}

Explanation explainBeforeConverting(PointerKind pointer)
{
    return withMenuHint({}, pointer);
}

Screen<Form1Control> form1Screen(std::u16string_view output, std::u16string_view message, bool veiled)
{
    Screen<Form1Control> screen;
    for (ControlState &control : screen.controls)
        control.shown = true;
    // A veiled TH stays a shown control; only its text is withheld.
    screen[Form1Control::TH].text = veiled ? std::u16string() : std::u16string(output);
    screen[Form1Control::message].text = std::u16string(message);
    return screen;
}
