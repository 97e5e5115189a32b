/*
 * Grades a postfix form read back by hand, one character of the form a step. The constructor reads
 * the whole form once, and that reading supplies the right entry at each step, so a wrong answer
 * does not carry into the next. `taken` is both the count of steps done and the index of the next
 * character; push() and enter() answer for that character, and graded() alone moves it on. An
 * expression is judged by turning it into postfix and comparing that with the part of the form
 * that built the entry. Neither may be called once finished() is true.
 */
#include "words/practice/reading_practice.h"

#include "engine/characters.h"
#include "words/explain/character_display.h"
#include "words/explain/reading_words.h"
#include "words/practice/practice.h"
#include "words/u16text.h"

#include <charconv>
#include <string>

namespace {

// A WrongStep keeps a mistake's name as a view until the summary is written, so the name has to
// outlive the practice, as these literals do.
constexpr std::u16string_view swapped = u"操作数顺序反了";
constexpr std::u16string_view missingPair = u"少了括号";
constexpr std::u16string_view askedValue = u"这一步要写出值（整数）";
constexpr std::u16string_view askedExpression = u"这一步要写出一个表达式";
constexpr std::u16string_view askedPush = u"这一步要按入栈（R）";

// Reads an expression, writing its tree's postfix as it goes.
class ExpressionReader {
public:
    // The text is viewed, not copied, so it must outlive the reader. The position and the postfix
    // are not reset, so a reader serves one read().
    explicit ExpressionReader(std::u16string_view written) : text(written) {}

    std::optional<std::u16string> read()
    {
        if (!expression(1) || at != text.size())
            return std::nullopt;
        return postfix;
    }

private:
    // Operators binding at least as tightly as `least`, each grouping to
    // the left.
    bool expression(int least)
    {
        if (least > 2)
            return operand();
        if (!expression(least + 1))
            return false;
        // The right side is read one level tighter, so an equal operator after it stays in this
        // loop and groups to the left: "a-b-c" gives "ab-c-", while "a-(b-c)" gives "abc--".
        while (at < text.size() && characters::binding(text[at]) == least) {
            const char16_t op = text[at++];
            if (!expression(least + 1))
                return false;
            postfix += op;
        }
        return true;
    }

    bool operand()
    {
        if (at == text.size())
            return false;
        const char16_t c = text[at++];
        if (characters::isOperand(c)) {
            postfix += c;
            return true;
        }
        // Parentheses leave only the grouping they cause, so "(a+b)*c" and "((a+b))*c" both give
        // "ab+c*".
        if (c != u'(' || !expression(1) || at == text.size() || text[at] != u')')
            return false;
        ++at;
        return true;
    }

    std::u16string_view text;
    std::size_t at = 0;
    std::u16string postfix;
};

// The whole text has to be the number: "12a", "+5" and an empty text give none, "-5" is taken, and
// a number too large for 64 bits is turned away by the error from_chars reports.
std::optional<std::int64_t> wholeNumber(std::u16string_view typed)
{
    std::string ascii;
    for (const char16_t c : typed) {
        if (c > 0x7f)
            return std::nullopt;
        ascii += static_cast<char>(c);
    }
    std::int64_t value = 0;
    const char *end = ascii.data() + ascii.size();
    const auto [stopped, error] = std::from_chars(ascii.data(), end, value);
    if (ascii.empty() || error != std::errc() || stopped != end)
        return std::nullopt;
    return value;
}

} // namespace

std::u16string typedEntry(std::u16string_view typed)
{
    std::u16string read;
    for (const char16_t c : typed) {
        switch (c) {
        case u' ':
        case u'\t':
        case u'\u3000': break; // the ideographic space a Chinese input method types
        case u'＋': read += u'+'; break;
        case u'－': read += u'-'; break;
        case u'（': read += u'('; break;
        case u'）': read += u')'; break;
        case u'×': read += u'*'; break;
        case u'÷': read += u'/'; break;
        default: read += c;
        }
    }
    return read;
}

std::optional<std::u16string> expressionTree(std::u16string_view typed)
{
    return ExpressionReader(typedEntry(typed)).read();
}

std::optional<std::u16string> ReadingPractice::refusal(std::u16string_view method, std::u16string_view form)
{
    const PostfixReading reading = readPostfix(form);
    const bool whole = reading.outcome == ReadingOutcome::Whole;
    // Values matter only where every operand is a digit: "50/" is whole but cannot be worked out,
    // while "ab/" is accepted.
    if (whole && (!reading.numeric || reading.values[reading.whole()].problem == EvaluationProblem::None))
        return std::nullopt;
    return std::u16string(readingPracticeRefusal) + readingVerdict(method, form, reading);
}

