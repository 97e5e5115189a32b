/*
 * Puts a traced conversion into words, as rich and as plain text. explainSteps makes the table of
 * steps and sets lines beneath it: comparisonLines gives both outcomes, a verdict, where the
 * methods parted and how the forms read back, while input that is not compared gets the reading
 * line alone. explainMessage is a shorter path that says only why a message shows. A
 * MethodComparison must come from the trace it is passed with, since its parting step indexes that
 * trace's steps.
 */
#include "words/explain/explanation.h"

#include "words/explain/character_display.h"
#include "words/explain/invalid_character.h"
#include "words/explain/reading_words.h"
#include "words/u16text.h"

#include <utility>

namespace {

// Steps shown at each end of a long conversion, so the tooltip fits on
// screen.
constexpr std::size_t shownAtEachEnd = 8;

// A postfix form in the comparison, which also shows an empty one.
std::u16string postfixShown(std::u16string_view postfix)
{
    return postfix.empty() ? u"（空）" : lastCharacters(postfix);
}

std::u16string programOutcome(const ConversionResult &result)
{
    // Only a full stack needs a note: explainSteps asks for these lines only when
    // comparesWithTextbook holds, which rules out input that was too long.
    return postfixShown(result.output) +
           (result.failure == ConversionFailure::StackFull ? u"（栈已满，转换停止）" : std::u16string());
}

} // namespace

// The textbook trace must hold at least one step, because its last one is read whatever the
// outcome.
std::u16string textbookOutcome(const TextbookTrace &textbook)
{
    const TextbookResult &r = textbook.result;
    // The step that stopped the method read the culprit, except at the end,
    // where a "(" is left open.
    const char16_t read = textbook.steps.back().character;
    // Positions count from 0 and are shown from 1, so the character at position 0 is named the
    // 1st.
    const std::u16string where = decimal(static_cast<std::int64_t>(r.problemPosition + 1));
    switch (r.problem) {
    case TextbookProblem::None: return postfixShown(r.output);
    case TextbookProblem::UnmatchedParenthesis:
        return u"括号不配对（第 " + where + u" 个字符" + quoted(read == u')' ? u')' : u'(') + u"）";
    case TextbookProblem::InvalidCharacter:
        return u"第 " + where + u" 个字符" + quoted(read) + invalidCharacterReason(read);
    case TextbookProblem::InputTooLong: return failureReason(ConversionFailure::InputTooLong);
    }
    return {};
}

