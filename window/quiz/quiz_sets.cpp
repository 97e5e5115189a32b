#include "window/quiz/quiz_sets.h"

#include "window/practice/practice_problems.h"
#include "window/u16text.h"

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace {

// Made-up problems as long as the exam's.
constexpr std::size_t shortestAsked = 7;
constexpr std::size_t longestAsked = 19;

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
    // A question on a form alone wants two reading mistakes at least among
    // its options; after many problems without, one with fewer will do, so
    // that the search always ends.
    for (std::size_t tried = 0;; ++tried) {
        const bool digits = kind == QuizKind::Value || problems.below(100) < (isReadingKind(kind) ? 50 : 30);
        const std::u16string text = problems.next({shortestAsked, longestAsked, digits});
        if (text == previous)
            continue;
        const std::uint32_t draws = static_cast<std::uint32_t>(problems.below(UINT32_MAX));
        std::optional<QuizQuestion> q = askQuestion(text, plan.methods[index], kind, true, draws);
        if (!q)
            continue;
        const auto named = std::count_if(q->options.begin(), q->options.end(), [](const QuizOption &o) {
            return o.mistake && *o.mistake != QuizMistake::NearValue;
        });
        if (isReadingKind(kind) && named < 2 && tried < 200)
            continue;
        return std::move(*q);
    }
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
    // Five digits at most keep the sum below from overflowing. Leading zeros are accepted, so
    // "00042" gives 42.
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
