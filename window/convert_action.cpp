#include "window/convert_action.h"

#include "engine/comparison.h"
#include "engine/trace.h"
#include "window/announcement.h"

ConvertOutcome convertAction(std::u16string_view input)
{
    // The traced conversion returns exactly convertInfix's result, and the
    // steps that explain it.
    const ConversionTrace trace = traceInfix(input);
    const ConversionResult &result = trace.result;
    ConvertOutcome outcome;
    outcome.output = result.output;
    outcome.inputCleared = result.invalidSeen;
    // A conversion that stopped early says why, even after an invalid
    // character: the output shown is not the whole answer.
    switch (result.failure) {
    case ConversionFailure::StackFull: outcome.message = stackFullMessage; break;
    case ConversionFailure::InputTooLong: outcome.message = inputTooLongMessage; break;
    case ConversionFailure::None:
        if (result.invalidSeen)
            outcome.message = invalidInputMessage;
        break;
    }
    outcome.steps = explainSteps(trace, compareWithTextbook(input, trace));
    outcome.reason = explainMessage(trace);
    outcome.converted = input;
    outcome.announcement = conversionAnnouncement(outcome.output, outcome.message, outcome.reason.plainText);
    return outcome;
}
