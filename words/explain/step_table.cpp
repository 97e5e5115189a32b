/*
 * Builds the five-cell rows of both step tables by replaying recorded traces; nothing is converted
 * again. A row shows the state after its step, so programStepRows carries the output along and
 * textbookStepRows the stack, and the single-row builders turn that state into cells. Each method
 * has its own function that picks the sentence for a step's action, while the sentences for
 * invalid characters and for text that is too long are shared by both.
 */
#include "words/explain/step_table.h"

#include "words/explain/character_display.h"
#include "words/explain/invalid_character.h"
#include "words/u16text.h"

namespace {

constexpr std::u16string_view endOfText = u"（结束）";

std::u16string programAction(const ConversionStep &step, ConversionFailure failure)
{
    // “)” gets no “入栈” ending here, because the step that does store it has a sentence of its own
    // below. A popping step for “+” therefore ends in “，“+”入栈”, and one for “)” ends with the
    // popping.
    const std::u16string pushed = step.character == u')' ? std::u16string() : u"，" + quoted(step.character) + u"入栈";
    switch (step.action) {
    case StepAction::OperandCopied: return u"操作数，直接输出";
    case StepAction::OperatorPushed:
        if (step.character == u'(')
            return u"“(”入栈，优先级记为 0，挡住其下的运算符";
        return u"优先级不低于栈顶" + pushed;
    case StepAction::CloseParenStoredAsBarrier: return u"栈顶优先级为 0，“)”入栈，挡住其下的运算符";
    case StepAction::PoppedToBarrier: return u"优先级低于栈顶：出栈到优先级为 0 的项为止" + pushed;
    case StepAction::PoppedToBarrierAndDiscardedOpenParen:
        return u"优先级低于栈顶：出栈到优先级为 0 的项为止，弃去“(”" + pushed;
    case StepAction::InvalidCharacter: return invalidCharacterReason(step.character) + u"，清空输出";
    case StepAction::Flush: return u"读完：出栈到优先级为 0 的项为止";
    case StepAction::Failed: return failureReason(failure) + u"，转换停止";
    }
    return {};
}

// The textbook names the operators it pops before each push.
std::u16string textbookAction(const TextbookStep &step, TextbookProblem problem, std::u16string_view popped)
{
    switch (step.action) {
    case TextbookAction::OperandCopied: return u"操作数，直接输出";
    case TextbookAction::OperatorPushed: {
        // What a push step appended to the output is what it popped, in popping order. Reading “+”
        // after a*b gives “*”出栈，“+”入栈; with nothing popped, only the push is named.
        std::u16string action;
        for (char16_t c : popped)
            action += quoted(c);
        if (!action.empty())
            action += u"出栈，";
        return action + quoted(step.character) + u"入栈";
    }
    case TextbookAction::ParenClosed: return u"“)”：出栈到“(”，弃去这对括号";
    case TextbookAction::Flush: return u"读完：全部出栈";
    case TextbookAction::Problem:
        switch (problem) {
        case TextbookProblem::None: break;
        case TextbookProblem::UnmatchedParenthesis: return u"括号不配对";
        case TextbookProblem::InvalidCharacter: return invalidCharacterReason(step.character);
        case TextbookProblem::InputTooLong: return failureReason(ConversionFailure::InputTooLong);
        }
    }
    return {};
}

// The textbook's last step reads nothing when it flushes, or when it finds
// a "(" left open at the end.
bool readsNothing(const TextbookStep &step, TextbookProblem problem)
{
    // An unmatched “)” was read, so its row shows it. With another character in the step the
    // problem arose at the end of the text, as in “(a”.
    return step.action == TextbookAction::Flush ||
           (step.action == TextbookAction::Problem && problem == TextbookProblem::UnmatchedParenthesis &&
            step.character != u')');
}

} // namespace

