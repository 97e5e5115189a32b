/*
 * Builds one quiz question about a text: its sentence, the right answer and three wrong ones in
 * drawn slots. The method's traces come first; then, for each place that could be asked about,
 * wrong answers are gathered from the other method, mistaken runs and near values, or by the
 * reading kinds' own function. Places are scored, three wrong answers are chosen, and the best
 * place is kept. One generator seeded with `draws` serves the places, the choosing and the right
 * answer's slot in that order, so an added or moved draw changes what a seed asks.
 */
#include "words/quiz/quiz_question.h"

#include "engine/characters.h"
#include "engine/comparison.h"
#include "engine/evaluate.h"
#include "engine/postfix_reading.h"
#include "words/explain/explanation.h"
#include "words/explain/reading_words.h"
#include "words/quiz/option_choice.h"
#include "words/quiz/quiz_cues.h"
#include "words/quiz/quiz_options.h"
#include "words/quiz/quiz_traces.h"
#include "words/quiz/reading_mistakes.h"
#include "words/quiz/reading_options.h"
#include "words/u16text.h"

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace {

PracticeMethod otherMethod(PracticeMethod method)
{
    return method == PracticeMethod::Program ? PracticeMethod::Textbook : PracticeMethod::Program;
}

// The conversion mistakes that apply to the method, each run once; on a
// short text, two of them crossed as well.
struct MistakenRuns {
    MistakenRuns(const QuizTraces &t, std::u16string_view text, PracticeMethod method,
                 std::optional<std::size_t> stackAfter)
    {
        using M = QuizMistake;
        // Single mistakes come before crossed ones because QuizOptions keeps the first of two
        // equal answers: where both give the same, the simpler mistake is named. The traces
        // already made are passed on, so the text is not traced again for each run.
        for (const M m : {M::EqualStays, M::PopsOne, M::IgnoresPriority, M::EndReversed, M::EqualStaysPopsOne,
                          M::EqualStaysEndReversed, M::PopsOneEndReversed, M::IgnoresPriorityEndReversed})
            if (mistakeApplies(m, method) && (!crossedParts(m) || text.size() <= shortForm))
                runs.push_back({m, runMistaken(text, method, m, stackAfter, t.program, t.comparison.textbook)});
    }
    std::vector<std::pair<QuizMistake, MistakenRun>> runs;
};

// The conversion mistake crossed with a mistake of reading the stack
// (BeforeHandling, OpenParenUncounted), where there is such a pair; else
// the mistake itself.
QuizMistake crossedWith(QuizMistake m, QuizMistake second)
{
    using M = QuizMistake;
    // Callers take m coming back as "no such pair": EndReversed with BeforeHandling stays
    // EndReversed and is skipped.
    for (const M crossed : {M::EqualStaysBeforeHandling, M::PopsOneBeforeHandling, M::IgnoresPriorityBeforeHandling,
                            M::EqualStaysParenUncounted, M::PopsOneParenUncounted, M::IgnoresPriorityParenUncounted})
        if (crossedParts(crossed) == std::pair(m, second))
            return crossed;
    return m;
}

// Whether the mistake changes the stack or the count before the end.
bool showsBeforeTheEnd(QuizMistake m)
{
    // EndReversed acts at the end alone. Crossed, as in EqualStaysEndReversed, it leaves the
    // earlier stacks just as EqualStays makes them, so it adds nothing to a question about a
    // moment before the end.
    const auto parts = crossedParts(m);
    return m != QuizMistake::EndReversed && (!parts || parts->second != QuizMistake::EndReversed);
}

} // namespace