// An operator's left operand comes before it in the form, so its start is already known when the
// loop gets there. For "abc*+" the starts are 0, 1, 2, 1, 0.
ReadingPractice::ReadingPractice(std::u16string_view methodName, std::u16string_view form)
    : method(methodName), text(form), reading(readPostfix(form)), firstOf(text.size())
{
    // Where each entry's part of the form begins: an operator's where its
    // left operand's does.
    for (std::uint32_t node = 0; node < firstOf.size(); ++node)
        firstOf[node] = reading.nodes[node].operand ? node : firstOf[reading.leftOf(node)];
}

// For "abc*+" node 3 gives "bc*". The view points into `text`, so it lasts only as long as this
// object.
std::u16string_view ReadingPractice::treeOf(std::uint32_t node) const
{
    return std::u16string_view(text).substr(firstOf[node], node - firstOf[node] + 1);
}

// Pushing at an operator is a wrong step, not a refused one: it is recorded and the reading moves
// on.
ReadingStepGrade ReadingPractice::push()
{
    const auto node = static_cast<std::uint32_t>(taken);
    return graded(reading.nodes[node].operand, {});
}

ReadingStepGrade ReadingPractice::enter(std::u16string_view typed)
{
    const auto node = static_cast<std::uint32_t>(taken);
    if (reading.nodes[node].operand)
        return {true, false, true, std::u16string(askedPush)};
    const std::u16string entry = typedEntry(typed);
    if (reading.numeric) {
        const std::optional<std::int64_t> value = wholeNumber(entry);
        if (!value)
            return {true, false, false, std::u16string(askedValue)};
        if (*value == reading.values[node].value)
            return graded(true, {});
        return wrongBy(mistakeInValue(*value));
    }
    const std::optional<std::u16string> tree = ExpressionReader(entry).read();
    if (!tree)
        return {true, false, false, std::u16string(askedExpression)};
    // Trees are compared, not meanings in arithmetic: "b+a" is wrong for "ab+", and "a+(b+c)" is
    // wrong for "ab+c+".
    if (*tree != treeOf(node))
        return wrongBy(mistakeInExpression(*tree, entry));
    // Right whatever extra parentheses it has; the shorter writing is said.
    if (entry.size() > reading.nodes[node].length)
        return graded(true, u"（括号可以更少：" + entryWriting(reading, node) + u"）");
    return graded(true, {});
}

// The first entry popped is the right operand: taken as the left, it gives
// the value of the operands swapped, where that is another one.
std::optional<ReadingPractice::Mistake> ReadingPractice::mistakeInValue(std::int64_t value) const
{
    // For "83-" the right value is 5, and a typed -5 is 3-8, the swap. Where both orders give one
    // value, as in "44-", enter() has already passed it as right. An operation that fails when
    // turned, as 0/5 does as 5/0, names no mistake.
    const auto node = static_cast<std::uint32_t>(taken);
    const Evaluation turned = applyOperator(text[node], reading.values[reading.rightOf(node)].value,
                                            reading.values[reading.leftOf(node)].value);
    if (turned.problem != EvaluationProblem::None || turned.value != value)
        return std::nullopt;
    return swappedOperands();
}

ReadingPractice::Mistake ReadingPractice::swappedOperands() const
{
    return {swapped, std::u16string(swapped) + u"，先弹出的 " +
                         entryWriting(reading, reading.rightOf(static_cast<std::uint32_t>(taken))) + u" 是右操作数"};
}

std::optional<ReadingPractice::Mistake> ReadingPractice::mistakeInExpression(const std::u16string &tree,
                                                                             const std::u16string &typed) const
{
    const auto node = static_cast<std::uint32_t>(taken);
    // The two entries the other way round: the right one's part of the form
    // first, then the left one's, then the operator.
    const std::u16string_view popped = treeOf(reading.rightOf(node));
    const std::u16string_view under = treeOf(reading.leftOf(node));
    // The size is tested first, so the two parts and the operator fill the tree exactly and the
    // compares stay in range. For "ab-", a typed "b-a" reads as "ba-", which is "b", "a" and the
    // operator.
    if (tree.size() == popped.size() + under.size() + 1 && tree.compare(0, popped.size(), popped) == 0 &&
        tree.compare(popped.size(), under.size(), under) == 0 && tree.back() == text[node])
        return swappedOperands();
    // The fewest parentheses less one pair: the writing with one "(" and its
    // ")" left out, and nothing else changed. Only a text two characters
    // shorter can be that, so a long writing is made only for a text as long.
    if (typed.size() + 2 != reading.nodes[node].length)
        return std::nullopt;
    // For "abc+*" the writing is "a*(b+c)", and a typed "a*b+c" first differs from it at 2, the
    // "(". The index stays inside `writing`, which is two characters longer than `typed`.
    const std::u16string writing = infixWriting(reading, node);
    std::size_t open = 0;
    while (open < typed.size() && writing[open] == typed[open])
        ++open;
    if (writing[open] != u'(')
        return std::nullopt;
    // The depth count skips nested pairs. The loop steps once more after the depth reaches 0, so
    // `close` is set back, in the example from 7 to 6.
    std::size_t close = open + 1;
    for (int depth = 1; depth > 0; ++close)
        depth += writing[close] == u'(' ? 1 : writing[close] == u')' ? -1 : 0;
    --close;
    const std::u16string_view w(writing);
    // The typed text lags by one character between the pair and by two after it; in the example
    // the parts that agree are "a*", "b+c" and an empty rest.
    if (w.substr(0, open) != std::u16string_view(typed).substr(0, open) ||
        w.substr(open + 1, close - open - 1) != std::u16string_view(typed).substr(open, close - open - 1) ||
        w.substr(close + 1) != std::u16string_view(typed).substr(close - 1))
        return std::nullopt;
    const std::u16string inside(w.substr(open + 1, close - open - 1));
    return Mistake{
        missingPair,
        std::u16string(missingPair) + u"，" +
            (inside.size() > cellCharacters ? u"…" + inside.substr(inside.size() - cellCharacters) : inside) +
            u" 要加括号"};
}

