#include "words/quiz/quiz_sets.h"

#include "words/practice/practice_problems.h"
#include "words/quiz/quiz_cues.h"
#include "words/u16text.h"

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace {

// Made-up problems as long as the exam's.
constexpr std::size_t shortestAsked = 7;
constexpr std::size_t longestAsked = 19;
// Problems weighed for a question (more for the kinds asked about no
// place, which cost less), and tried at most before one that can be asked
// at all will do.
constexpr std::size_t problemsWeighed = 10;
constexpr std::size_t problemsWeighedWhole = 30;
constexpr std::size_t mostProblemsTried = 200;

// The problem with its letters drawn anew, each a different one, so that
// a swap of operands does not show by the alphabet's order.
std::u16string lettersDrawn(std::u16string text, ProblemSource &problems)
{
    std::u16string letters = u"abcdefghijklmnopqrstuvwxyz";
    for (std::size_t i = letters.size(); i > 1; --i)
        std::swap(letters[i - 1], letters[problems.below(i)]);
    std::u16string seen;
    for (char16_t &c : text) {
        if (c < u'a' || c > u'z')
            continue;
        std::size_t at = seen.find(c);
        if (at == std::u16string::npos) {
            at = seen.size();
            seen += c;
        }
        c = letters[at];
    }
    return text;
}

} // namespace

QuizPlan::QuizPlan(std::uint32_t set)
{
    // Drawn by the engine's own output, the same with every standard
    // library.
    std::mt19937 random(set);
    constexpr QuizKind reading[] = {QuizKind::Value, QuizKind::Reading, QuizKind::ReadingStack};
    kinds = {QuizKind::Postfix, QuizKind::Stack, QuizKind::Most, QuizKind::Postfix, QuizKind::Stack,
             QuizKind::Most,    reading[0],      reading[1],     reading[2],        reading[random() % 3]};
    for (std::size_t i = kinds.size(); i > 1; --i)
        std::swap(kinds[i - 1], kinds[random() % i]);
    const auto conversion = [this](std::size_t i) { return !isReadingKind(kinds[i]); };
    for (std::size_t i = 0; !conversion(0); ++i)
        if (conversion(i))
            std::swap(kinds[0], kinds[i]);
    // This program's method on one or two conversion questions, and on the
    // reading questions' forms one time in three.
    std::vector<std::size_t> converting;
    for (std::size_t i = 0; i < quizSetSize; ++i) {
        methods[i] = PracticeMethod::Textbook;
        if (conversion(i))
            converting.push_back(i);
        else if (random() % 3 == 0)
            methods[i] = PracticeMethod::Program;
    }
    const std::size_t programs = 1 + random() % 2;
    for (std::size_t n = 0; n < programs; ++n) {
        const std::size_t pick = n + random() % (converting.size() - n);
        std::swap(converting[n], converting[pick]);
        methods[converting[n]] = PracticeMethod::Program;
    }
}

QuizQuestion madeUpQuestion(std::uint32_t set, std::size_t index, std::u16string_view previous)
{
    const QuizPlan plan(set);
    ProblemSource problems(set * 16 + static_cast<std::uint32_t>(index));
    const QuizKind kind = plan.kinds[index];
    QuizCueRanks ranks{};
    for (std::uint8_t &r : ranks)
        r = static_cast<std::uint8_t>(problems.below(quizOptionCount));
    // Of a few problems that can be asked, the one whose options hold the
    // right one nearest the drawn ranks. A question on a form alone wants
    // two reading mistakes at least among its options, and on letters two
    // options that keep P's operands in P's order; after many problems
    // without, fewer will do, so that the search always ends.
    std::optional<QuizQuestion> best;
    double bestMissed = 0;
    std::size_t candidates = 0;
    const std::size_t weighed =
        kind == QuizKind::Postfix || kind == QuizKind::Most ? problemsWeighedWhole : problemsWeighed;
    for (std::size_t tried = 0; candidates < weighed && (!best || tried < mostProblemsTried); ++tried) {
        const bool digits = kind == QuizKind::Value || problems.below(100) < (isReadingKind(kind) ? 50 : 30);
        const std::u16string text = lettersDrawn(problems.next({shortestAsked, longestAsked, digits}), problems);
        if (text == previous)
            continue;
        const auto draws = static_cast<std::uint32_t>(problems.below(UINT32_MAX));
        double missed = 0;
        std::optional<QuizQuestion> q = askQuestion(text, plan.methods[index], kind, true, draws, ranks, missed);
        if (!q)
            continue;
        const auto named = std::count_if(q->options.begin(), q->options.end(), [](const QuizOption &o) {
            return o.mistake && *o.mistake != QuizMistake::NearValue;
        });
        const auto kept = std::count_if(q->options.begin(), q->options.end(),
                                        [&](const QuizOption &o) { return keepsOperandOrder(o.answer, q->form); });
        if (isReadingKind(kind) && (named < 2 || kept < 2) && tried < mostProblemsTried)
            continue;
        ++candidates;
        if (!best || missed < bestMissed) {
            best = std::move(q);
            bestMissed = missed;
        }
    }
    return std::move(*best);
}

std::u16string quizMakerName()
{
    return u"出题 " + decimal(quizMakerVersion);
}

std::u16string quizFragment(std::uint32_t set)
{
    return u"#quiz=" + decimal(set);
}

std::optional<std::uint32_t> quizSetOfFragment(std::u16string_view fragment)
{
    constexpr std::u16string_view prefix = u"#quiz=";
    if (fragment.substr(0, prefix.size()) != prefix)
        return std::nullopt;
    const std::u16string_view digits = fragment.substr(prefix.size());
    if (digits.empty() || digits.size() > 5)
        return std::nullopt;
    std::uint32_t set = 0;
    for (const char16_t c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        set = set * 10 + (c - u'0');
    }
    if (set < 1 || set > largestQuizSet)
        return std::nullopt;
    return set;
}