namespace {

std::u16string verdict(const MethodComparison &c)
{
    if (c.sameResult) {
        return c.rule == PartingRule::None ? u"结果：相同，每一步的输出和运算符栈都一样"
                                           : u"结果：相同，但途中两种算法的运算符栈不同";
    }
    // An evaluation that is absent and one that met a problem both come out as no value.
    const auto value = [](const std::optional<Evaluation> &e) {
        return e && e->problem == EvaluationProblem::None ? std::optional(e->value) : std::nullopt;
    };
    // The first test is needed because two empty optionals compare equal: without it, two forms
    // that both lack a value would be said to have the same one.
    if (value(c.programValue) && value(c.programValue) == value(c.textbookValue))
        return u"结果：不同，但两种后缀表达式的值相同";
    return u"结果：不同";
}

// The operators a flush leaves under the barrier it stopped at: they are
// never output.
std::u16string leftUnder(std::u16string_view stackAfterFlush)
{
    std::u16string operators;
    // Drops the '#' at the bottom and the barrier on top, so both must be there. "#+(*(" leaves
    // "+(*", and without the parenthesis "+*"; "#(" leaves nothing.
    for (char16_t c : stackAfterFlush.substr(1, stackAfterFlush.size() - 2))
        if (c != u'(' && c != u')')
            operators += c;
    return operators;
}

// The program's own rule that made the methods part, in one sentence.
std::u16string partingReason(const ConversionTrace &trace, const MethodComparison &c)
{
    const std::size_t at = c.partingStep;
    const ConversionStep &step = trace.steps[at];
    // The stack as this step found it is the one the previous step left; before the first step it
    // holds only the bottom mark.
    const std::u16string_view before = at == 0 ? std::u16string_view(u"#") : trace.steps[at - 1].stack();
    const std::u16string read = quoted(step.character);
    const std::u16string top = quoted(before.back());
    // What the textbook method output during this same step, quoted below as the operators it
    // popped.
    const std::u16string popped(c.textbook.appendedAt(at));
    switch (c.rule) {
    // Neither gets a sentence: partingLine returns before asking about None, and explainSteps
    // makes no comparison once an invalid character was seen.
    case PartingRule::None:
    case PartingRule::InvalidCharacter: break;
    case PartingRule::EqualPriorityStays:
        return read + u"与栈顶" + top + u"同级，本程序不出栈，教科书算法先让“" + popped + u"”出栈";
    case PartingRule::OpenParenDiscarded:
        return read + u"优先级低于栈顶" + top + u"，本程序出栈到“(”并弃去“(”，教科书算法让“" + popped +
               u"”出栈后保留“(”，等“)”来配对";
    case PartingRule::CloseParenStored:
        return u"“)”遇到栈顶的“(”，本程序把“)”也入栈，当作优先级为 0 的屏障，教科书算法弃去“(”，这对括号就此配对";
    case PartingRule::FlushStopsAtBarrier: {
        const std::u16string under = leftUnder(step.stack());
        // The middle clause is left out when nothing but parentheses lay under the barrier, as
        // there is then no lost operator to name.
        return u"读完后本程序出栈到“(”为止" + (under.empty() ? std::u16string() : u"，其下的“" + under + u"”不再输出") +
               u"，教科书算法发现这个“(”没有配对的“)”";
    }
    case PartingRule::StrayCloseParen:
        return u"“)”前面没有“(”，本程序" +
               std::u16string(step.action == StepAction::CloseParenStoredAsBarrier ? u"把它入栈，当作屏障"
                                                                                   : u"照样出栈到栈底") +
               u"，教科书算法判为括号不配对";
    case PartingRule::StackFull:
        return u"运算符栈已有 " + decimal(operatorStackSize - 1) +
               u" 个未处理的运算符和括号，本程序栈满，转换停止；教科书算法的栈没有上限";
    case PartingRule::Unexplained: return u"两种算法的输出或运算符栈从这一步起不同";
    }
    return {};
}

// Cells may hold the user's own characters, such as '<', so each is escaped; the tag goes in as it
// is and must be a plain element name.
std::u16string richRow(const std::array<std::u16string_view, 5> &cells, std::u16string_view tag)
{
    std::u16string row = u"<tr>";
    for (std::u16string_view cell : cells)
        row += u"<" + std::u16string(tag) + u">" + htmlEscaped(cell) + u"</" + std::u16string(tag) + u">";
    return row + u"</tr>";
}

std::u16string plainRow(const StepRow &r)
{
    // A gap row stands for the steps left out of the middle, so it has no cells to put into words.
    if (r.isGap())
        return u"……";
    return u"步骤 " + r.number + u"：读入 " + r.read + u"；动作：" + r.action + u"；运算符栈 " + r.stack + u"；输出 " +
           (r.output.empty() ? u"无" : r.output);
}

} // namespace

bool comparesWithTextbook(const ConversionResult &result)
{
    // A full stack is still compared, since it is one of the ways the methods part and
    // partingReason has a sentence for it.
    return !result.invalidSeen && result.failure != ConversionFailure::InputTooLong;
}

std::u16string partingLine(const ConversionTrace &trace, const MethodComparison &c)
{
    if (c.rule == PartingRule::None)
        return {};
    return u"第 " + decimal(static_cast<std::int64_t>(c.partingStep + 1)) + u" 步：" + partingReason(trace, c);
}

bool readsTextbookBack(const ConversionResult &result, const MethodComparison *comparison)
{
    // Stricter than comparesWithTextbook: a full stack or a textbook problem also rules the
    // reading out, because one of the outputs is then not a finished form. The null test comes
    // first to guard the last one.
    return comparison && !result.invalidSeen && result.failure == ConversionFailure::None &&
           comparison->textbook.result.problem == TextbookProblem::None;
}