std::u16string questionSentence(QuizKind kind, std::u16string_view text, PracticeMethod method, std::size_t asked,
                                std::u16string_view form)
{
    const std::u16string head = std::u16string(text) + u" 按" + std::u16string(practiceMethodName(method));
    switch (kind) {
    case QuizKind::Postfix: return head + u"转换，后缀式是？";
    // `asked` counts from 0 and the sentence from 1: with "a+b*c" and 2 it names character 3, b.
    // An index past the end names the last character, and an empty text gives a space;
    // ReadingStack does the same with the form.
    case QuizKind::Stack:
        return head + u"转换，读入第 " + decimal(static_cast<std::int64_t>(asked + 1)) + u" 个字符 " +
               std::u16string(1, text.empty() ? u' ' : text[std::min(asked, text.size() - 1)]) +
               u" 并处理完之后，栈（自底向上，# 为栈底）是？";
    case QuizKind::Most: return head + u"转换，栈中同时最多有几个运算符（“(”算在内，# 不算）？";
    case QuizKind::Value: return u"后缀式 " + std::u16string(form) + u" 的值是？";
    case QuizKind::Reading: return u"后缀式 " + std::u16string(form) + u" 写成括号最少的中缀式是？";
    case QuizKind::ReadingStack:
        return u"后缀式 " + std::u16string(form) + u" 读回时，读入第 " + decimal(static_cast<std::int64_t>(asked + 1)) +
               u" 个字符 " + std::u16string(1, form.empty() ? u' ' : form[std::min(asked, form.size() - 1)]) +
               u" 并处理完之后，栈（自底向上）是？";
    }
    return {};
}

namespace {

// The wrong options a question of the kind has on the text, or none where
// the kind does not apply.
std::optional<QuizOptions> wrongOptions(const QuizTraces &t, std::u16string_view text, PracticeMethod method,
                                        QuizKind kind, std::size_t asked, bool madeUp)
{
    const PracticeMethod other = otherMethod(method);
    const bool otherWhole = t.whole(other);
    // A walk step is one above the trace's step, here and in walkStepOf: a parting at step 3
    // becomes 4.
    const std::optional<std::size_t> partingStep = t.comparison.rule == PartingRule::None
                                                       ? std::nullopt
                                                       : std::optional<std::size_t>(t.comparison.partingStep + 1);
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
        QuizOptions o(form);
        // The other method goes in first, so an answer it shares with a mistake is put down to the
        // method.
        if (otherWhole)
            o.add(t.form(other), QuizMistake::OtherMethod, partingStep, partingWhere);
        // The loop binds to a member of the temporary, which keeps the whole object alive until
        // the loop ends.
        for (const auto &[m, run] : MistakenRuns(t, text, method, std::nullopt).runs)
            if (run.whole)
                o.add(run.output, m, walkStepOf(run), conversionWhere(run));
        return o;
    }
    case QuizKind::Stack: {
        QuizOptions o(t.stackAfter(method, asked));
        if (otherWhole)
            o.add(t.stackAfter(other, asked), QuizMistake::OtherMethod, partingStep, partingWhere);
        // At the first character there is no earlier index, and asked - 1 would wrap round to a
        // huge one, so none is passed.
        o.add(t.stackAfter(method, asked == 0 ? std::nullopt : std::optional<std::size_t>(asked - 1)),
              QuizMistake::BeforeHandling, asked + 1, t.where(method, asked));
        const MistakenRuns runs(t, text, method, asked);
        // A mistake that first shows after `asked` still has the right stack here. One that showed
        // earlier may agree again by now, and one that stopped earlier has an empty stackAfter;
        // add drops both. The crossed loop below needs shows strictly before `asked`, as it reads
        // the stack after asked - 1.
        for (const auto &[m, run] : runs.runs)
            if (showsBeforeTheEnd(m) && run.shows && *run.shows <= asked)
                o.add(run.stackAfter, m, walkStepOf(run), conversionWhere(run));
        // A mistake that showed before, with the character asked about not
        // handled yet.
        if (text.size() <= shortForm && asked > 0)
            for (const auto &[m, run] : runs.runs)
                if (const QuizMistake crossed = crossedWith(m, QuizMistake::BeforeHandling);
                    crossed != m && run.shows && *run.shows < asked)
                    o.add(run.stackBefore, crossed, walkStepOf(run), conversionWhere(run));
        // "#+*" gives "#+", "#*+" and "#+*(". The size tests keep "#" at the bottom: "#+" gives
        // only "#" and "#+(", and a bare "#" only "#(".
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
        QuizOptions o(decimal(static_cast<std::int64_t>(most)));
        if (otherWhole)
            o.add(decimal(static_cast<std::int64_t>(t.most(other, true).first)), QuizMistake::OtherMethod, partingStep,
                  partingWhere);
        // In "a+(b*c)" the right count is 3, for + ( and *, and this one is 2. Without parentheses
        // the two are equal and add drops this one.
        o.add(decimal(static_cast<std::int64_t>(t.most(method, false).first)), QuizMistake::OpenParenUncounted, at + 1,
              t.where(method, at));
        const MistakenRuns runs(t, text, method, std::nullopt);
        for (const auto &[m, run] : runs.runs)
            if (showsBeforeTheEnd(m) && run.shows)
                o.add(decimal(static_cast<std::int64_t>(run.mostOperators)), m, walkStepOf(run), conversionWhere(run));
        // A mistake's count with "(" left out of it.
        if (text.size() <= shortForm)
            for (const auto &[m, run] : runs.runs)
                if (const QuizMistake crossed = crossedWith(m, QuizMistake::OpenParenUncounted);
                    crossed != m && run.shows)
                    o.add(decimal(static_cast<std::int64_t>(run.mostBesidesOpen)), crossed, walkStepOf(run),
                          conversionWhere(run));
        // Nearest counts go first and negative ones are skipped: a right answer of 1 offers 2, 0,
        // 3 and 4, less those a mistake has already given.
        if (!madeUp)
            for (const std::int64_t near : {1, -1, 2, -2, 3, -3})
                if (static_cast<std::int64_t>(most) + near >= 0)
                    o.add(decimal(static_cast<std::int64_t>(most) + near), QuizMistake::NearValue);
        return o;
    }
    case QuizKind::Value:
    case QuizKind::Reading:
    case QuizKind::ReadingStack: return readingOptions(t, method, kind, asked);
    }
    return std::nullopt;
}

} // namespace