std::u16string failureReason(ConversionFailure failure)
{
    // Both limits are worked out from the engine's constants, so the sentences follow when those
    // change.
    switch (failure) {
    case ConversionFailure::None: break;
    case ConversionFailure::StackFull:
        return u"运算符栈已满：最多只能有 " + decimal(operatorStackSize - 1) + u" 个未处理的运算符和括号";
    case ConversionFailure::InputTooLong:
        return u"输入过长：最多 " + decimal(static_cast<std::int64_t>(maxInputLength)) + u" 个字符";
    }
    return {};
}

std::u16string lastCharacters(std::u16string_view text)
{
    if (text.size() <= cellCharacters)
        return std::u16string(text);
    // 40 characters pass unchanged; 41 become “…” and the last 40, so a cut cell is one character
    // longer than the limit.
    return u"…" + std::u16string(text.substr(text.size() - cellCharacters));
}

StepRow programStepRow(const ConversionTrace &trace, std::size_t index, std::u16string_view output)
{
    // The output passed in must already include this step's characters. For a step that emptied
    // it, the argument is ignored.
    const ConversionStep &step = trace.steps[index];
    return {decimal(static_cast<std::int64_t>(index + 1)),
            step.action == StepAction::Flush ? std::u16string(endOfText) : readableAlone(step.character),
            programAction(step, trace.result.failure), std::u16string(step.stack()),
            step.emptiedOutput() ? u"（清空）" : lastCharacters(output)};
}

StepRow textbookStepRow(const TextbookTrace &trace, std::size_t index, std::u16string_view stack)
{
    // The caller supplies only the stack; the popped operators and the output are looked up in the
    // trace by index.
    const TextbookStep &step = trace.steps[index];
    const TextbookProblem problem = trace.result.problem;
    return {decimal(static_cast<std::int64_t>(index + 1)),
            readsNothing(step, problem) ? std::u16string(endOfText) : readableAlone(step.character),
            textbookAction(step, problem, trace.appendedAt(index)), lastCharacters(stack),
            lastCharacters(trace.outputAfter(index))};
}

std::vector<StepRow> programStepRows(const ConversionTrace &trace, std::optional<std::size_t> shownAtEachEnd)
{
    const auto &steps = trace.steps;
    const std::size_t count = steps.size();
    // With 3 at each end, seven steps are shown whole, since a gap row would hide just one step
    // and save no row. Eight become three rows, the gap and three rows, hiding two steps.
    const bool abridged = shownAtEachEnd && count > 2 * *shownAtEachEnd + 1;
    std::vector<StepRow> rows;
    rows.reserve(abridged ? 2 * *shownAtEachEnd + 1 : count);
    // Every step is replayed to know the output so far; only the shown ones
    // are written out.
    std::u16string output;
    for (std::size_t i = 0; i < count; ++i) {
        const ConversionStep &step = steps[i];
        // Clearing comes before appending, so that the step's own characters are added to the
        // emptied output.
        if (step.emptiedOutput())
            output.clear();
        output += step.appended();
        if (abridged && i >= *shownAtEachEnd && i < count - *shownAtEachEnd) {
            // Only the first hidden step writes the gap row; the others just update the output.
            if (i == *shownAtEachEnd)
                rows.push_back({u"…", {}, {}, {}, {}});
            continue;
        }
        rows.push_back(programStepRow(trace, i, output));
    }
    return rows;
}

std::vector<StepRow> textbookStepRows(const TextbookTrace &trace)
{
    std::vector<StepRow> rows;
    rows.reserve(trace.steps.size());
    // The stack is replayed from the sizes each step recorded.
    std::u16string stack = u"#";
    for (std::size_t i = 0; i < trace.steps.size(); ++i) {
        const TextbookStep &step = trace.steps[i];
        // stackSize leaves out “#” but counts a character just pushed, so this trims the stack to
        // what lies beneath that character. From “#+*”, reading “-” pops both and records size 1:
        // the length becomes 1+1-1 = 1, leaving “#”, and the push makes “#-”. Without the trim,
        // popped operators would stay in the cell.
        stack.resize(1 + step.stackSize - (step.pushed() ? 1 : 0));
        if (step.pushed())
            stack += step.character;
        rows.push_back(textbookStepRow(trace, i, stack));
    }
    return rows;
}