std::u16string readingLine(const ConversionTrace &trace, const MethodComparison *comparison)
{
    const std::u16string &ours = trace.result.output;
    const std::u16string programVerdict = readingVerdict(u"本程序", ours, readPostfix(ours));
    // Past this test comparison is known not to be null, which the dereference below relies on.
    if (!readsTextbookBack(trace.result, comparison))
        return readingLineOf(programVerdict, std::nullopt);
    const std::u16string &theirs = comparison->textbook.result.output;
    return readingLineOf(programVerdict, readingVerdict(u"教科书算法", theirs, readPostfix(theirs)));
}

std::vector<std::u16string> comparisonLines(const ConversionTrace &trace, const MethodComparison &c)
{
    std::vector<std::u16string> lines{u"本程序：" + programOutcome(trace.result),
                                      u"教科书算法：" + textbookOutcome(c.textbook), verdict(c)};
    // Without this test partingLine's empty string would become a blank line in the explanation.
    if (c.rule != PartingRule::None)
        lines.push_back(partingLine(trace, c));
    lines.push_back(readingLine(trace, &c));
    return lines;
}

Explanation explainSteps(const ConversionTrace &trace, const MethodComparison &comparison)
{
    const auto &steps = trace.steps;
    // Only the flush: nothing was read, nothing to explain.
    if (steps.size() <= 1 && (steps.empty() || steps.front().action == StepAction::Flush))
        return {};

    Explanation e;
    // The rows are kept in the table too, and both texts are made from them, so the three forms
    // tell the same steps.
    e.table = programStepRows(trace, shownAtEachEnd);
    if (comparesWithTextbook(trace.result))
        e.lines = comparisonLines(trace, comparison);
    else
        e.lines.push_back(readingLine(trace, nullptr));

    e.richText = u"<table cellspacing=\"0\" cellpadding=\"2\">" + richRow(stepTableHeader, u"th");
    std::vector<std::u16string> plain;
    for (const StepRow &row : e.table) {
        e.richText += richRow(row.cells(), u"td");
        plain.push_back(plainRow(row));
    }
    e.richText += u"</table>";
    if (!e.lines.empty()) {
        // Each line is escaped before joining; escaping the joined text would turn the line-break
        // tags between them into visible characters.
        std::vector<std::u16string> escaped;
        for (const std::u16string &line : e.lines)
            escaped.push_back(htmlEscaped(line));
        e.richText += u"<p>" + joined(escaped, u"<br>") + u"</p>";
    }
    // In the plain text the comparison follows the steps, as it follows the table in the rich one.
    plain.insert(plain.end(), e.lines.begin(), e.lines.end());
    e.plainText = joined(plain, u"\n");
    return e;
}

std::u16string invalidCharacterLine(const ConversionStep &step)
{
    return u"第 " + decimal(static_cast<std::int64_t>(step.position + 1)) + u" 个字符" + quoted(step.character) +
           invalidCharacterReason(step.character);
}

Explanation explainMessage(const ConversionTrace &trace)
{
    Explanation e;
    for (const ConversionStep &step : trace.steps) {
        if (step.action == StepAction::InvalidCharacter) {
            e.lines.push_back(invalidCharacterLine(step));
            // Only the first invalid character is explained, however many the text holds.
            break;
        }
    }
    // Added after the invalid character's line, so the reason can have two lines although the
    // label's message then names the failure alone.
    if (trace.result.failure != ConversionFailure::None)
        e.lines.push_back(failureReason(trace.result.failure));
    return explanationOfLines(std::move(e.lines));
}

Explanation explanationOfLines(std::vector<std::u16string> lines)
{
    // No lines give an empty explanation rather than an empty paragraph; explainMessage relies on
    // this when nothing went wrong.
    if (lines.empty())
        return {};
    Explanation e;
    e.lines = std::move(lines);
    // Joined from e.lines, because the parameter has been moved from by now.
    e.plainText = joined(e.lines, u"\n");
    // The pre style makes the newlines of the plain text show as line breaks, so no tags are
    // needed between the lines.
    e.richText = u"<p style=\"white-space:pre\">" + htmlEscaped(e.plainText) + u"</p>";
    return e;
}
