#include "window/quiz/quiz_question.h"

#include "engine/comparison.h"
#include "engine/evaluate.h"
#include "engine/postfix_reading.h"
#include "engine/textbook.h"
#include "engine/trace.h"
#include "window/explain/character_display.h"
#include "window/explain/explanation.h"
#include "window/explain/reading_words.h"
#include "window/explain/step_table.h"
#include "window/u16text.h"

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace {

// Both methods' traces of the text, taken once for a question.
struct Traces {
    explicit Traces(std::u16string_view text)
        : program(traceInfix(text)), comparison(compareWithTextbook(text, program))
    {
        programWhole = !program.result.invalidSeen && program.result.failure == ConversionFailure::None;
        textbookWhole = comparison.textbook.result.problem == TextbookProblem::None;
    }

    bool whole(PracticeMethod method) const
    {
        return method == PracticeMethod::Program ? programWhole : textbookWhole;
    }
    const std::u16string &form(PracticeMethod method) const
    {
        return method == PracticeMethod::Program ? program.result.output : comparison.textbook.result.output;
    }

    // The stack after the character at `index` ("#" first); before the
    // first character where index is none.
    std::u16string stackAfter(PracticeMethod method, std::optional<std::size_t> index) const
    {
        if (!index)
            return u"#";
        if (method == PracticeMethod::Program)
            return std::u16string(program.steps[*index].stack());
        std::u16string stack = u"#";
        for (std::size_t at = 0; at <= *index; ++at) {
            const TextbookStep &s = comparison.textbook.steps[at];
            stack.resize(1 + s.stackSize - (s.pushed() ? 1 : 0));
            if (s.pushed())
                stack += s.character;
        }
        return stack;
    }

    // The most entries above "#" at once, "(" counted or not, and the
    // first step that holds that many.
    std::pair<std::size_t, std::size_t> most(PracticeMethod method, bool countOpen) const
    {
        std::size_t best = 0, at = 0, opens = 0;
        const std::size_t steps =
            method == PracticeMethod::Program ? program.steps.size() : comparison.textbook.steps.size();
        for (std::size_t i = 0; i < steps; ++i) {
            std::size_t count = 0;
            if (method == PracticeMethod::Program) {
                const std::u16string_view stack = program.steps[i].stack();
                count = stack.size() - 1;
                if (!countOpen)
                    count -= static_cast<std::size_t>(std::count(stack.begin(), stack.end(), u'('));
            } else {
                const TextbookStep &s = comparison.textbook.steps[i];
                // The textbook's "(" leave only by a ")" that closes them.
                if (s.character == u'(')
                    ++opens;
                else if (s.action == TextbookAction::ParenClosed)
                    --opens;
                count = s.stackSize - (countOpen ? 0 : opens);
            }
            if (count > best) {
                best = count;
                at = i;
            }
        }
        return {best, at};
    }

    // "见第 k 步：" and the method's step there, in the step table's words.
    std::u16string where(PracticeMethod method, std::size_t index) const
    {
        StepRow row;
        if (method == PracticeMethod::Program) {
            std::size_t written = 0;
            for (std::size_t i = 0; i <= index; ++i)
                written += program.steps[i].appended().size();
            row = programStepRow(program, index, std::u16string_view(program.result.output).substr(0, written));
        } else {
            row = textbookStepRow(comparison.textbook, index, lastCharacters(stackAfter(method, index)));
        }
        return u"见第 " + decimal(static_cast<std::int64_t>(index + 1)) + u" 步：读入 " + row.read + u"，" +
               row.action + u"，栈 " + row.stack + u"，输出 " + row.output;
    }

    // Where reading the method's form reaches character `index`, as the
    // walk numbers it: after every step of the conversion. The walk reads
    // the textbook's form only where this program's is whole too.
    std::optional<std::size_t> readingStep(PracticeMethod method, std::size_t index) const
    {
        if (method == PracticeMethod::Textbook && !programWhole)
            return std::nullopt;
        return program.steps.size() + index + 1;
    }

    ConversionTrace program;
    MethodComparison comparison;
    bool programWhole = false, textbookWhole = false;
};

PracticeMethod otherMethod(PracticeMethod method)
{
    return method == PracticeMethod::Program ? PracticeMethod::Textbook : PracticeMethod::Program;
}

bool isOperator(char16_t c)
{
    return c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u'%' || c == u'(' || c == u')';
}

// The form read with its operands the wrong way round: the entry popped
// first taken as the left one.
Evaluation swappedValue(std::u16string_view form)
{
    std::vector<std::int64_t> values;
    for (const char16_t c : form) {
        if (c >= u'0' && c <= u'9') {
            values.push_back(c - u'0');
            continue;
        }
        if (values.size() < 2)
            return {0, EvaluationProblem::MissingOperand};
        const std::int64_t first = values.back();
        values.pop_back();
        const Evaluation e = applyOperator(c, first, values.back());
        if (e.problem != EvaluationProblem::None)
            return e;
        values.back() = e.value;
    }
    if (values.size() != 1)
        return {0, EvaluationProblem::LeftoverOperands};
    return {values.back(), EvaluationProblem::None};
}

// The whole form's entry written as infix, where it is one expression.
std::optional<std::u16string> writingOf(std::u16string_view form)
{
    const PostfixReading reading = readPostfix(form);
    if (reading.outcome != ReadingOutcome::Whole)
        return std::nullopt;
    return infixWriting(reading, reading.whole());
}

// The same tree with every operator's operands swapped, as a postfix form:
// each operator's right operand first, then its left.
std::u16string mirrored(const PostfixReading &reading)
{
    std::u16string out;
    std::vector<std::pair<std::uint32_t, bool>> todo{{reading.whole(), false}};
    while (!todo.empty()) {
        const auto [node, expanded] = todo.back();
        todo.pop_back();
        if (reading.nodes[node].operand || expanded) {
            out += reading.nodes[node].symbol;
            continue;
        }
        todo.push_back({node, true});
        todo.push_back({reading.leftOf(node), false});
        todo.push_back({reading.rightOf(node), false});
    }
    return out;
}

// The writing with its first pair of parentheses left out: every pair of
// the fewest is needed.
std::optional<std::u16string> withoutFirstPair(std::u16string writing)
{
    const std::size_t open = writing.find(u'(');
    if (open == std::u16string::npos)
        return std::nullopt;
    std::size_t depth = 0, close = open;
    for (; close < writing.size(); ++close) {
        depth += writing[close] == u'(' ? 1 : 0;
        depth -= writing[close] == u')' ? 1 : 0;
        if (depth == 0)
            break;
    }
    writing.erase(close, 1);
    writing.erase(open, 1);
    return writing;
}

// The first operator whose operands' order matters, where reading shows
// them swapped.
std::optional<std::size_t> firstOrdered(std::u16string_view form)
{
    const std::size_t at = form.find_first_of(u"-/%");
    return at == std::u16string_view::npos ? std::nullopt : std::optional<std::size_t>(at);
}

std::u16string number(std::int64_t n)
{
    return decimal(n);
}

class Options {
public:
    explicit Options(std::u16string right) : rightAnswer(std::move(right)) {}

    void add(std::optional<std::u16string> answer, QuizMistake mistake, std::optional<std::size_t> walkStep = {},
             std::u16string where = {})
    {
        if (!answer || answer->empty() || *answer == rightAnswer)
            return;
        for (const QuizOption &o : wrong)
            if (o.answer == *answer)
                return;
        wrong.push_back({std::move(*answer), mistake, walkStep, std::move(where)});
    }

    std::u16string rightAnswer;
    std::vector<QuizOption> wrong;
};

// The conversion mistakes that apply to the method, each run once.
struct MistakenRuns {
    MistakenRuns(const Traces &t, std::u16string_view text, PracticeMethod method,
                 std::optional<std::size_t> stackAfter)
    {
        for (const QuizMistake m : {QuizMistake::EqualStays, QuizMistake::PopsOne, QuizMistake::IgnoresPriority,
                                    QuizMistake::EndReversed})
            if (mistakeApplies(m, method))
                runs.push_back({m, runMistaken(text, method, m, stackAfter, t.program, t.comparison.textbook)});
    }
    std::vector<std::pair<QuizMistake, MistakenRun>> runs;
};

std::u16string sentenceOf(QuizKind kind, std::u16string_view text, PracticeMethod method, std::size_t asked,
                          std::u16string_view form)
{
    const std::u16string head = std::u16string(text) + u" 按" + std::u16string(practiceMethodName(method));
    switch (kind) {
    case QuizKind::Postfix: return head + u"转换，后缀式是？";
    case QuizKind::Stack:
        return head + u"转换，读入第 " + decimal(static_cast<std::int64_t>(asked + 1)) + u" 个字符 " +
               std::u16string(1, text.empty() ? u' ' : text[std::min(asked, text.size() - 1)]) +
               u" 并处理完之后，栈（自底向上，# 为栈底）是？";
    case QuizKind::Most: return head + u"转换，栈中同时最多有几个运算符（“(”算在内，# 不算）？";
    case QuizKind::Value: return head + u"转换得到 " + std::u16string(form) + u"，" + std::u16string(form) + u" 的值是？";
    case QuizKind::Reading:
        return head + u"转换得到 " + std::u16string(form) + u"，" + std::u16string(form) + u" 写成括号最少的中缀式是？";
    }
    return {};
}

// The wrong options a question of the kind has on the text, or none where
// the kind does not apply.
std::optional<Options> wrongOptions(const Traces &t, std::u16string_view text, PracticeMethod method, QuizKind kind,
                                    std::size_t asked, bool madeUp)
{
    const PracticeMethod other = otherMethod(method);
    const bool otherWhole = t.whole(other);
    const std::optional<std::size_t> partingStep =
        t.comparison.rule == PartingRule::None ? std::nullopt : std::optional<std::size_t>(t.comparison.partingStep + 1);
    const std::u16string partingWhere =
        partingStep ? u"见" + partingLine(t.program, t.comparison) : std::u16string(u"两种方法的答案不同");
    const auto conversionWhere = [&](const MistakenRun &run) {
        return run.shows ? t.where(method, *run.shows) : std::u16string();
    };
    const auto walkStepOf = [](const MistakenRun &run) {
        return run.shows ? std::optional<std::size_t>(*run.shows + 1) : std::nullopt;
    };
    const std::u16string &form = t.form(method);

    switch (kind) {
    case QuizKind::Postfix: {
        Options o(form);
        if (otherWhole)
            o.add(t.form(other), QuizMistake::OtherMethod, partingStep, partingWhere);
        for (const auto &[m, run] : MistakenRuns(t, text, method, std::nullopt).runs)
            if (run.whole)
                o.add(run.output, m, walkStepOf(run), conversionWhere(run));
        return o;
    }
    case QuizKind::Stack: {
        Options o(t.stackAfter(method, asked));
        if (otherWhole)
            o.add(t.stackAfter(other, asked), QuizMistake::OtherMethod, partingStep, partingWhere);
        o.add(t.stackAfter(method, asked == 0 ? std::nullopt : std::optional<std::size_t>(asked - 1)),
              QuizMistake::BeforeHandling, asked + 1, t.where(method, asked));
        for (const auto &[m, run] : MistakenRuns(t, text, method, asked).runs)
            if (m != QuizMistake::EndReversed && run.shows && *run.shows <= asked)
                o.add(run.stackAfter, m, walkStepOf(run), conversionWhere(run));
        if (!madeUp) {
            // Stacks next to the right one: its top left off, or its top
            // two the other way round.
            const std::u16string right = o.rightAnswer;
            if (right.size() > 1)
                o.add(right.substr(0, right.size() - 1), QuizMistake::NearValue);
            if (right.size() > 2)
                o.add(right.substr(0, right.size() - 2) + right.back() + right[right.size() - 2],
                      QuizMistake::NearValue);
            o.add(right + u"(", QuizMistake::NearValue);
        }
        return o;
    }
    case QuizKind::Most: {
        const auto [most, at] = t.most(method, true);
        Options o(number(static_cast<std::int64_t>(most)));
        if (otherWhole)
            o.add(number(static_cast<std::int64_t>(t.most(other, true).first)), QuizMistake::OtherMethod,
                  partingStep, partingWhere);
        o.add(number(static_cast<std::int64_t>(t.most(method, false).first)), QuizMistake::OpenParenUncounted,
              at + 1, t.where(method, at));
        for (const auto &[m, run] : MistakenRuns(t, text, method, std::nullopt).runs)
            if (m != QuizMistake::EndReversed && run.shows)
                o.add(number(static_cast<std::int64_t>(run.mostOperators)), m, walkStepOf(run),
                      conversionWhere(run));
        if (!madeUp)
            for (const std::int64_t near : {1, -1, 2, -2, 3})
                if (static_cast<std::int64_t>(most) + near >= 0)
                    o.add(number(static_cast<std::int64_t>(most) + near), QuizMistake::NearValue);
        return o;
    }
    case QuizKind::Value: {
        const Evaluation right = evaluatePostfix(form);
        if (right.problem != EvaluationProblem::None)
            return std::nullopt;
        Options o(number(right.value));
        const auto valueOf = [](const Evaluation &e) {
            return e.problem == EvaluationProblem::None ? std::optional<std::u16string>(number(e.value)) : std::nullopt;
        };
        if (otherWhole)
            o.add(valueOf(evaluatePostfix(t.form(other))), QuizMistake::OtherMethod, partingStep, partingWhere);
        const PostfixReading reading = readPostfix(form);
        if (const std::optional<std::size_t> at = firstOrdered(form))
            o.add(valueOf(swappedValue(form)), QuizMistake::OperandsSwapped, t.readingStep(method, *at),
                  u"见第 " + decimal(static_cast<std::int64_t>(t.readingStep(method, *at).value_or(*at + 1))) +
                      u" 步：" + readingAction(form, reading, *at));
        for (const auto &[m, run] : MistakenRuns(t, text, method, std::nullopt).runs)
            if (run.whole)
                o.add(valueOf(evaluatePostfix(run.output)), m, walkStepOf(run), conversionWhere(run));
        if (!madeUp)
            for (const std::int64_t near : {1, -1, 2, -2, 3})
                o.add(number(right.value + near), QuizMistake::NearValue);
        return o;
    }
    case QuizKind::Reading: {
        const PostfixReading reading = readPostfix(form);
        if (reading.outcome != ReadingOutcome::Whole)
            return std::nullopt;
        const std::u16string writing = infixWriting(reading, reading.whole());
        Options o(writing);
        if (otherWhole)
            o.add(writingOf(t.form(other)), QuizMistake::OtherMethod, partingStep, partingWhere);
        if (const std::optional<std::size_t> at = firstOrdered(form))
            o.add(writingOf(mirrored(reading)), QuizMistake::OperandsSwapped, t.readingStep(method, *at),
                  u"见第 " + decimal(static_cast<std::int64_t>(t.readingStep(method, *at).value_or(*at + 1))) +
                      u" 步：" + readingAction(form, reading, *at));
        const std::size_t last = form.size() - 1;
        o.add(withoutFirstPair(writing), QuizMistake::ParenthesesLeftOut, t.readingStep(method, last),
              u"见第 " + decimal(static_cast<std::int64_t>(t.readingStep(method, last).value_or(last + 1))) +
                  u" 步：" + readingAction(form, reading, last));
        for (const auto &[m, run] : MistakenRuns(t, text, method, std::nullopt).runs)
            if (run.whole)
                o.add(writingOf(run.output), m, walkStepOf(run), conversionWhere(run));
        return o;
    }
    }
    return std::nullopt;
}

} // namespace