std::u16string ReadingPractice::stepInWords(std::size_t index, const WritingCut &cut) const
{
    std::u16string step = readingAction(text, reading, index, cut);
    const auto node = static_cast<std::uint32_t>(index);
    if (reading.numeric && !reading.nodes[node].operand)
        step += u"，值为 " + evaluationShown(reading.values[node]);
    return step;
}

ReadingStepGrade ReadingPractice::wrongBy(const std::optional<Mistake> &mistake)
{
    return mistake ? graded(false, mistake->note, mistake->name) : graded(false, {});
}

ReadingStepGrade ReadingPractice::graded(bool isRight, std::u16string note, std::u16string_view mistake)
{
    ReadingStepGrade grade{false, isRight, false, {}};
    if (isRight) {
        grade.note = u"对" + note;
        ++right;
    } else {
        // Built before `taken` moves on, since stepInWords() must describe the step just answered.
        // The step is stored counting from 1, so the character at index 4 is step 5, and summary()
        // takes the 1 off again.
        grade.note = u"不对：" + (note.empty() ? std::u16string() : note + u"。") + u"应为：" + stepInWords(taken);
        wrong.push_back({taken + 1, mistake});
    }
    ++taken;
    return grade;
}

WalkStack ReadingPractice::stack() const
{
    // The stack is asked for by the last character read, `taken` - 1, which does not exist before
    // the first step.
    if (taken == 0)
        return {{}, u"运算数栈为空"};
    return readingStackAfter(reading, taken - 1);
}

std::u16string ReadingPractice::position() const
{
    // Once finished, `taken` + 1 is one past the last step; the minimum keeps a form of 5 at 5 /
    // 5.
    return u"读回 第 " + decimal(static_cast<std::int64_t>(std::min(taken + 1, text.size()))) + u" / " +
           decimal(static_cast<std::int64_t>(text.size())) + u" 步";
}

std::u16string ReadingPractice::prompt(bool heard) const
{
    if (finished())
        return summary().front();
    std::u16string asked = stepNumber(taken + 1) + u"：读入 " + readableAlone(text[taken]) + u"，";
    if (heard) {
        const std::uint32_t top = taken == 0 ? noReadingNode : reading.topAfter(taken - 1);
        if (top == noReadingNode) {
            asked += u"运算数栈为空，";
        } else {
            asked += u"运算数栈 " + decimal(static_cast<std::int64_t>(reading.nodes[top].depth)) + u" 项，栈顶 " +
                     entryShown(reading, top);
            if (reading.nodes[top].below != noReadingNode)
                asked += u"，其下 " + entryShown(reading, reading.nodes[top].below);
            asked += u"。";
        }
    }
    return asked + (reading.numeric ? u"入栈，还是写出值？" : u"入栈，还是写出表达式？");
}

std::vector<std::u16string> ReadingPractice::summary(const WritingCut &cut) const
{
    // The order is relied on: prompt() takes the first line as the count, and PracticeSession
    // shows the second as the meaning.
    std::vector<std::u16string> lines{u"读回完成：对 " + decimal(static_cast<std::int64_t>(right)) + u" / " +
                                          decimal(static_cast<std::int64_t>(text.size())) + u" 步",
                                      readingVerdict(method, text, reading, cut)};
    for (const WrongStep &w : wrong)
        lines.push_back(stepNumber(w.step) + (w.mistake.empty() ? u"，" : u"（" + std::u16string(w.mistake) + u"）：") +
                        stepInWords(w.step - 1, cut));
    return lines;
}