QuizCueRanks drawnCueRanks(std::uint32_t draws)
{
    // The changed seed keeps the ranks from being drawn from the same run of numbers as the places
    // and options, which askQuestion takes from a generator seeded with `draws` itself.
    std::mt19937 random(draws ^ 0x9e3779b9U);
    QuizCueRanks ranks{};
    for (std::uint8_t &r : ranks)
        r = static_cast<std::uint8_t>(random() % quizOptionCount);
    return ranks;
}

std::optional<QuizQuestion> askQuestion(std::u16string_view text, PracticeMethod method, QuizKind kind, bool madeUp,
                                        std::uint32_t draws)
{
    double missed = 0;
    return askQuestion(text, method, kind, madeUp, draws, drawnCueRanks(draws), missed);
}

// `missed` is written only when a question is returned; on none it keeps the caller's value.
std::optional<QuizQuestion> askQuestion(std::u16string_view text, PracticeMethod method, QuizKind kind, bool madeUp,
                                        std::uint32_t draws, const QuizCueRanks &ranks, double &missed)
{
    if (text.empty())
        return std::nullopt;
    const QuizTraces t(text);
    // The mistaken runs are compared with the method's own trace through to the end, so a text it
    // cannot convert whole gives no question.
    if (!t.whole(method))
        return std::nullopt;
    // A value is asked only of a text of digits and operators.
    const auto neitherDigitNorOperator = [](char16_t c) {
        return !characters::isDigit(c) && characters::classify(c).charClass != characters::CharClass::Operator;
    };
    if (kind == QuizKind::Value && std::any_of(text.begin(), text.end(), neitherDigitNorOperator))
        return std::nullopt;
    // Stack asks about a character of the text, ReadingStack about one of the postfix form. The
    // other kinds keep 0 here, which leaves the single place 0 and draws nothing for it.
    const std::size_t placesIn = kind == QuizKind::Stack          ? text.size()
                                 : kind == QuizKind::ReadingStack ? t.form(method).size()
                                                                  : 0;
    // A short text's options are chosen by their cues; a long one's are
    // never compared character by character.
    const bool balancing = text.size() <= shortForm;
    std::mt19937 random(draws);

    // 栈 and 读回栈 ask about a character: the first in the drawn order that
    // leaves three mistakes apart, or on a short text the one whose
    // options give the least away.
    std::vector<std::size_t> places{0};
    // The shuffle comes before the cut to 16, so a text of 40 characters can be asked about
    // anywhere and not just near its start.
    if (placesIn > 0) {
        places.clear();
        for (std::size_t i = 0; i < placesIn; ++i)
            places.push_back(i);
        // Drawn in the same order with every standard library.
        for (std::size_t i = places.size(); i > 1; --i)
            std::swap(places[i - 1], places[random() % i]);
        // A long text of the learner's is asked about at a few places only.
        places.resize(std::min<std::size_t>(places.size(), 16));
    }
    // Options enough at a place; for a reading kind, whose near answers
    // are always there, the named mistakes count first.
    const auto score = [kind](const QuizOptions &o) {
        // Two named mistakes among five wrong options score 2 * 4 + 3 = 11 for a reading kind. The
        // second term is at most 3, so one more named mistake outweighs it. For the other kinds
        // the score is that term alone.
        const std::size_t enough = std::min(o.wrong.size(), quizOptionCount - 1);
        if (!isReadingKind(kind))
            return enough;
        const auto named = static_cast<std::size_t>(std::count_if(
            o.wrong.begin(), o.wrong.end(), [](const QuizOption &w) { return w.mistake != QuizMistake::NearValue; }));
        return std::min(named, quizOptionCount - 1) * quizOptionCount + enough;
    };
    // Three named mistakes, and for a reading kind three options.
    const std::size_t full = (quizOptionCount - 1) * (isReadingKind(kind) ? quizOptionCount + 1 : 1);
    std::optional<ChosenOptions> best;
    std::size_t bestScore = 0, asked = 0;
    std::u16string right;
    for (const std::size_t place : places) {
        std::optional<QuizOptions> o = wrongOptions(t, text, method, kind, place, madeUp);
        // With fewer than three wrong options a place cannot fill the question. Those that pass
        // have `enough` at 3, so outside the reading kinds each scored place reaches `full`, which
        // is 3 there and 15 for a reading kind.
        if (!o || o->wrong.size() < quizOptionCount - 1)
            continue;
        const std::size_t s = score(*o);
        // A worse place is left before its options are chosen, so it also takes no draws for
        // choosing them.
        if (best && s < bestScore)
            continue;
        // On a long text a tie keeps the earlier place; on a short one it goes on, to be settled
        // by missed.
        if (!balancing) {
            if (best && s == bestScore)
                continue;
        }
        ChosenOptions c =
            balancing
                ? balancedOptions(*o, kind, isReadingKind(kind) ? t.form(method) : std::u16string_view(), ranks, random)
                : drawnOptions(*o, random);
        // A higher score wins whatever its missed; at equal scores the lower missed does, and a
        // tie in both keeps the place drawn first. The right answer is moved out only now, after
        // the choosing has read it.
        if (!best || s > bestScore || c.missed < best->missed) {
            best = std::move(c);
            bestScore = s;
            asked = place;
            right = std::move(o->rightAnswer);
        }
        // Only a long text may stop early: on a short one a later place with the same score could
        // still have a lower missed.
        if (!balancing && bestScore == full)
            break;
    }
    // No place had three wrong options, so there is no question.
    if (!best)
        return std::nullopt;
    missed = best->missed;

    QuizQuestion q;
    q.text = text;
    q.method = method;
    q.kind = kind;
    q.asked = asked;
    // The form must be set before the sentence is built from it; for the other kinds it stays
    // empty and the sentence uses the text.
    if (isReadingKind(kind))
        q.form = t.form(method);
    q.sentence = questionSentence(kind, text, method, asked, q.form);
    // Drawn last, after the places and options. If it is 2, slots 0, 1 and 3 take three[0],
    // three[1] and three[2]: next moves on only at a wrong slot. The right option carries no
    // mistake and no walk step.
    q.right = random() % quizOptionCount;
    std::size_t next = 0;
    for (std::size_t i = 0; i < quizOptionCount; ++i)
        q.options[i] = i == q.right ? QuizOption{right, std::nullopt, std::nullopt, {}} : best->three[next++];
    return q;
}
