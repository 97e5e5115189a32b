/*
 * Walks the program's recorded steps beside a fresh textbook trace until the appended output or
 * the stacks first differ, or either method stops. That one step alone is turned into a rule, and
 * later steps are not looked at. Whatever the parting, the finished results are then compared and,
 * for texts of digits, evaluated.
 */
#include "engine/comparison.h"

#include "engine/characters.h"

#include <algorithm>
#include <vector>

using characters::isDigit;

namespace {

bool isLetter(char16_t c)
{
    return characters::isOperand(c) && !isDigit(c);
}

// The rule behind the first step where the states differ. Before it both
// stacks hold the same entries, strictly rising in priority above each "(",
// so only these actions of the program can be the first to differ.
PartingRule ruleAt(const ConversionStep &program, const TextbookStep &textbook, TextbookProblem problem,
                   ConversionFailure failure)
{
    // Tested first, because the program's own action at this step may be an ordinary one: it
    // stores or pops at a stray ")" and goes on.
    if (textbook.action == TextbookAction::Problem) {
        if (problem == TextbookProblem::InvalidCharacter)
            return PartingRule::InvalidCharacter;
        return textbook.character == u')' ? PartingRule::StrayCloseParen : PartingRule::FlushStopsAtBarrier;
    }
    if (program.action == StepAction::Failed && failure == ConversionFailure::StackFull)
        return PartingRule::StackFull;
    switch (program.action) {
    case StepAction::OperatorPushed: return PartingRule::EqualPriorityStays;
    case StepAction::CloseParenStoredAsBarrier: return PartingRule::CloseParenStored;
    case StepAction::PoppedToBarrierAndDiscardedOpenParen: return PartingRule::OpenParenDiscarded;
    default: return PartingRule::Unexplained;
    }
}

// Replays the textbook's stack step by step from what each step recorded.
class TextbookStack {
public:
    void apply(const TextbookStep &step)
    {
        // stackSize is the size after the step, so this cut drops what was popped: "+*" meeting
        // "-" ends at size 1, is cut to 0, then takes "-".
        entries.resize(step.stackSize - (step.pushed() ? 1 : 0));
        if (step.pushed())
            entries.push_back(step.character);
    }

    // The program's stack holds the bottom entry "#" besides.
    bool matches(std::u16string_view programStack) const
    {
        return programStack.size() == entries.size() + 1 &&
               std::equal(entries.begin(), entries.end(), programStack.begin() + 1);
    }

private:
    std::vector<char16_t> entries;
};

std::optional<Evaluation> valueOf(bool numeric, bool finished, std::u16string_view postfix)
{
    if (!numeric || !finished)
        return std::nullopt;
    return evaluatePostfix(postfix);
}

} // namespace

MethodComparison compareWithTextbook(std::u16string_view text, const ConversionTrace &program)
{
    MethodComparison c;
    c.textbook = traceTextbook(text);
    const ConversionResult &ours = program.result;
    const TextbookResult &theirs = c.textbook.result;
    if (ours.failure == ConversionFailure::InputTooLong)
        return c;

    TextbookStack stack;
    const std::size_t steps = std::min(program.steps.size(), c.textbook.steps.size());
    for (std::size_t i = 0; i < steps; ++i) {
        const ConversionStep &p = program.steps[i];
        const TextbookStep &t = c.textbook.steps[i];
        stack.apply(t);
        // A stop parts the methods even where output and stacks still agree, as at an invalid
        // first character, which appends nothing and moves neither stack.
        const bool stopped = t.action == TextbookAction::Problem || p.action == StepAction::Failed;
        if (stopped || p.appended() != c.textbook.appendedAt(i) || !stack.matches(p.stack())) {
            c.rule = ruleAt(p, t, theirs.problem, ours.failure);
            c.partingStep = i;
            break;
        }
    }

    // The program reads on past an invalid character, so failure alone would let its emptied
    // output count as finished.
    const bool programFinished = ours.failure == ConversionFailure::None && !ours.invalidSeen;
    const bool textbookFinished = theirs.problem == TextbookProblem::None;
    // A parting does not rule this out: "(a)" parts at the ")", yet both methods write "a".
    c.sameResult = programFinished && textbookFinished && ours.output == theirs.output;

    // none_of also holds for a text without operands, so a digit is required besides.
    const bool hasDigit = std::any_of(text.begin(), text.end(), isDigit);
    const bool numeric = hasDigit && std::none_of(text.begin(), text.end(), isLetter);
    c.programValue = valueOf(numeric, programFinished, ours.output);
    c.textbookValue = valueOf(numeric, textbookFinished, theirs.output);
    return c;
}