char16_t optionLetter(std::size_t option)
{
    return static_cast<char16_t>(u'A' + option);
}

std::optional<QuizQuestion> askQuestion(std::u16string_view text, PracticeMethod method, QuizKind kind, bool madeUp,
                                        std::uint32_t draws)
{
    if (text.empty())
        return std::nullopt;
    const Traces t(text);
    if (!t.whole(method))
        return std::nullopt;
    if (kind == QuizKind::Value && std::any_of(text.begin(), text.end(), [](char16_t c) {
            return !isOperator(c) && !(c >= u'0' && c <= u'9');
        }))
        return std::nullopt;
    std::mt19937 random(draws);

    // 栈 asks about a character, the first in the drawn order that leaves
    // three mistakes apart.
    std::vector<std::size_t> places{0};
    if (kind == QuizKind::Stack) {
        places.clear();
        for (std::size_t i = 0; i < text.size(); ++i)
            places.push_back(i);
        // Drawn in the same order with every standard library.
        for (std::size_t i = places.size(); i > 1; --i)
            std::swap(places[i - 1], places[random() % i]);
        // A long text of the learner's is asked about at a few places only.
        places.resize(std::min<std::size_t>(places.size(), 16));
    }
    std::optional<Options> best;
    std::size_t asked = 0;
    for (const std::size_t place : places) {
        std::optional<Options> o = wrongOptions(t, text, method, kind, place, madeUp);
        if (o && (!best || o->wrong.size() > best->wrong.size())) {
            best = std::move(o);
            asked = place;
        }
        if (best && best->wrong.size() >= quizOptionCount - 1)
            break;
    }
    if (!best || best->wrong.size() < quizOptionCount - 1)
        return std::nullopt;

    // The other method's answer stays where there is one, as it is the
    // lesson; the other named mistakes are drawn in turn; near values come
    // only where too few mistakes part.
    std::vector<QuizOption> chosen, named, near;
    for (QuizOption &o : best->wrong)
        (o.mistake == QuizMistake::OtherMethod ? chosen
         : o.mistake == QuizMistake::NearValue ? near
                                               : named)
            .push_back(std::move(o));
    for (std::size_t i = named.size(); i > 1; --i)
        std::swap(named[i - 1], named[random() % i]);
    for (std::vector<QuizOption> *from : {&named, &near})
        for (QuizOption &o : *from)
            if (chosen.size() < quizOptionCount - 1)
                chosen.push_back(std::move(o));

    QuizQuestion q;
    q.text = text;
    q.method = method;
    q.kind = kind;
    q.asked = asked;
    if (kind == QuizKind::Value || kind == QuizKind::Reading)
        q.form = t.form(method);
    q.sentence = sentenceOf(kind, text, method, asked, q.form);
    q.right = random() % quizOptionCount;
    std::size_t next = 0;
    for (std::size_t i = 0; i < quizOptionCount; ++i)
        q.options[i] = i == q.right ? QuizOption{best->rightAnswer, std::nullopt, std::nullopt, {}} : chosen[next++];
    return q;
}

