/*
 * Turns a PostfixReading into sentences and box labels. An entry's number is the position of the
 * character that made it, the same number indexes nodes and values, and an operator's operands are
 * reached through leftOf and rightOf. readingAction tells one step, readingVerdict the whole form,
 * and readingLineOf joins one or two verdicts into a line. Long writings keep their last
 * characters, and a failed evaluation is followed down to the entry where it began.
 */
#include "words/explain/reading_words.h"

#include "words/explain/character_display.h"
#include "words/explain/step_table.h"
#include "words/u16text.h"

#include <vector>

namespace {

std::u16string place(std::size_t index)
{
    return u"第 " + decimal(static_cast<std::int64_t>(index + 1)) + u" 个字符";
}

// True where both operands have values and the operation itself failed, as against an entry that
// only inherited a problem from below. Operands are ruled out first, because leftOf and rightOf
// have meaning for operators only.
bool problemArisesIn(const PostfixReading &reading, std::uint32_t node)
{
    if (reading.values[node].problem == EvaluationProblem::None || reading.nodes[node].operand)
        return false;
    return reading.values[reading.leftOf(node)].problem == EvaluationProblem::None &&
           reading.values[reading.rightOf(node)].problem == EvaluationProblem::None;
}

// The entry, at or below `node`, whose own arithmetic failed: the first in
// reading order, as the first problem met is the one kept.
std::uint32_t whereProblemArose(const PostfixReading &reading, std::uint32_t node)
{
    // The node passed in must itself carry a problem. Each turn then goes to a child that carries
    // one, the left first, until both children have values. For 1/0+2 the walk starts at “+”,
    // finds the problem on its left and stops at “/”.
    while (!problemArisesIn(reading, node)) {
        const std::uint32_t left = reading.leftOf(node);
        node = reading.values[left].problem != EvaluationProblem::None ? left : reading.rightOf(node);
    }
    return node;
}

std::u16string formShown(std::u16string_view form, const WritingCut &cut)
{
    return form.size() <= cut.characters ? std::u16string(form)
                                         : u"…" + std::u16string(form.substr(form.size() - cut.characters));
}

} // namespace

std::u16string evaluationShown(const Evaluation &e)
{
    switch (e.problem) {
    case EvaluationProblem::None: return decimal(e.value);
    case EvaluationProblem::NotNumeric: return u"不是数字表达式";
    case EvaluationProblem::MissingOperand: return u"缺少操作数";
    case EvaluationProblem::LeftoverOperands: return u"多余的操作数";
    case EvaluationProblem::DivisionByZero: return u"除数为零";
    case EvaluationProblem::Overflow: return u"溢出";
    }
    return {};
}

std::u16string entryWriting(const PostfixReading &reading, std::uint32_t node, const WritingCut &cut)
{
    // The length is known before anything is written, so a long entry is asked for its last
    // characters only.
    const std::size_t length = reading.nodes[node].length;
    if (length <= cut.characters)
        return infixWriting(reading, node);
    return u"…" + infixWriting(reading, node, cut.characters);
}

std::u16string entryShown(const PostfixReading &reading, std::uint32_t node)
{
    std::u16string shown = entryWriting(reading, node);
    // A form with letters has no value to show, and a lone digit would only repeat itself, as in
    // “7 = 7”.
    if (!reading.numeric || reading.nodes[node].operand)
        return shown;
    const Evaluation &value = reading.values[node];
    if (value.problem == EvaluationProblem::None)
        return shown + u" = " + decimal(value.value);
    // In 1/0+2 the entry 1/0 names the division by zero, and the sum above it says only that it
    // has no value.
    if (problemArisesIn(reading, node))
        return shown + u"（" + evaluationShown(value) + u"）";
    return shown + u"（无值）";
}

std::u16string readingAction(std::u16string_view form, const PostfixReading &reading, std::size_t index,
                             const WritingCut &cut)
{
    const std::u16string read = u"读入 " + readableAlone(form[index]) + u"：";
    // A character at or past charactersRead made no entry, so this test must come before the index
    // is used as an entry number.
    if (index >= reading.charactersRead())
        return read + u"栈中不足两项，缺少运算数，读回到此为止";
    const auto node = static_cast<std::uint32_t>(index);
    if (reading.nodes[node].operand)
        return read + u"压入 " + readable(reading.nodes[node].symbol);
    return read + u"弹出 " + entryWriting(reading, reading.leftOf(node), cut) + u" 和 " +
           entryWriting(reading, reading.rightOf(node), cut) + u"，压入 " + entryWriting(reading, node, cut);
}

std::u16string readingVerdict(std::u16string_view method, std::u16string_view form, const PostfixReading &reading,
                              const WritingCut &cut)
{
    const std::u16string name(method);
    switch (reading.outcome) {
    case ReadingOutcome::Empty: return name + u"的后缀式为空";
    case ReadingOutcome::MissingOperand:
        return name + u"的后缀式 " + formShown(form, cut) + u" 读到" + place(reading.stoppedAt) +
               quoted(form[reading.stoppedAt]) + u"时缺少运算数";
    case ReadingOutcome::EntriesLeft: {
        const std::vector<std::uint32_t> left = reading.entriesLeft();
        std::vector<std::u16string> named;
        // With the default cut, seven entries left give five names, then “…”, beside the count 7.
        // With cut.entries at 0 nothing is named and the brackets are dropped too.
        for (std::size_t i = 0; i < left.size() && i < cut.entries; ++i)
            named.push_back(entryWriting(reading, left[i], cut));
        if (left.size() > cut.entries && cut.entries > 0)
            named.emplace_back(u"…");
        return name + u"的后缀式 " + formShown(form, cut) + u" 读完后栈中剩 " +
               decimal(static_cast<std::int64_t>(left.size())) + u" 项" +
               (named.empty() ? std::u16string() : u"（" + joined(named, u"、") + u"）") + u"，不是一个表达式";
    }
    case ReadingOutcome::Whole: break;
    }
    // Every other outcome has returned by now, so the form is a single expression and whole() can
    // be asked for its entry.
    const std::uint32_t whole = reading.whole();
    std::u16string verdict = name + u" " + entryWriting(reading, whole, cut);
    if (!reading.numeric)
        return verdict;
    const Evaluation &value = reading.values[whole];
    if (value.problem == EvaluationProblem::None)
        return verdict + u"，值为 " + decimal(value.value);
    return verdict + u"，求值到 " + entryWriting(reading, whereProblemArose(reading, whole), cut) + u" 时" +
           evaluationShown(value);
}

std::u16string readingLineOf(std::u16string_view verdict, std::optional<std::u16string_view> textbookVerdict)
{
    std::u16string line(readingLinePrefix);
    line += verdict;
    if (textbookVerdict) {
        line += u"；";
        line += *textbookVerdict;
    }
    return line;
}
