/*
 * Turns an infix text into one multiple-choice question about its conversion to postfix, or into
 * nothing where too few wrong answers can be found. askQuestion traces the text through
 * QuizTraces, has wrongOptions collect the answers that particular mistakes lead to, then picks
 * among them and places the right answer. Collecting goes through Options, which refuses repeats,
 * so the order of adding decides which mistake an answer is credited to. The random choices come
 * from one generator seeded with `draws`, so the same arguments give the same question.
 */
#include "window/quiz/quiz_question.h"

#include "engine/characters.h"
#include "engine/comparison.h"
#include "engine/evaluate.h"
#include "engine/postfix_reading.h"
#include "window/explain/explanation.h"
#include "window/explain/reading_words.h"
#include "window/quiz/quiz_traces.h"
#include "window/quiz/reading_mistakes.h"
#include "window/u16text.h"

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace {

PracticeMethod otherMethod(PracticeMethod method)
{
    return method == PracticeMethod::Program ? PracticeMethod::Textbook : PracticeMethod::Program;
}

// The first operator whose operands' order matters, where reading shows
// them swapped.
std::optional<std::size_t> firstOrdered(std::u16string_view form)
{
    // Swapping the operands of + or * leaves the value as it was, so those are passed over. The
    // result is an index into the form: "12+3-" gives 4.
    const std::size_t at = form.find_first_of(u"-/%");
    return at == std::u16string_view::npos ? std::nullopt : std::optional<std::size_t>(at);
}

// Holds the right answer and the wrong ones found so far, in the order they were added. No two
// answers in it are the same text, so a question never shows two identical options.
class Options {
public:
    explicit Options(std::u16string right) : rightAnswer(std::move(right)) {}

    void add(std::optional<std::u16string> answer, QuizMistake mistake, std::optional<std::size_t> walkStep = {},
             std::u16string where = {})
    {
        // Callers pass on whatever a mistake produced without checking it first: none for a run
        // that failed, or the right answer itself where the mistake makes no difference to this
        // text.
        if (!answer || answer->empty() || *answer == rightAnswer)
            return;
        // When two mistakes lead to the same answer the earlier one keeps it, along with its step
        // and its explanation.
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
    MistakenRuns(const QuizTraces &t, std::u16string_view text, PracticeMethod method,
                 std::optional<std::size_t> stackAfter)
    {
        // This order matters, as Options credits an answer shared by two mistakes to the one that
        // was added first.
        for (const QuizMistake m :
             {QuizMistake::EqualStays, QuizMistake::PopsOne, QuizMistake::IgnoresPriority, QuizMistake::EndReversed})
            if (mistakeApplies(m, method))
                runs.push_back({m, runMistaken(text, method, m, stackAfter, t.program, t.comparison.textbook)});
    }
    std::vector<std::pair<QuizMistake, MistakenRun>> runs;
};

} // namespace

std::u16string questionSentence(QuizKind kind, std::u16string_view text, PracticeMethod method, std::size_t asked,
                                std::u16string_view form)
{
    const std::u16string head = std::u16string(text) + u" 按" + std::u16string(practiceMethodName(method));
    switch (kind) {
    case QuizKind::Postfix: return head + u"转换，后缀式是？";
    case QuizKind::Stack:
        // `asked` counts from 0 and the sentence from 1, so asked 3 is written as character 4. The
        // clamp below keeps the lookup inside the text; askQuestion itself passes an index within
        // a text that is not empty.
        return head + u"转换，读入第 " + decimal(static_cast<std::int64_t>(asked + 1)) + u" 个字符 " +
               std::u16string(1, text.empty() ? u' ' : text[std::min(asked, text.size() - 1)]) +
               u" 并处理完之后，栈（自底向上，# 为栈底）是？";
    case QuizKind::Most: return head + u"转换，栈中同时最多有几个运算符（“(”算在内，# 不算）？";
    case QuizKind::Value:
        return head + u"转换得到 " + std::u16string(form) + u"，" + std::u16string(form) + u" 的值是？";
    case QuizKind::Reading:
        return head + u"转换得到 " + std::u16string(form) + u"，" + std::u16string(form) + u" 写成括号最少的中缀式是？";
    }
    return {};
}

namespace {

// The wrong options a question of the kind has on the text, or none where
// the kind does not apply.
std::optional<Options> wrongOptions(const QuizTraces &t, std::u16string_view text, PracticeMethod method, QuizKind kind,
                                    std::size_t asked, bool madeUp)
{
    const PracticeMethod other = otherMethod(method);
    const bool otherWhole = t.whole(other);
    // Steps shown to the learner count from 1, hence the + 1. Where the methods follow no
    // differing rule there is no step to point to, and partingWhere falls back to a general
    // sentence.
    const std::optional<std::size_t> partingStep = t.comparison.rule == PartingRule::None
                                                       ? std::nullopt
                                                       : std::optional<std::size_t>(t.comparison.partingStep + 1);
    const std::u16string partingWhere =
        partingStep ? u"见" + partingLine(t.program, t.comparison) : std::u16string(u"两种方法的答案不同");
    const auto conversionWhere = [&](const MistakenRun &run) {
        return run.shows ? t.where(method, *run.shows) : std::u16string();
    };
    // `shows` is the character index where the mistake becomes visible; a run without one gets
    // neither a step nor an explanation.
    const auto walkStepOf = [](const MistakenRun &run) {
        return run.shows ? std::optional<std::size_t>(*run.shows + 1) : std::nullopt;
    };
    const std::u16string &form = t.form(method);

    switch (kind) {
    case QuizKind::Postfix: {
        Options o(form);
        if (otherWhole)
            o.add(t.form(other), QuizMistake::OtherMethod, partingStep, partingWhere);
        // A run that did not come out whole has no complete form to offer as an answer.
        for (const auto &[m, run] : MistakenRuns(t, text, method, std::nullopt).runs)
            if (run.whole)
                o.add(run.output, m, walkStepOf(run), conversionWhere(run));
        return o;
    }
    case QuizKind::Stack: {
        Options o(t.stackAfter(method, asked));
        if (otherWhole)
            o.add(t.stackAfter(other, asked), QuizMistake::OtherMethod, partingStep, partingWhere);
        // The stack as it was just before the asked character is the one after the character
        // before it. At the first character there is no such index, and asked - 1 would wrap round
        // to a huge number, so none is passed.
        o.add(t.stackAfter(method, asked == 0 ? std::nullopt : std::optional<std::size_t>(asked - 1)),
              QuizMistake::BeforeHandling, asked + 1, t.where(method, asked));
        // A mistake that becomes visible only after the asked character is skipped, since its
        // explanation would point past the place the question is about.
        for (const auto &[m, run] : MistakenRuns(t, text, method, asked).runs)
            if (m != QuizMistake::EndReversed && run.shows && *run.shows <= asked)
                o.add(run.stackAfter, m, walkStepOf(run), conversionWhere(run));
        // Near answers fill up questions on a learner's own text, which cannot be exchanged for
        // another. For made-up problems the caller simply draws a new text when askQuestion
        // returns none.
        if (!madeUp) {
            // Stacks next to the right one: its top left off, or its top
            // two the other way round.
            const std::u16string right = o.rightAnswer;
            // The length checks keep the bottom "#" in its place. A right stack of "#+(" gives
            // "#+" here, then "#(+" with the top two exchanged, and "#+((" from the last line.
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
        // The flag says whether "(" counts as an operator on the stack. `at` is where the maximum
        // is reached, and the uncounted answer below points there.
        const auto [most, at] = t.most(method, true);
        Options o(decimal(static_cast<std::int64_t>(most)));
        if (otherWhole)
            o.add(decimal(static_cast<std::int64_t>(t.most(other, true).first)), QuizMistake::OtherMethod, partingStep,
                  partingWhere);
        o.add(decimal(static_cast<std::int64_t>(t.most(method, false).first)), QuizMistake::OpenParenUncounted, at + 1,
              t.where(method, at));
        for (const auto &[m, run] : MistakenRuns(t, text, method, std::nullopt).runs)
            if (m != QuizMistake::EndReversed && run.shows)
                o.add(decimal(static_cast<std::int64_t>(run.mostOperators)), m, walkStepOf(run), conversionWhere(run));
        // Nearest counts come first, and a negative count is left out as no stack could have it: a
        // maximum of 1 tries 2, 0, 3 and 4.
        if (!madeUp)
            for (const std::int64_t near : {1, -1, 2, -2, 3})
                if (static_cast<std::int64_t>(most) + near >= 0)
                    o.add(decimal(static_cast<std::int64_t>(most) + near), QuizMistake::NearValue);
        return o;
    }
    case QuizKind::Value: {
        const Evaluation right = evaluatePostfix(form);
        // Without a value for the right form there is no right answer, so the question is dropped.
        if (right.problem != EvaluationProblem::None)
            return std::nullopt;
        Options o(decimal(right.value));
        // Turns an evaluation with a problem into none, which Options::add then ignores.
        const auto valueOf = [](const Evaluation &e) {
            return e.problem == EvaluationProblem::None ? std::optional<std::u16string>(decimal(e.value))
                                                        : std::nullopt;
        };
        if (otherWhole)
            o.add(valueOf(evaluatePostfix(t.form(other))), QuizMistake::OtherMethod, partingStep, partingWhere);
        const PostfixReading reading = readPostfix(form);
        // swappedValue reverses the operands at each operator, but the explanation points to the
        // first one where the order matters. Where readingStep has no step for it, the operator's
        // position in the form, counted from 1, is written instead.
        if (const std::optional<std::size_t> at = firstOrdered(form))
            o.add(valueOf(swappedValue(form)), QuizMistake::OperandsSwapped, t.readingStep(method, *at),
                  u"见第 " + decimal(static_cast<std::int64_t>(t.readingStep(method, *at).value_or(*at + 1))) +
                      u" 步：" + readingAction(form, reading, *at));
        for (const auto &[m, run] : MistakenRuns(t, text, method, std::nullopt).runs)
            if (run.whole)
                o.add(valueOf(evaluatePostfix(run.output)), m, walkStepOf(run), conversionWhere(run));
        // Unlike a count, a value may fall below zero, so no neighbour is held back here: 0 tries
        // 1, -1, 2, -2 and 3.
        if (!madeUp)
            for (const std::int64_t near : {1, -1, 2, -2, 3})
                o.add(decimal(right.value + near), QuizMistake::NearValue);
        return o;
    }
    case QuizKind::Reading: {
        const PostfixReading reading = readPostfix(form);
        if (reading.outcome != ReadingOutcome::Whole)
            return std::nullopt;
        // Copied into Options rather than moved, because the left-out pair is taken from the same
        // writing further down.
        const std::u16string writing = infixWriting(reading, reading.whole());
        Options o(writing);
        if (otherWhole)
            o.add(writingOf(t.form(other)), QuizMistake::OtherMethod, partingStep, partingWhere);
        // The whole tree is mirrored and then written as infix, so "ab-" becomes "ba-" and is
        // offered as "b-a".
        if (const std::optional<std::size_t> at = firstOrdered(form))
            o.add(writingOf(mirrored(reading)), QuizMistake::OperandsSwapped, t.readingStep(method, *at),
                  u"见第 " + decimal(static_cast<std::int64_t>(t.readingStep(method, *at).value_or(*at + 1))) +
                      u" 步：" + readingAction(form, reading, *at));
        // The finished writing exists only once the last character has been read, so the missing
        // pair is explained at that step. A writing without parentheses gives none and adds
        // nothing.
        const std::size_t last = form.size() - 1;
        o.add(withoutFirstPair(writing), QuizMistake::ParenthesesLeftOut, t.readingStep(method, last),
              u"见第 " + decimal(static_cast<std::int64_t>(t.readingStep(method, last).value_or(last + 1))) + u" 步：" +
                  readingAction(form, reading, last));
        for (const auto &[m, run] : MistakenRuns(t, text, method, std::nullopt).runs)
            if (run.whole)
                o.add(writingOf(run.output), m, walkStepOf(run), conversionWhere(run));
        return o;
    }
    }
    return std::nullopt;
}

} // namespace

std::optional<QuizQuestion> askQuestion(std::u16string_view text, PracticeMethod method, QuizKind kind, bool madeUp,
                                        std::uint32_t draws)
{
    if (text.empty())
        return std::nullopt;
    // The question needs a right answer, so a conversion by the asked method that is not whole
    // ends here. The other method may fail; wrongOptions then leaves its answers out.
    const QuizTraces t(text);
    if (!t.whole(method))
        return std::nullopt;
    // A value is asked only of a text of digits and operators.
    const auto neitherDigitNorOperator = [](char16_t c) {
        return !characters::isDigit(c) && characters::classify(c).charClass != characters::CharClass::Operator;
    };
    if (kind == QuizKind::Value && std::any_of(text.begin(), text.end(), neitherDigitNorOperator))
        return std::nullopt;
    // The standard fixes this engine's output, while std::shuffle and the distributions may differ
    // between libraries. Each later use takes the next number, so adding, removing or reordering
    // draws changes the question a given seed yields.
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
    // Keeps the place with the most wrong options so far. The comparison is strict, so the earlier
    // place wins a tie, and the search stops as soon as one has enough.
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
    // Moves the options out of best->wrong, which must not be read afterwards; best->rightAnswer
    // is untouched and still used at the end.
    for (QuizOption &o : best->wrong)
        (o.mistake == QuizMistake::OtherMethod ? chosen
         : o.mistake == QuizMistake::NearValue ? near
                                               : named)
            .push_back(std::move(o));
    // Near values are not shuffled, so the nearest ones are taken first.
    for (std::size_t i = named.size(); i > 1; --i)
        std::swap(named[i - 1], named[random() % i]);
    // With three wrong options wanted and the other method's answer present, two places remain.
    // Near values get one only when `named` runs out before they are filled.
    for (std::vector<QuizOption> *from : {&named, &near})
        for (QuizOption &o : *from)
            if (chosen.size() < quizOptionCount - 1)
                chosen.push_back(std::move(o));

    QuizQuestion q;
    q.text = text;
    q.method = method;
    q.kind = kind;
    q.asked = asked;
    // The other kinds leave the form empty, as their sentences do not quote it and for the postfix
    // question it is the answer. It must be set before questionSentence reads it.
    if (kind == QuizKind::Value || kind == QuizKind::Reading)
        q.form = t.form(method);
    q.sentence = questionSentence(kind, text, method, asked, q.form);
    q.right = random() % quizOptionCount;
    std::size_t next = 0;
    // `chosen` holds exactly quizOptionCount - 1 entries by now, one for each slot except the
    // right one, so `next` stays in range. The right option is the one without a mistake.
    for (std::size_t i = 0; i < quizOptionCount; ++i)
        q.options[i] = i == q.right ? QuizOption{best->rightAnswer, std::nullopt, std::nullopt, {}} : chosen[next++];
    return q;
}