namespace {

constexpr std::size_t shownWhole = 40;
constexpr std::size_t shownEnds = 16;

std::u16string cutToEnds(std::u16string_view text)
{
    if (text.size() <= shownWhole)
        return std::u16string(text);
    return std::u16string(text.substr(0, shownEnds)) + u"…" + std::u16string(text.substr(text.size() - shownEnds));
}

} // namespace

std::u16string sentenceShown(const QuizQuestion &q)
{
    if (q.text.size() <= shownWhole && q.form.size() <= shownWhole)
        return q.sentence;
    std::u16string shown = sentenceOf(q.kind, cutToEnds(q.text), q.method, q.asked, cutToEnds(q.form));
    if (q.kind == QuizKind::Stack && q.text.size() > shownWhole) {
        // The character asked about is named by its place, which the cut
        // text no longer shows: the sentence names it from the whole text.
        const std::u16string whole = sentenceOf(q.kind, q.text, q.method, q.asked, q.form);
        shown = cutToEnds(q.text) + whole.substr(q.text.size());
    }
    return shown;
}

std::array<std::u16string, quizOptionCount> optionsShown(const QuizQuestion &q)
{
    std::size_t longest = 0, common = SIZE_MAX, parting = 0;
    for (const QuizOption &o : q.options)
        longest = std::max(longest, o.answer.size());
    // Where all four still agree, and where the last two of them part.
    for (std::size_t i = 0; i < quizOptionCount; ++i)
        for (std::size_t j = i + 1; j < quizOptionCount; ++j) {
            const std::u16string &a = q.options[i].answer, &b = q.options[j].answer;
            std::size_t same = 0;
            while (same < a.size() && same < b.size() && a[same] == b[same])
                ++same;
            common = std::min(common, same);
            parting = std::max(parting, same);
        }
    std::array<std::u16string, quizOptionCount> shown;
    for (std::size_t i = 0; i < quizOptionCount; ++i) {
        const std::u16string &a = q.options[i].answer;
        std::u16string cut = a;
        if (longest > shownWhole) {
            const std::size_t from = common > 8 ? common - 8 : 0;
            const std::size_t length = std::max<std::size_t>(shownWhole - 8, parting + 1 - from);
            cut = (from > 0 ? u"…" : u"") + a.substr(std::min(from, a.size()), length) +
                  (from + length < a.size() ? u"…" : u"");
        }
        shown[i] = std::u16string(1, optionLetter(i)) + u". " + cut;
    }
    return shown;
}
